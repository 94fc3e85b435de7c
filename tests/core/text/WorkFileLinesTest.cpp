// WorkFileLinesTest.cpp - tests of reading a UTF-16 little-endian working file by lines.
#include "core/text/WorkFileLines.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "TextTestSupport.h"

namespace qvrnx {
namespace {

using testsupport::Bytes;
using testsupport::WriteFileBytes;

std::string LittleEndian(std::u16string_view text) {
    std::string bytes;
    for (char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

class WorkFileLinesTest : public testsupport::TempFolderTest {
  protected:
    // Writes `bytes` as the working file and reads it back line by line until ReadLine returns
    // false. It then checks that Error is 0, so that the false meant end of file and not a read
    // failure, and that Close also returns 0. Each line is copied out because the same `line` is
    // reused on every call.
    std::vector<std::u16string> ReadAll(const std::string& bytes) {
        WriteFileBytes(path_, bytes);
        WorkFileLines reader;
        EXPECT_EQ(reader.Open(U16(path_)), 0);
        std::vector<std::u16string> lines;
        std::u16string line;
        while (reader.ReadLine(line)) {
            lines.push_back(line);
        }
        EXPECT_EQ(reader.Error(), 0);
        EXPECT_EQ(reader.Close(), 0);
        return lines;
    }

    // It is safe to call PathOf here because the base class, with its `folder_`, is fully built
    // before this member is initialised.
    std::filesystem::path path_ = PathOf("EXCwork");
};

TEST_F(WorkFileLinesTest, SplitsAtLfAndDropsTheCrBeforeIt) {
    // "日A" CR LF, "B" CR "C" LF, empty line, "last" without a line end.
    const std::string bytes = Bytes({0xE5, 0x65, 0x41, 0x00, 0x0D, 0x00, 0x0A, 0x00, 0x42, 0x00,
                                     0x0D, 0x00, 0x43, 0x00, 0x0A, 0x00, 0x0D, 0x00, 0x0A, 0x00}) +
                              LittleEndian(u"last");
    // Only a CR directly before an LF is dropped: the lone CR in "B\rC" stays. A bare CR LF yields
    // an empty line, and the last line is returned even without a line end.
    EXPECT_EQ(ReadAll(bytes), (std::vector<std::u16string>{u"\u65E5A", u"B\rC", u"", u"last"}));
}

TEST_F(WorkFileLinesTest, EmptyFileHasNoLines) {
    EXPECT_TRUE(ReadAll("").empty());
}

TEST_F(WorkFileLinesTest, FinalLineEndAddsNoEmptyLine) {
    EXPECT_EQ(ReadAll(LittleEndian(u"A\r\n")), (std::vector<std::u16string>{u"A"}));
}

TEST_F(WorkFileLinesTest, LinesLongerThanABlockAndAcrossBlocks) {
    std::vector<std::u16string> expected;
    std::u16string text;
    // Line lengths i*53%400 run from 0 to 399, including empty lines, and each line uses its own
    // character from 0x3042 onward. The 20000- and 70000-unit lines inserted next are far longer
    // than the others.
    for (size_t i = 0; i < 300; ++i) {
        expected.push_back(std::u16string(i * 53 % 400, static_cast<char16_t>(0x3042 + i % 80)));
    }
    expected.insert(expected.begin() + 50, std::u16string(20000, u'x'));
    expected.insert(expected.begin() + 51, std::u16string(70000, u'y'));
    for (const auto& line : expected) {
        text += line + u"\r\n";
    }
    EXPECT_EQ(ReadAll(LittleEndian(text)), expected);
}

TEST_F(WorkFileLinesTest, MissingFileFailsToOpen) {
    WorkFileLines reader;
    // Open returns an errno value rather than throwing; here that value is ENOENT.
    EXPECT_EQ(reader.Open(U16(PathOf("missing"))), ENOENT);
}

}  // namespace
}  // namespace qvrnx
