// IntegerFormatTest.cpp - the two-integer printf formatting of the result line.
#include "accumulate/IntegerFormat.h"

#include <gtest/gtest.h>

namespace qvrnx {
namespace {

struct FormatCase {
    std::u16string text;
    int32_t first;
    int32_t second;
    std::u16string expected;
};

class FormatTwoIntegersTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTwoIntegersTest, FillsTheDirectivesInOrder) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatTwoIntegers(c.text, c.first, c.second), c.expected);
}

// The cases show how the two integers fill the text. Each %d takes the next integer from left to
// right. A third %d stays as written. %% becomes a single %. %s is left alone. A lone % at the end
// is kept. Because nothing separates the directives, "%d%d" with 10 and 0 gives "100".
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTwoIntegersTest,
    ::testing::Values(FormatCase{u"written: %d, failed: %d", 3, 2, u"written: 3, failed: 2"},
                      FormatCase{u"%d%d", 10, 0, u"100"},
                      FormatCase{u"出力: %d 件、失敗: %d 件", 12, 1, u"出力: 12 件、失敗: 1 件"},
                      FormatCase{u"%d %d %d", 1, 2, u"1 2 %d"},
                      FormatCase{u"100%% of %d, %s %d", 7, -1, u"100% of 7, %s -1"},
                      FormatCase{u"no directive %", 1, 2, u"no directive %"}));

}  // namespace
}  // namespace qvrnx
