// QuoteCsvFieldTest.cpp - every CSV field is enclosed in double quotes with inner double
// quotes doubled.
#include <gtest/gtest.h>

#include <string>

#include "core/base/Unicode.h"
#include "core/csv/CreateCsvFile.h"

namespace qvrnx {
namespace {

struct QuoteCase {
    const char* name;
    std::u16string text;
    std::u16string quoted;
};

class QuoteCsvFieldTest : public ::testing::TestWithParam<QuoteCase> {};

// The rows are compared through their UTF-8 conversions.
TEST_P(QuoteCsvFieldTest, QuotesTheWholeFieldAndDoublesInnerQuotes) {
    EXPECT_EQ(Utf16ToUtf8(QuoteCsvField(GetParam().text)), Utf16ToUtf8(GetParam().quoted));
}

// The whole field is always quoted, even when empty or numeric. A lone quote therefore becomes
// four quotes: the enclosing pair plus the doubled one. Commas, line feeds and Japanese text need
// nothing beyond the enclosing quotes.
INSTANTIATE_TEST_SUITE_P(
    Fields, QuoteCsvFieldTest,
    ::testing::Values(QuoteCase{"Empty", u"", u"\"\""}, QuoteCase{"Plain", u"MAIN", u"\"MAIN\""},
                      QuoteCase{"Number", u"120", u"\"120\""},
                      QuoteCase{"Comma", u"A,B", u"\"A,B\""},
                      QuoteCase{"InnerQuotes", u"DISPLAY \"A\".", u"\"DISPLAY \"\"A\"\".\""},
                      QuoteCase{"OnlyAQuote", u"\"", u"\"\"\"\""},
                      QuoteCase{"LineFeed", u"A\nB", u"\"A\nB\""},
                      QuoteCase{"Japanese", u"日本", u"\"日本\""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qvrnx
