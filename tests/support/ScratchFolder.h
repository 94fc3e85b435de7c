// ScratchFolder.h - a fresh folder for a test's files, removed with everything in it, and the
// small file helpers that tests use around it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvrnx::testsupport {

class ScratchFolder {
  public:
    // Makes "<temporary folder>/qvrnx-<label>-XXXXXX".
    explicit ScratchFolder(std::string_view label = "test");
    // Gives access back to the folder and the folders inside that a test took it from, then
    // removes everything.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The folder, without a trailing separator.
    const std::string& Path() const { return path_; }
    // `name` inside the folder; as UTF-16 for the product's interfaces.
    std::string At(std::string_view name) const { return path_ + "/" + std::string(name); }
    std::u16string At16(std::string_view name) const;
    std::u16string Path16() const;
    // The names directly inside the folder, sorted.
    std::vector<std::string> Entries() const;

    // Makes the folder `name` inside (with the folders above it) and returns its path.
    std::string MakeFolder(std::string_view name) const;
    // Writes `bytes` to the file `name` inside, making its folders, and returns its path.
    std::string Write(std::string_view name, std::string_view bytes) const;

  private:
    std::string path_;
};

// Whole contents of a file, or empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, std::string_view bytes);
bool FileExists(const std::string& path);
// The number of entries directly in `folder`.
size_t EntryCount(const std::string& folder);

}  // namespace qvrnx::testsupport
