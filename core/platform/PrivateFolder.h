// PrivateFolder.h - a new folder, readable by the user only, removed with everything in it when
// the object goes.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx::platform {

class PrivateFolder {
  public:
    PrivateFolder() = default;
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    // Creates "<parent>/<prefix>XXXXXX". 0 or the error number.
    int Create(std::u16string_view parent, std::u16string_view prefix);
    // The folder's path; empty before Create succeeded.
    const std::u16string& Path() const { return path_; }

  private:
    std::u16string path_;
};

}  // namespace qvrnx::platform
