// ConversionFrameTest.cpp - tests of the line cutting shared by all converters: the line
// length limit, lines across read blocks and the line-end bytes.
#include "core/text/ConversionFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "core/text/TextFileConverters.h"

namespace qvrnx {
namespace {

using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::Repeat;
using testsupport::WriteFileBytes;

constexpr size_t kLineLimit = 131072;

class ConversionFrameTest : public testsupport::TempFolderTest {
  protected:
    // Shift-JIS to UTF-8 copies ASCII byte for byte, which keeps expected outputs simple.
    ConversionResult CopyAscii(const std::string& input) {
        WriteFileBytes(inputPath_, input);
        return ConvertShiftJisToUtf16(U16(inputPath_), U16(outputPath_), kLineEndCrLf,
                                      kEncodingUtf8, false);
    }

    void ExpectTooLong(const ConversionResult& result) {
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.side, kSideInput);
        EXPECT_EQ(result.step, "");
        EXPECT_EQ(result.errorCode, kConversionErrorCode);
        EXPECT_FALSE(std::filesystem::exists(outputPath_));
    }

    std::filesystem::path inputPath_ = PathOf("input.txt");
    std::filesystem::path outputPath_ = PathOf("output.txt");
};

TEST_F(ConversionFrameTest, LineOfExactlyTheLimitWithItsLineEndIsConverted) {
    const std::string line(kLineLimit - 2, 'a');
    const ConversionResult result = CopyAscii(line + "\r\nB\r\n");
    ASSERT_TRUE(result.succeeded) << result.step;
    EXPECT_EQ(ReadFileBytes(outputPath_), line + "\r\nB\r\n");
}

TEST_F(ConversionFrameTest, LineOneByteOverTheLimitFails) {
    ExpectTooLong(CopyAscii(std::string(kLineLimit - 1, 'a') + "\r\n"));
}

TEST_F(ConversionFrameTest, LimitCountsFromTheStartOfEachLine) {
    const std::string first = "first\r\n";
    const std::string second(kLineLimit - 2, 'b');
    const ConversionResult result = CopyAscii(first + second + "\r\n");
    ASSERT_TRUE(result.succeeded);
    EXPECT_EQ(ReadFileBytes(outputPath_), first + second + "\r\n");

    ExpectTooLong(CopyAscii(first + std::string(kLineLimit - 1, 'b') + "\r\n"));
}

TEST_F(ConversionFrameTest, LastLineWithoutEndMayBeOneByteShorterThanTheLimit) {
    const std::string line(kLineLimit - 1, 'a');
    ASSERT_TRUE(CopyAscii(line).succeeded);
    EXPECT_EQ(ReadFileBytes(outputPath_), line + "\r\n");

    ExpectTooLong(CopyAscii(std::string(kLineLimit, 'a')));
}

TEST_F(ConversionFrameTest, Utf16LineLimitCountsInputBytes) {
    // 65,535 units of 'a' and LF make 131,072 bytes; one more unit is over the limit.
    const std::string units = Repeat(Bytes({0x61, 0x00}), 65535);
    WriteFileBytes(inputPath_, units + Bytes({0x0A, 0x00}));
    ASSERT_TRUE(
        ConvertUtf16ToUtf8(U16(inputPath_), U16(outputPath_), kLineEndCrLf, 3, false).succeeded);
    EXPECT_EQ(ReadFileBytes(outputPath_), std::string(65535, 'a') + "\r\n");

    WriteFileBytes(inputPath_, units + Bytes({0x61, 0x00, 0x0A, 0x00}));
    ExpectTooLong(ConvertUtf16ToUtf8(U16(inputPath_), U16(outputPath_), kLineEndCrLf, 3, false));
}

TEST_F(ConversionFrameTest, ManyLinesAcrossReadBlocksKeepTheirOrderAndContent) {
    // Lines of many lengths, some longer than one 32 KB block, so that line ends fall at
    // every position of a block and lines span two, three and four blocks.
    std::vector<std::string> lines;
    for (size_t i = 0; i < 600; ++i) {
        lines.push_back(std::string(i * 37 % 500, static_cast<char>('a' + i % 26)));
    }
    lines.insert(lines.begin() + 100, std::string(40000, 'x'));
    lines.insert(lines.begin() + 300, std::string(100000, 'y'));
    lines.insert(lines.begin() + 301, std::string(32768, 'z'));
    std::string input;
    std::string expected;
    for (size_t i = 0; i < lines.size(); ++i) {
        input += lines[i] + (i % 2 == 0 ? "\r\n" : "\n");
        expected += lines[i] + "\r\n";
    }
    ASSERT_GT(input.size(), 4u * 32768u);
    const ConversionResult result = CopyAscii(input);
    ASSERT_TRUE(result.succeeded) << result.step;
    EXPECT_EQ(ReadFileBytes(outputPath_), expected);
}

TEST_F(ConversionFrameTest, CrLfSplitAcrossReadBlocksIsOneLineEnd) {
    // The CR is the last byte of the first 32 KB block, the LF the first of the next.
    const std::string line(32767, 'a');
    const ConversionResult result = CopyAscii(line + "\r\nB");
    ASSERT_TRUE(result.succeeded);
    EXPECT_EQ(ReadFileBytes(outputPath_), line + "\r\nB\r\n");
}

TEST_F(ConversionFrameTest, Utf16LineEndAtTheStartOfTheNextBlockIsFound) {
    // After the signature, 16,384 units fill the first 32 KB block exactly; the LF unit is
    // the first unit of the second block.
    const std::string units = Repeat(Bytes({0x00, 0x62}), 16384);
    WriteFileBytes(inputPath_, Bytes({0xFE, 0xFF}) + units + Bytes({0x00, 0x0A, 0x00, 0x63}));
    ASSERT_TRUE(
        ConvertUtf16ToUtf8(U16(inputPath_), U16(outputPath_), kLineEndCrLf, 3, false).succeeded);
    EXPECT_EQ(ReadFileBytes(outputPath_), std::string(16384, 'b') + "\r\nc\r\n");
}

struct LineEndBytesCase {
    const char* name;
    int flags;
    size_t unitWidth;
    bool bigEndian;
    std::string expected;
};

class LineEndBytesTest : public ::testing::TestWithParam<LineEndBytesCase> {};

TEST_P(LineEndBytesTest, SpellsTheLineEndInTheOutputUnits) {
    const LineEndBytesCase& c = GetParam();
    EXPECT_EQ(LineEndBytes(c.flags, c.unitWidth, c.bigEndian), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LineEndBytesTest,
                         ::testing::Values(LineEndBytesCase{"ByteLf", 1, 1, false, "\n"},
                                           LineEndBytesCase{"ByteCr", 2, 1, false, "\r"},
                                           LineEndBytesCase{"ByteCrLf", 3, 1, false, "\r\n"},
                                           LineEndBytesCase{"ByteNone", 0, 1, false, ""},
                                           LineEndBytesCase{"LittleEndianCrLf", 3, 2, false,
                                                            Bytes({0x0D, 0x00, 0x0A, 0x00})},
                                           LineEndBytesCase{"BigEndianCrLf", 3, 2, true,
                                                            Bytes({0x00, 0x0D, 0x00, 0x0A})},
                                           LineEndBytesCase{"BigEndianLf", 1, 2, true,
                                                            Bytes({0x00, 0x0A})}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qvrnx
