// TemporaryFolder.h - a fresh folder for a test's files, removed with everything in it.
#pragma once

#include <string>

namespace qvrnx::test {

class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }
    // `name` inside the folder, as UTF-16 for the product's interfaces.
    std::u16string File(const std::string& name) const;

  private:
    std::string path_;
};

// Whole contents of a file, or empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace qvrnx::test
