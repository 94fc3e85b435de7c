// TimeStampsAndNamesTest.cpp - the time stamps of messages and file names by language and the
// CSV file names.
#include <gtest/gtest.h>

#include "table/CsvFileNames.h"
#include "table/TimeStamps.h"

namespace qvrnx {
namespace {

// 1033 and 1041 are the Windows language ids for US English and Japanese. kOther stands for any id
// that is neither.
constexpr int kEn = 1033;
constexpr int kJa = 1041;
constexpr int kOther = 0;

// The fields are year, month, day, hour, minute, second and milliseconds. The expected stamps
// below show 42 written as "042".
const platform::LocalTime kTime{2026, 3, 7, 9, 5, 4, 42};

struct StampCase {
    int ui;
    int user;
    const char16_t* message;
    const char16_t* fileName;
};

TEST(TimeStamps, LayoutFollowsTheLanguages) {
    // Each pair is {interface, user}. A Japanese or English user language picks its own layout;
    // otherwise the interface language decides, and an interface that is neither counts as
    // English. The file-name stamp uses the same order with a two-digit year: 26 03 07 for
    // Japanese, 03 07 26 for English.
    const StampCase cases[] = {
        {kJa, kJa, u"2026/03/07 09:05:04", u"260307090504042"},
        {kJa, kEn, u"03/07/2026 09:05:04", u"030726090504042"},
        {kJa, kOther, u"2026/03/07 09:05:04", u"260307090504042"},
        {kEn, kEn, u"03/07/2026 09:05:04", u"030726090504042"},
        {kEn, kJa, u"2026/03/07 09:05:04", u"260307090504042"},
        {kEn, kOther, u"03/07/2026 09:05:04", u"030726090504042"},
        // Any other interface shows English texts, so its stamps are the English ones and a
        // file-name stamp is never empty.
        {kOther, kEn, u"03/07/2026 09:05:04", u"030726090504042"},
        {kOther, kJa, u"2026/03/07 09:05:04", u"260307090504042"},
        {kOther, kOther, u"03/07/2026 09:05:04", u"030726090504042"},
    };
    for (const StampCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ui << "/" << c.user);
        EXPECT_EQ(MessageTimeStamp(kTime, {c.ui, c.user}), c.message);
        EXPECT_EQ(FileNameTimeStamp(kTime, {c.ui, c.user}), c.fileName);
    }
}

TEST(TimeStamps, YearIsCutToItsLastTwoCharactersOfFourWide) {
    // Year 905 is padded to "0905" and cut to "05". Year 2100 gives "00", which appears in the
    // English order as 01 02 00.
    const platform::LocalTime early{905, 12, 31, 23, 59, 59, 999};
    EXPECT_EQ(FileNameTimeStamp(early, {kJa, kJa}), u"051231235959999");
    const platform::LocalTime late{2100, 1, 2, 0, 0, 0, 7};
    EXPECT_EQ(FileNameTimeStamp(late, {kEn, kEn}), u"010200000000007");
}

TEST(CsvFileNames, PatternsOfTheThreeForms) {
    EXPECT_EQ(CumulativeCsvName(u"/out/", u"PROGA", u"030726090504042"),
              u"/out/MR_PROGA_030726090504042.csv");
    // A folder without a trailing separator gets one: "/out" becomes "/out/".
    EXPECT_EQ(CumulativeCsvName(u"/out", u"PROGA", u"1"), u"/out/MR_PROGA_1.csv");
    EXPECT_EQ(TestCaseListCsvName(u"/out/", u"PROGA", u"1"), u"/out/TI_PROGA_1.csv");
    EXPECT_EQ(IndividualCsvName(u"/out/", u"PROGA", u"TC1", u"1"), u"/out/MK_PROGA_TC1_1.csv");
    // With an empty first argument, the name comes from the given folder and form name plus "_"
    // and the test case.
    EXPECT_EQ(IndividualCsvNameFromGiven(u"", u"/out/x/", u"form", u"TC1"), u"/out/x/form_TC1.csv");
    // An empty stamp still leaves the underscore in front of ".csv".
    EXPECT_EQ(CumulativeCsvName(u"/out/", u"PROGA", u""), u"/out/MR_PROGA_.csv");
}

}  // namespace
}  // namespace qvrnx
