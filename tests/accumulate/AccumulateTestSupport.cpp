// AccumulateTestSupport.cpp - hex fixtures and file helpers for the accumulation command's tests.
#include "AccumulateTestSupport.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace qvrnx::testsupport {
namespace {

// Maps one hex digit of either letter case to its value 0 to 15 and any other character to -1,
// which AppendHexLine treats as a bad byte.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Appends the bytes of one fixture line to out. Only the text before the first '#' is read, split
// at white space, and each word must be exactly two hex digits: "4a 0F # x" gives the bytes 0x4A
// and 0x0F, while a word such as "4" or "4a5" throws with the path named. A blank or all-comment
// line adds nothing.
void AppendHexLine(const std::string& line, const std::filesystem::path& path, std::string& out) {
    // When the line has no '#', find returns npos and substr(0, npos) keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string word;
    while (words >> word) {
        if (word.size() != 2 || HexDigit(word[0]) < 0 || HexDigit(word[1]) < 0) {
            throw std::runtime_error("bad hex byte '" + word + "' in " + path.string());
        }
        out.push_back(static_cast<char>(HexDigit(word[0]) * 16 + HexDigit(word[1])));
    }
}

}  // namespace

// Text mode is enough here, since only the hex digits become bytes and line endings are never
// copied.
std::string ReadHexFixture(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    std::string bytes;
    std::string line;
    while (std::getline(in, line)) {
        AppendHexLine(line, path, bytes);
    }
    return bytes;
}

// Binary mode returns the file's bytes unchanged, with no line-ending translation.
std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// trunc drops any earlier contents. The state is checked after the write, so a failed open and a
// failed write both throw.
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// Returns bare names without the folder, sorted so that tests can compare them with a fixed list
// whatever order the directory iteration gives.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// QVRNX_TEST_FIXTURES must be defined when the tests are built, and name is joined below it.
std::filesystem::path FixturePath(const std::string& name) {
    return std::filesystem::path(QVRNX_TEST_FIXTURES) / name;
}

}  // namespace qvrnx::testsupport
