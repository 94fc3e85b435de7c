// Utf8DecoderTest.cpp - tests of the converters' UTF-8 decoding, byte by byte.
#include "core/text/Utf8Decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextTestSupport.h"

namespace qvrnx {
namespace {

using testsupport::Bytes;

// One row of the decoding table. `capacity` is the number of output bytes the decoder may use.
// `expectedOutput` holds the UTF-16 units as raw bytes in the byte order `littleEndian` selects.
// The lambda at the end of the instantiation turns `name` into the test's name, so each name must
// stay a unique identifier.
struct DecodeCase {
    const char* name;
    std::string input;
    size_t capacity;
    bool littleEndian;
    int expectedResult;
    std::string expectedOutput;
};

// There is no fixture state; everything a case needs comes from its DecodeCase.
class DecodeUtf8Test : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeUtf8Test, WritesTheExpectedUnitsAndResult) {
    const DecodeCase& c = GetParam();
    // The buffer is one byte longer than the capacity and filled with 0xCC. The byte at index
    // `capacity` must still be 0xCC afterwards, which catches any write past the limit. With
    // capacity 0 that is the only byte.
    std::vector<unsigned char> out(c.capacity + 1, 0xCC);
    // `size` goes in as the capacity and comes back as the count of bytes written. On an error it
    // still counts the units written before the decoder stopped.
    size_t size = c.capacity;
    const int result = DecodeUtf8(reinterpret_cast<const unsigned char*>(c.input.data()),
                                  c.input.size(), out.data(), size, c.littleEndian);
    EXPECT_EQ(result, c.expectedResult);
    // This is an ASSERT rather than an EXPECT because a wrong `size` could exceed the buffer, and
    // then the string built on the next line would read past it.
    ASSERT_EQ(size, c.expectedOutput.size());
    EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<long>(size)), c.expectedOutput);
    EXPECT_EQ(out[c.capacity], 0xCC) << "wrote past the capacity";
}

// Worked values: C3 A9 gives (0x03<<6)|0x29 = 0xE9, written E9 00. E6 97 A5 gives
// 0x6000|0x5C0|0x25 = 0x65E5, written E5 65. Sequences of four to six bytes each become U+FEFF and
// consume all their bytes, as the trailing 0x41 shows. Continuation bytes go unchecked: C3 41
// yields 0xC1. A lone continuation byte, FE, FF or a truncated sequence gives kDecodeMalformed,
// keeping the units already written. Capacity 3 gets back size 2, holding only whole units.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeUtf8Test,
    ::testing::Values(
        DecodeCase{"Empty", "", 0, true, kDecodeOk, ""},
        DecodeCase{"OneByte", Bytes({0x41}), 8, true, kDecodeOk, Bytes({0x41, 0x00})},
        DecodeCase{"TwoBytes", Bytes({0xC3, 0xA9}), 8, true, kDecodeOk, Bytes({0xE9, 0x00})},
        DecodeCase{"TwoBytesHighestValue", Bytes({0xDF, 0xBF}), 8, true, kDecodeOk,
                   Bytes({0xFF, 0x07})},
        DecodeCase{"ThreeBytes", Bytes({0xE6, 0x97, 0xA5}), 8, true, kDecodeOk,
                   Bytes({0xE5, 0x65})},
        DecodeCase{"ThreeBytesHalfWidthKatakana", Bytes({0xEF, 0xBD, 0xB1}), 8, true, kDecodeOk,
                   Bytes({0x71, 0xFF})},
        DecodeCase{"FourBytesBecomeFeff", Bytes({0xF0, 0x9F, 0x98, 0x80}), 8, true, kDecodeOk,
                   Bytes({0xFF, 0xFE})},
        DecodeCase{"FiveBytesBecomeFeff", Bytes({0xF8, 0x88, 0x80, 0x80, 0x80}), 8, true, kDecodeOk,
                   Bytes({0xFF, 0xFE})},
        DecodeCase{"SixBytesBecomeFeff", Bytes({0xFC, 0x84, 0x80, 0x80, 0x80, 0x80}), 8, true,
                   kDecodeOk, Bytes({0xFF, 0xFE})},
        DecodeCase{"LongSequenceThenAscii", Bytes({0xF0, 0x9F, 0x98, 0x80, 0x41}), 8, true,
                   kDecodeOk, Bytes({0xFF, 0xFE, 0x41, 0x00})},
        DecodeCase{"MixedForms", Bytes({0x41, 0xC3, 0xA9, 0xE6, 0x97, 0xA5}), 8, true, kDecodeOk,
                   Bytes({0x41, 0x00, 0xE9, 0x00, 0xE5, 0x65})},
        DecodeCase{"BigEndian", Bytes({0x41, 0xE6, 0x97, 0xA5}), 8, false, kDecodeOk,
                   Bytes({0x00, 0x41, 0x65, 0xE5})},
        DecodeCase{"BigEndianFeff", Bytes({0xF0, 0x9F, 0x98, 0x80}), 8, false, kDecodeOk,
                   Bytes({0xFE, 0xFF})},
        DecodeCase{"ContinuationOfTwoBytesNotChecked", Bytes({0xC3, 0x41}), 8, true, kDecodeOk,
                   Bytes({0xC1, 0x00})},
        DecodeCase{"ContinuationOfThreeBytesNotChecked", Bytes({0xE6, 0x41, 0x41}), 8, true,
                   kDecodeOk, Bytes({0x41, 0x60})},
        DecodeCase{"OverlongTwoBytesTakenAsIs", Bytes({0xC0, 0x80}), 8, true, kDecodeOk,
                   Bytes({0x00, 0x00})},
        DecodeCase{"LoneContinuationByte", Bytes({0x80}), 8, true, kDecodeMalformed, ""},
        DecodeCase{"LeadFe", Bytes({0xFE}), 8, true, kDecodeMalformed, ""},
        DecodeCase{"LeadFf", Bytes({0xFF}), 8, true, kDecodeMalformed, ""},
        DecodeCase{"MalformedAfterGoodUnit", Bytes({0x41, 0xBF, 0x42}), 8, true, kDecodeMalformed,
                   Bytes({0x41, 0x00})},
        DecodeCase{"TruncatedTwoBytes", Bytes({0x41, 0xC3}), 8, true, kDecodeMalformed,
                   Bytes({0x41, 0x00})},
        DecodeCase{"TruncatedThreeBytes", Bytes({0xE6, 0x97}), 8, true, kDecodeMalformed, ""},
        DecodeCase{"TruncatedFourBytes", Bytes({0xF0, 0x9F, 0x98}), 8, true, kDecodeMalformed, ""},
        DecodeCase{"TruncatedSixBytes", Bytes({0xFC, 0x84, 0x80, 0x80, 0x80}), 8, true,
                   kDecodeMalformed, ""},
        DecodeCase{"BufferTooSmall", Bytes({0x41, 0x42}), 2, true, kDecodeBufferTooSmall,
                   Bytes({0x41, 0x00})},
        DecodeCase{"OddCapacityHoldsNoHalfUnit", Bytes({0x41, 0x42}), 3, true,
                   kDecodeBufferTooSmall, Bytes({0x41, 0x00})},
        DecodeCase{"ZeroCapacity", Bytes({0x41}), 0, true, kDecodeBufferTooSmall, ""},
        DecodeCase{"ExactCapacity", Bytes({0x41, 0x42}), 4, true, kDecodeOk,
                   Bytes({0x41, 0x00, 0x42, 0x00})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qvrnx
