// AsciiCaseTest.cpp - comparing without regard to the case of ASCII letters only.
#include "core/base/AsciiCase.h"

#include <gtest/gtest.h>

#include <string>

namespace qvrnx {
namespace {

struct CaseCase {
    std::u16string a;
    std::u16string b;
    bool equal;
};

class EqualsIgnoringCaseTest : public ::testing::TestWithParam<CaseCase> {};

TEST_P(EqualsIgnoringCaseTest, FoldsOnlyAsciiLetters) {
    EXPECT_EQ(EqualsIgnoringCase(GetParam().a, GetParam().b), GetParam().equal);
    EXPECT_EQ(EqualsIgnoringCase(GetParam().b, GetParam().a), GetParam().equal);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EqualsIgnoringCaseTest,
    ::testing::Values(CaseCase{u"PROGRAM-ID", u"program-id", true}, CaseCase{u"/MR", u"/mr", true},
                      CaseCase{u"", u"", true}, CaseCase{u"MAIN", u"MAIN1", false},
                      // "@" and "`" sit beside the letters and are not letters.
                      CaseCase{u"@", u"`", false}, CaseCase{u"[", u"{", false},
                      // Full-width letters keep their case.
                      CaseCase{u"\uFF21", u"\uFF41", false},
                      CaseCase{u"\u00C9", u"\u00E9", false}));

TEST(UpperAscii, MakesOnlyAsciiSmallLettersCapital) {
    EXPECT_EQ(UpperAscii(u'a'), u'A');
    EXPECT_EQ(UpperAscii(u'z'), u'Z');
    EXPECT_EQ(UpperAscii(u'A'), u'A');
    EXPECT_EQ(UpperAscii(u'{'), u'{');
    EXPECT_EQ(UpperAscii(u'\u00E9'), u'\u00E9');
}

}  // namespace
}  // namespace qvrnx
