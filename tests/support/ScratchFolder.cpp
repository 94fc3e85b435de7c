// ScratchFolder.cpp - a fresh folder for a test's files and small file helpers.
#include "tests/support/ScratchFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/base/Unicode.h"

namespace qvrnx::testsupport {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(std::string_view label) {
    // mkdtemp replaces the six X characters in place and creates the folder with mode 0700. The
    // string's buffer is writable through data().
    std::string pattern =
        (fs::temp_directory_path() / ("qvrnx-" + std::string(label) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Owner rights are added back before iterating, so folders a test made read-only (for example
    // with MakeReadOnly) can be listed and emptied.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
        if (entry.is_directory(ignored)) {
            // Each folder below gets owner rights too, so remove_all can delete its contents.
            // Every error goes into `ignored`, keeping the destructor from throwing.
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    fs::remove_all(path_, ignored);
}

std::u16string ScratchFolder::At16(std::string_view name) const {
    return Utf8ToUtf16(At(name));
}

std::u16string ScratchFolder::Path16() const {
    return Utf8ToUtf16(path_);
}

std::vector<std::string> ScratchFolder::Entries() const {
    std::vector<std::string> names;
    // Without an error_code, a missing folder throws filesystem_error. Sorting makes the result
    // independent of the file system's listing order.
    for (const auto& entry : fs::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ScratchFolder::MakeFolder(std::string_view name) const {
    const std::string path = At(name);
    fs::create_directories(path);
    return path;
}

std::string ScratchFolder::Write(std::string_view name, std::string_view bytes) const {
    const std::string path = At(name);
    // Folders above are made first, so a name such as "a/b/c.txt" works in an empty scratch
    // folder.
    fs::create_directories(fs::path(path).parent_path());
    WriteFileBytes(path, bytes);
    return path;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // If the file cannot be opened, no bytes are inserted and the result is empty.
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    // Truncation replaces earlier contents; a file that cannot be opened is not reported.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Counts only direct entries, not what lies below them, and throws when `folder` is missing.
size_t EntryCount(const std::string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    // Any error, such as denied access, counts as not existing.
    return fs::exists(path, ignored);
}

}  // namespace qvrnx::testsupport
