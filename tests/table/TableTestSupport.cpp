// TableTestSupport.cpp - a fresh temporary folder for a test and small file helpers.
#include "TableTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "core/base/Unicode.h"

namespace qvrnx::tabletest {

TestFolder::TestFolder() {
    // TMPDIR is used only when it is set and non-empty; otherwise the folder goes under /tmp.
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/table_test_XXXXXX";
    // mkdtemp replaces the six X's in the buffer itself and creates the folder. A failure throws,
    // so no test runs without its folder.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TestFolder::~TestFolder() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is simply left behind.
    std::filesystem::remove_all(path_, ignored);
}

std::u16string TestFolder::At16(const std::string& relative) const {
    return Utf8ToUtf16(At(relative));
}

std::string TestFolder::MakeFolder(const std::string& relative) const {
    const std::string path = At(relative);
    std::filesystem::create_directories(path);
    return path;
}

std::string TestFolder::Write(const std::string& relative, const std::string& bytes) const {
    const std::string path = At(relative);
    // The parent folders are made first. trunc replaces any earlier content, so the file holds
    // exactly `bytes`.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The whole file is read in binary. A file that cannot be opened yields an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Exists(const std::string& path) {
    return std::filesystem::exists(path);
}

size_t EntryCount(const std::string& folder) {
    size_t count = 0;
    // Only direct entries are counted, with no recursion. directory_iterator throws if the folder
    // is missing.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

}  // namespace qvrnx::tabletest
