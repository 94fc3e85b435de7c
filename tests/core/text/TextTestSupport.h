// TextTestSupport.h - temporary folders, raw file bytes and a recording reporter for the
// text tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "core/base/Reporter.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::testsupport {

// Bytes written out as numbers, e.g. Bytes({0x93, 0xFA}).
inline std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) {
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// `text` (ASCII) repeated `count` times.
inline std::string Repeat(std::string_view text, size_t count) {
    std::string result;
    result.reserve(text.size() * count);
    for (size_t i = 0; i < count; ++i) {
        result += text;
    }
    return result;
}

inline void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        entries.push_back(entry.path());
    }
    return entries;
}

// A fresh scratch folder for each test.
class TempFolderTest : public ::testing::Test {
  protected:
    std::filesystem::path PathOf(const std::string& name) const { return folder_ / name; }
    std::u16string U16(const std::filesystem::path& path) const { return path.u16string(); }

    // Made first, so that members may name files in it.
    testsupport::ScratchFolder scratch_{"text"};
    std::filesystem::path folder_{scratch_.Path()};
};

}  // namespace qvrnx::testsupport
