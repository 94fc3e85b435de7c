// DateFormatsTest.cpp - stored dates and the creation time stamp as each pair of interface
// and user languages shows them.
#include "core/csv/DateFormats.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base/Unicode.h"
#include "core/platform/Language.h"

namespace qvrnx {
namespace {

using platform::kLanguageEnglishUs;
using platform::kLanguageJapanese;
using platform::kLanguageOther;

struct DisplayDateCase {
    const char* name;
    std::u16string stored;
    int ui;
    int user;
    std::u16string shown;
};

class DisplayDateTest : public ::testing::TestWithParam<DisplayDateCase> {};

// Each row runs FormatDisplayDate on the stored date under one pair of interface and user
// languages. The comparison is made on the UTF-8 conversions of the two strings.
TEST_P(DisplayDateTest, ShowsTheStoredDate) {
    const DisplayDateCase& c = GetParam();
    EXPECT_EQ(Utf16ToUtf8(FormatDisplayDate(c.stored, c.ui, c.user)), Utf16ToUtf8(c.shown));
}

// The rows show the rule. An English user always gets month-day-year ("05-17-2024") and a Japanese
// user always gets year-month-day ("2024-05-17"), whatever the interface. Only for any other user
// does the interface decide, and an interface other than Japanese then counts as English. The day
// is the last two characters as stored, so "2024/05/ 7" keeps its blank. An empty date, a
// nine-character date and a date without a day all give an empty string. The last argument makes
// each row's name its test name, so names must be unique gtest identifiers.
INSTANTIATE_TEST_SUITE_P(
    Languages, DisplayDateTest,
    ::testing::Values(
        DisplayDateCase{"EnglishUiEnglishUser", u"2024/05/17", kLanguageEnglishUs,
                        kLanguageEnglishUs, u"05-17-2024"},
        DisplayDateCase{"EnglishUiJapaneseUser", u"2024/05/17", kLanguageEnglishUs,
                        kLanguageJapanese, u"2024-05-17"},
        DisplayDateCase{"EnglishUiOtherUser", u"2024/05/17", kLanguageEnglishUs, kLanguageOther,
                        u"05-17-2024"},
        DisplayDateCase{"JapaneseUiEnglishUser", u"2024/05/17", kLanguageJapanese,
                        kLanguageEnglishUs, u"05-17-2024"},
        DisplayDateCase{"JapaneseUiJapaneseUser", u"2024/05/17", kLanguageJapanese,
                        kLanguageJapanese, u"2024-05-17"},
        DisplayDateCase{"JapaneseUiOtherUser", u"2024/05/17", kLanguageJapanese, kLanguageOther,
                        u"2024-05-17"},
        // Any other interface shows the English texts, and so English dates.
        DisplayDateCase{"OtherUi", u"2024/05/17", kLanguageOther, kLanguageEnglishUs,
                        u"05-17-2024"},
        DisplayDateCase{"OtherUiOtherUser", u"2024/05/17", kLanguageOther, kLanguageOther,
                        u"05-17-2024"},
        DisplayDateCase{"OtherUiJapaneseUser", u"2024/05/17", kLanguageOther, kLanguageJapanese,
                        u"2024-05-17"},
        DisplayDateCase{"DayIsTheLastTwo", u"2024/05/ 7", kLanguageJapanese, kLanguageJapanese,
                        u"2024-05- 7"},
        DisplayDateCase{"EmptyDate", u"", kLanguageEnglishUs, kLanguageEnglishUs, u""},
        DisplayDateCase{"EmptyDateJapanese", u"", kLanguageJapanese, kLanguageJapanese, u""},
        DisplayDateCase{"NineCharacters", u"2024/5/17", kLanguageEnglishUs, kLanguageEnglishUs,
                        u""},
        DisplayDateCase{"YearAndMonthOnly", u"2024/05", kLanguageJapanese, kLanguageJapanese, u""}),
    [](const auto& info) { return std::string(info.param.name); });

struct CreationTimeCase {
    const char* name;
    int ui;
    int user;
    std::u16string stamp;
};

class CreationTimeTest : public ::testing::TestWithParam<CreationTimeCase> {};

// The one fixed time has single-digit month, day, hour, minute and second, so every row also
// checks zero padding. The last field, 250, appears in no expected stamp.
TEST_P(CreationTimeTest, FormatsTheTimeStamp) {
    const CreationTimeCase& c = GetParam();
    const platform::LocalTime time{2024, 7, 8, 9, 5, 3, 250};
    EXPECT_EQ(Utf16ToUtf8(FormatCreationTime(time, c.ui, c.user)), Utf16ToUtf8(c.stamp));
}

// An English user always gets "MM/DD/YYYY hh:mm:ss". The form with the Japanese unit characters
// appears only under a Japanese interface, for a Japanese or other user. A Japanese user under any
// other interface gets "YYYY/MM/DD hh:mm:ss". An other user under an interface other than Japanese
// gets the English form.
INSTANTIATE_TEST_SUITE_P(
    Languages, CreationTimeTest,
    ::testing::Values(CreationTimeCase{"JapaneseUiEnglishUser", kLanguageJapanese,
                                       kLanguageEnglishUs, u"07/08/2024 09:05:03"},
                      CreationTimeCase{"JapaneseUiJapaneseUser", kLanguageJapanese,
                                       kLanguageJapanese, u"2024年07月08日 09時05分03秒"},
                      CreationTimeCase{"JapaneseUiOtherUser", kLanguageJapanese, kLanguageOther,
                                       u"2024年07月08日 09時05分03秒"},
                      CreationTimeCase{"EnglishUiJapaneseUser", kLanguageEnglishUs,
                                       kLanguageJapanese, u"2024/07/08 09:05:03"},
                      CreationTimeCase{"EnglishUiEnglishUser", kLanguageEnglishUs,
                                       kLanguageEnglishUs, u"07/08/2024 09:05:03"},
                      CreationTimeCase{"EnglishUiOtherUser", kLanguageEnglishUs, kLanguageOther,
                                       u"07/08/2024 09:05:03"},
                      CreationTimeCase{"OtherUi", kLanguageOther, kLanguageJapanese,
                                       u"2024/07/08 09:05:03"},
                      CreationTimeCase{"OtherUiOtherUser", kLanguageOther, kLanguageOther,
                                       u"07/08/2024 09:05:03"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first time has only two-digit fields, so nothing is padded. The second has zeros in every
// field below the month, each of which must still come out as "00", as in "00時00分00秒".
TEST(CreationTimeTest, PadsEveryFieldButTheYearToTwoDigits) {
    const platform::LocalTime time{2025, 12, 31, 23, 59, 58, 0};
    EXPECT_EQ(Utf16ToUtf8(FormatCreationTime(time, kLanguageEnglishUs, kLanguageJapanese)),
              "2025/12/31 23:59:58");
    const platform::LocalTime early{2026, 1, 2, 0, 0, 0, 0};
    EXPECT_EQ(Utf16ToUtf8(FormatCreationTime(early, kLanguageJapanese, kLanguageJapanese)),
              "2026年01月02日 00時00分00秒");
}

}  // namespace
}  // namespace qvrnx
