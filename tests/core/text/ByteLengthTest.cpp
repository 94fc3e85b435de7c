// ByteLengthTest.cpp - tests of the byte length behind every 255-byte limit.
#include "core/text/ByteLength.h"

#include <gtest/gtest.h>

#include <string>

namespace qvrnx {
namespace {

// One table row: a name for the generated test, the text, and its expected byte length.
struct ByteLengthCase {
    const char* name;
    std::u16string text;
    size_t expected;
};

class ByteLengthTest : public ::testing::TestWithParam<ByteLengthCase> {};

// Each UTF-16 unit up to U+0080 counts one byte and each unit above counts two. A surrogate pair
// is two units above U+0080, so it counts four. For example, 254 'a' and one Japanese character
// give 254 + 2 = 256.
TEST_P(ByteLengthTest, CountsOneByteUpToU0080AndTwoAbove) {
    EXPECT_EQ(GetByteLength(GetParam().text), GetParam().expected);
}

// The lambda names each generated test after the row's name field.
INSTANTIATE_TEST_SUITE_P(
    Table, ByteLengthTest,
    ::testing::Values(ByteLengthCase{"Ascii", u"ABC", 3},
                      ByteLengthCase{"TwoJapaneseOneAscii", u"\u65E5\u672CA", 5},
                      ByteLengthCase{"U0080CountsOne", u"\u0080", 1},
                      ByteLengthCase{"U0081CountsTwo", u"\u0081", 2},
                      ByteLengthCase{"HalfWidthKatakanaCountsTwo", u"\uFF71", 2},
                      ByteLengthCase{"SurrogatePairCountsFour", u"\xD83D\xDE00", 4},
                      ByteLengthCase{"Empty", u"", 0},
                      ByteLengthCase{"Ascii255", std::u16string(255, u'a'), 255},
                      ByteLengthCase{"Ascii254AndOneJapanese",
                                     std::u16string(254, u'a') + u"\u65E5", 256}),
    [](const auto& info) { return std::string(info.param.name); });

// 255 one-byte characters stay within kMaxNameBytes, while 256 bytes exceed it, which pins the
// limit at 255.
TEST(ByteLengthLimitTest, OneJapaneseCharacterPushesA254ByteNameOverTheLimit) {
    EXPECT_LE(GetByteLength(std::u16string(255, u'a')), kMaxNameBytes);
    EXPECT_GT(GetByteLength(std::u16string(254, u'a') + u"\u65E5"), kMaxNameBytes);
}

struct LimitCase {
    const char* name;
    std::u16string text;
    bool exceeds;
};

class ExceedsNameLimitTest : public ::testing::TestWithParam<LimitCase> {};

// 127 two-byte characters make 254 bytes and pass, while 128 make 256 and exceed the limit. The
// empty name never exceeds it.
TEST_P(ExceedsNameLimitTest, RefusesNamesOfMoreThan255Bytes) {
    EXPECT_EQ(ExceedsNameLimit(GetParam().text), GetParam().exceeds);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExceedsNameLimitTest,
    ::testing::Values(LimitCase{"Ascii255", std::u16string(255, u'a'), false},
                      LimitCase{"Ascii256", std::u16string(256, u'a'), true},
                      LimitCase{"Ascii254AndOneJapanese", std::u16string(254, u'a') + u"\u65E5",
                                true},
                      LimitCase{"Japanese127", std::u16string(127, u'\u8A66'), false},
                      LimitCase{"Japanese128", std::u16string(128, u'\u8A66'), true},
                      LimitCase{"Empty", u"", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qvrnx
