// ScratchFolder.cpp - a fresh folder for a test's files and small file helpers.
#include "tests/support/ScratchFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "core/base/Unicode.h"
#include "tests/support/RemoveTree.h"

namespace qvrnx::testsupport {

namespace fs = std::filesystem;

std::string NewFolderBelow(const std::filesystem::path& parent, const std::string& prefix) {
    static constexpr char kCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<size_t> pick(0, sizeof kCharacters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = prefix;
        for (int i = 0; i < 6; ++i) {
            name.push_back(kCharacters[pick(random)]);
        }
        const fs::path folder = parent / name;
        if (fs::create_directory(folder)) {
            return folder.string();
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

ScratchFolder::ScratchFolder(std::string_view label) {
    path_ = NewFolderBelow(fs::temp_directory_path(), "qvrnx-" + std::string(label) + "-");
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    // Stepped with error codes: a path too long for the C library ends the walk, not the test.
    std::error_code walk;
    for (fs::recursive_directory_iterator entry(path_, walk), end; !walk && entry != end;
         entry.increment(walk)) {
        if (entry->is_directory(ignored)) {
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    }
    RemoveTree(path_);
}

std::u16string ScratchFolder::At16(std::string_view name) const {
    return Utf8ToUtf16(At(name));
}

std::u16string ScratchFolder::Path16() const {
    return Utf8ToUtf16(path_);
}

std::vector<std::string> ScratchFolder::Entries() const {
    std::vector<std::string> names;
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
    fs::create_directories(fs::path(path).parent_path());
    WriteFileBytes(path, bytes);
    return path;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

size_t EntryCount(const std::string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

bool FileExists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace qvrnx::testsupport
