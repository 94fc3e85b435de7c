// CountFileLineTest.cpp - tests of the column rules and keyword tests for the lines of a COUNT
// information file.
#include "core/countfile/CountFileLine.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace qvrnx {
namespace {

// The bounds that ParseLineNumber and ParseInteger hold to when the digits overflow.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Columns:   0         1         2         3         4         5         6
//            0123456789012345678901234567890123456789012345678901234567890123456
const std::u16string kCountedRow =
    u"          000110   MOVE 1 TO WK-A.                              5";
// A unit start: "000100" lies in columns 10 to 15 and PROCEDURE begins at column 18, followed by
// the unit name.
const std::u16string kUnitStartRow = u"          000100  PROCEDURE DIVISION PAYROLL";

// The texts must match exactly. One blank after COBOL gives None while two give Standard, lower
// case gives None, and leading blanks are allowed.
TEST(CountHeaderTest, RecognisesEachHeaderTextCaseSensitively) {
    struct Case {
        std::u16string firstLine;
        CountHeader expected;
    };
    const Case cases[] = {
        {u"COBOLZ2 COUNT INFORMATION   DATE 2026-12-01", CountHeader::Standard},
        {u"  ZelCOBOL COUNT INFORMATION", CountHeader::Standard},
        {u"COBOLZ1 COUNT INFORMATION", CountHeader::Standard},
        {u"COBOL  COUNT INFORMATION", CountHeader::Standard},
        {u"XCOBOL COUNT INFORMATION  PAGE 1", CountHeader::Xcobol},
        {u"COBOL COUNT INFORMATION", CountHeader::None},
        {u"cobolz2 count information", CountHeader::None},
        {u"COUNT INFORMATION", CountHeader::None},
        {u"", CountHeader::None},
    };
    // The message prints the header text narrowed unit by unit, so it is readable only for ASCII.
    for (const Case& c : cases) {
        EXPECT_EQ(HeaderOf(c.firstLine), c.expected)
            << std::string(c.firstLine.begin(), c.firstLine.end());
    }
}

// A blank, exactly twelve hyphens, then a blank. Eleven or thirteen hyphens fail, and so do
// hyphens at column 0 with no blank before them.
TEST(CountLineKindTest, SeparatorNeedsBlankTwelveHyphensBlank) {
    EXPECT_TRUE(IsSeparatorLine(u"    ------------  ------------------------------"));
    EXPECT_TRUE(IsSeparatorLine(u" ------------ "));
    EXPECT_FALSE(IsSeparatorLine(u"------------ "));
    EXPECT_FALSE(IsSeparatorLine(u" ----------- "));
    EXPECT_FALSE(IsSeparatorLine(u" ------------- "));
    EXPECT_FALSE(IsSeparatorLine(u"--------------------------------"));
}

// A section line needs the whole phrase STATEMENT EXECUTION COUNT. Its first two words alone are
// not enough.
TEST(CountLineKindTest, PageHeaderAndSectionKeywords) {
    EXPECT_TRUE(IsPageHeaderLine(u"ABC COUNT INFORMATION PAGE 2"));
    EXPECT_FALSE(IsPageHeaderLine(u"STATEMENT EXECUTION COUNT"));
    EXPECT_TRUE(IsSectionLine(u"STATEMENT EXECUTION COUNT   PROGRAM-NAME : A"));
    EXPECT_FALSE(IsSectionLine(u"STATEMENT EXECUTION"));
}

// The pieces cover units 0 to 1022, then 1023 to 2045. A 14-unit separator after 1016 units spans
// 1016 to 1029 and crosses the boundary. After 1009 units it ends at unit 1022.
TEST(CountLineKindTest, SkipLooksForTheSeparatorInPiecesOf1023Units) {
    const std::u16string separator = u" ------------ ";
    // Across the boundary between the first and the second piece: not found.
    EXPECT_FALSE(HasSeparatorInRawPieces(std::u16string(1016, u'x') + separator));
    // Wholly inside the second piece.
    EXPECT_TRUE(HasSeparatorInRawPieces(std::u16string(1023, u'x') + separator));
    // Ending exactly at the end of the first piece.
    EXPECT_TRUE(HasSeparatorInRawPieces(std::u16string(1009, u'x') + separator + u"yyy"));
    // An empty line has no piece that could hold the separator.
    EXPECT_FALSE(HasSeparatorInRawPieces(u""));
}

// Tokens are counted from 1, and leading separators and runs of separators are skipped. Asking
// past the last token gives an empty text. The third argument is a set of separator characters.
TEST(CountTokenTest, NthTokenCollapsesRunsOfSeparators) {
    EXPECT_EQ(NthToken(u"  A  B C", 1, u" "), u"A");
    EXPECT_EQ(NthToken(u"  A  B C", 2, u" "), u"B");
    EXPECT_EQ(NthToken(u"  A  B C", 3, u" "), u"C");
    EXPECT_EQ(NthToken(u"  A  B C", 4, u" "), u"");
    EXPECT_EQ(NthToken(u"PROGRAM-NAME : : X", 2, u" :"), u"X");
}

// The value is the token after the keyword. A keyword at the end of the line gives an empty view,
// and a missing keyword gives nullopt.
TEST(CountTokenTest, DateAndTimeAreTheSecondTokenFromTheKeyword) {
    const std::u16string header =
        u"COBOLZ2 COUNT INFORMATION   DATE 2026-12-01  TIME 09:15:00   PAGE 1";
    EXPECT_EQ(TokenAfterKeyword(header, u"DATE"),
              std::optional<std::u16string_view>(u"2026-12-01"));
    EXPECT_EQ(TokenAfterKeyword(header, u"TIME"), std::optional<std::u16string_view>(u"09:15:00"));
    EXPECT_EQ(TokenAfterKeyword(u"X DATE", u"DATE"), std::optional<std::u16string_view>(u""));
    EXPECT_EQ(TokenAfterKeyword(u"COBOLZ2 COUNT INFORMATION", u"DATE"), std::nullopt);
}

// The name is the first token after PROGRAM-NAME, split at blanks and colons, so "給与 計算" yields
// only 給与. Blanks only give an empty name, no PROGRAM-NAME gives nullopt, and a long name is cut
// to 511 units.
TEST(CountTokenTest, ProgramNameIsSeparatedByBlankAndColon) {
    EXPECT_EQ(ProgramNameOf(u"STATEMENT EXECUTION COUNT   PROGRAM-NAME : PAYROLL"),
              std::optional<std::u16string>(u"PAYROLL"));
    EXPECT_EQ(ProgramNameOf(u"STATEMENT EXECUTION COUNT PROGRAM-NAME:給与 計算"),
              std::optional<std::u16string>(u"給与"));
    EXPECT_EQ(ProgramNameOf(u"STATEMENT EXECUTION COUNT PROGRAM-NAME :  "),
              std::optional<std::u16string>(u""));
    EXPECT_EQ(ProgramNameOf(u"STATEMENT EXECUTION COUNT   SUMMARY"), std::nullopt);
    const std::u16string longName(600, u'N');
    EXPECT_EQ(ProgramNameOf(u"PROGRAM-NAME : " + longName),
              std::optional<std::u16string>(longName.substr(0, 511)));
}

// The field is the 12 units in columns 4 to 15, so a row needs at least 16 units. A row of 15
// units gives an empty field, which IsAllBlank accepts.
TEST(CountColumnTest, LineNumberFieldIsColumns4To15) {
    EXPECT_EQ(LineNumberField(kCountedRow), u"      000110");
    EXPECT_EQ(LineNumberField(u"    123456789012"), u"123456789012");
    // Shorter than 16 units: blank, whatever it holds.
    EXPECT_EQ(LineNumberField(u"    12345678901"), u"");
    EXPECT_TRUE(IsAllBlank(LineNumberField(u"")));
    // IsCopyRow accepts the blank-padded key "1-12" and rejects a plain six-digit line number.
    EXPECT_TRUE(IsCopyRow(u"        1-12"));
    EXPECT_FALSE(IsCopyRow(u"      000110"));
}

// The name is the token after DIVISION, even USING, and may follow other text. A period right
// after DIVISION leaves the name empty, and a long name is cut to 511 units.
TEST(CountColumnTest, UnitStartAndItsName) {
    EXPECT_TRUE(IsUnitStart(kUnitStartRow));
    EXPECT_EQ(UnitNameOf(kUnitStartRow), u"PAYROLL");
    EXPECT_EQ(UnitNameOf(u"          000100  PROCEDURE DIVISION."), u"");
    EXPECT_EQ(UnitNameOf(u"          000100  PROCEDURE DIVISION USING WK-A."), u"USING");
    EXPECT_EQ(UnitNameOf(u"          000100  X PROCEDURE DIVISION  売上集計  Y"), u"売上集計");
    EXPECT_EQ(UnitNameOf(u"          000100  PROCEDURE DIVISION " + std::u16string(700, u'U')),
              std::u16string(511, u'U'));
    // The keyword must stand in the statement text, which begins at column 18.
    EXPECT_FALSE(IsUnitStart(u"PROCEDURE DIVISION"));
    EXPECT_FALSE(IsUnitStart(u"PROCEDURE DIVISION PAYROLL"));
    EXPECT_FALSE(IsUnitStart(kCountedRow));
}

// The field is columns 50 to 64, trimmed. It needs a row of at least 65 units, a non-blank column
// 64, a blank column 18 and no unit start. Text gives run count 0 and fifteen digits give kMax.
TEST(CountColumnTest, CountFieldPresence) {
    struct Case {
        const char* what;
        std::u16string row;
        bool unitStart;
        std::optional<std::u16string_view> field;
        int32_t runCount;
    };
    const Case cases[] = {
        {"counted row", kCountedRow, false, u"5", 5},
        {"whole field used", u"          000110   MOVE 1 TO WK-A.                123456789012345",
         false, u"123456789012345", kMax},
        {"row of 64 units", u"          000110   MOVE 1 TO WK-A.                             5",
         false, std::nullopt, -1},
        {"column 64 blank", u"          000110   MOVE 1 TO WK-A.                             5 ",
         false, std::nullopt, -1},
        {"column 18 not blank",
         u"          000110  *MOVE 1 TO WK-A.                              5", false, std::nullopt,
         -1},
        {"unit start", kCountedRow, true, std::nullopt, -1},
        {"text, not a number", u"          000110   MOVE 1 TO WK-A.                            abc",
         false, u"abc", 0},
        {"negative", u"          000110   MOVE 1 TO WK-A.                             -4", false,
         u"-4", -4},
        {"Japanese statement text",
         u"          000110   MOVE '給与' TO WK-NAME.                        7", false, u"7", 7},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case's description, since the rows differ only in a few
        // columns.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CountFieldOf(c.row, c.unitStart), c.field);
        EXPECT_EQ(RunCountOf(c.row, c.unitStart), c.runCount);
    }
}

// The key is the trimmed field. The statement is columns 18 to 47, a blank then 29 units of text,
// so the period at column 48 is cut off.
TEST(CountColumnTest, CopyRowKeyAndStatement) {
    const std::u16string row = u"            1-12   ADD WK-AMOUNT TO WK-TOTAL-SUM.               4";
    EXPECT_EQ(CopyRowKey(LineNumberField(row)), u"1-12");
    // The statement is the trimmed 30 units from column 18: the period falls off.
    EXPECT_EQ(CopyRowStatement(row), u"ADD WK-AMOUNT TO WK-TOTAL-SUM");
    // A row ending before column 18 has an empty statement.
    EXPECT_EQ(CopyRowStatement(u"            1-12"), u"");
}

// Leading blanks and tabs are skipped and reading stops at the first non-digit. A sign gives 0,
// and twelve nines hold at kMax.
TEST(CountNumberTest, LineNumberStopsAtTheFirstNonDigit) {
    struct Case {
        std::u16string field;
        int32_t value;
    };
    const Case cases[] = {
        {u"      000100", 100}, {u"  12AB", 12},         {u"AB12", 0}, {u"", 0},
        {u"      ", 0},         {u"000000", 0},          {u"+12", 0},  {u"1 2", 1},
        {u"\t  42", 42},        {u"999999999999", kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseLineNumber(c.field), c.value) << std::string(c.field.begin(), c.field.end());
    }
}

// A leading + or - is taken, reading stops at the first non-digit, and a lone "-" gives 0. Values
// beyond either end hold at kMax or kMin.
TEST(CountNumberTest, IntegerTakesASignAndHoldsAtTheLimits) {
    struct Case {
        std::u16string text;
        int32_t value;
    };
    const Case cases[] = {
        {u"12", 12},
        {u"+7", 7},
        {u"-5", -5},
        {u"12x", 12},
        {u"x", 0},
        {u"", 0},
        {u"-", 0},
        {u"2147483647", kMax},
        {u"99999999999", kMax},
        {u"-2147483648", kMin},
        {u"-99999999999", kMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInteger(c.text), c.value) << std::string(c.text.begin(), c.text.end());
    }
}

// Blanks, tabs, CR and form feed count as white space. The leading trim keeps trailing blanks, and
// an all-blank text trims to empty.
TEST(CountTrimTest, WhiteSpaceIsTrimmed) {
    EXPECT_EQ(TrimWhiteSpace(u" \t 12 \r"), u"12");
    EXPECT_EQ(TrimLeadingWhiteSpace(u"  \f x "), u"x ");
    EXPECT_EQ(TrimWhiteSpace(u"   "), u"");
    EXPECT_TRUE(IsAllBlank(u" \t "));
    EXPECT_FALSE(IsAllBlank(u"  1-1"));
}

}  // namespace
}  // namespace qvrnx
