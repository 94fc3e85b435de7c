// TableTestSupport.h - a fresh temporary folder for a test and small file helpers.
#pragma once

#include <string>

namespace qvrnx::tabletest {

class TestFolder {
  public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    // The folder, without a trailing separator.
    const std::string& Path() const { return path_; }
    // `relative` inside the folder.
    std::string At(const std::string& relative) const { return path_ + "/" + relative; }
    std::u16string At16(const std::string& relative) const;

    // Makes the folder `relative` (and the folders above it).
    std::string MakeFolder(const std::string& relative) const;
    // Writes `bytes` to `relative`, making its folders; returns the path.
    std::string Write(const std::string& relative, const std::string& bytes) const;

  private:
    std::string path_;
};

std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// The number of entries directly in `folder`.
size_t EntryCount(const std::string& folder);

}  // namespace qvrnx::tabletest
