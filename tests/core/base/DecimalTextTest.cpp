// DecimalTextTest.cpp - whole numbers as decimal text.
#include "core/base/DecimalText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace qvrnx {
namespace {

// Checks zero and a minus sign. It also checks INT32_MIN, whose magnitude exceeds the int32_t
// range, and INT64_MAX, so 64-bit values are written in full.
TEST(DecimalText, WritesTheDigitsWithASignWhenNegative) {
    EXPECT_EQ(DecimalText(0), u"0");
    EXPECT_EQ(DecimalText(120), u"120");
    EXPECT_EQ(DecimalText(-1), u"-1");
    EXPECT_EQ(DecimalText(std::numeric_limits<int32_t>::min()), u"-2147483648");
    EXPECT_EQ(DecimalText(std::numeric_limits<int64_t>::max()), u"9223372036854775807");
}

}  // namespace
}  // namespace qvrnx
