// CobolKeywordLineTest.cpp - the keyword rule for single source lines and the number in
// columns 1 to 6.
#include <gtest/gtest.h>

#include <string>

#include "core/analysis/CobolKeywordLine.h"
#include "core/base/Unicode.h"

namespace qvrnx {
namespace {

struct NumberCase {
    std::u16string line;
    int32_t number;
};

TEST(ReadColumnNumber, ReadsDigitsAfterLeadingBlanksUpToTheFirstNonDigit) {
    const NumberCase cases[] = {
        {u"000120 MOVE A TO B.", 120},
        {u"  12AB     DISPLAY X.", 12},
        {u"ABCDEF     DISPLAY X.", 0},
        {u"", 0},
        {u"12", 12},
        {u"1234567", 123456},  // only columns 1 to 6
        {u" 1 2  ", 1},
        {u"      PROCEDURE DIVISION.", 0},
        {u"999999", 999999},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(ReadColumnNumber(c.line), c.number) << Utf16ToUtf8(c.line);
    }
}

struct KeywordCase {
    std::u16string line;
    CobolKeyword keyword;
    std::u16string programName;
};

TEST(ReadKeywordLine, RecognisesTheKeywordsAndNamesTheProgram) {
    const KeywordCase cases[] = {
        {u"000100 PROGRAM-ID. MAIN-PGM.", CobolKeyword::ProgramId, u"MAIN-PGM"},
        {u"000100 PROGRAM-ID. \"X1\" AS \"LONG-NAME\".", CobolKeyword::ProgramId, u"LONG-NAME"},
        {u"000100 PROGRAM-ID. A AS", CobolKeyword::ProgramId, u"A"},
        // The third token is split at blanks only, so "AS." is not AS.
        {u"000100 PROGRAM-ID. A AS.", CobolKeyword::ProgramId, u"A"},
        {u"000100 PROGRAM-ID. 'APO-NAME'.", CobolKeyword::ProgramId, u"APO-NAME"},
        {u"000100 PROGRAM-ID. \"Q'UO\"TED\".", CobolKeyword::ProgramId, u"QUOTED"},
        {u"000100 program-id. sub-pgm is initial.", CobolKeyword::ProgramId, u"sub-pgm"},
        {u"000100 PROGRAM-ID. X1 as Y2.", CobolKeyword::ProgramId, u"Y2"},
        {u"000100 PROGRAM-ID.MAIN.", CobolKeyword::ProgramId, u"MAIN"},
        {u"000100    PROGRAM-ID   .   SPACED   .", CobolKeyword::ProgramId, u"SPACED"},
        {u"000100 PROCEDURE DIVISION.", CobolKeyword::ProcedureDivision, u""},
        {u"000100 procedure division using lk-area.", CobolKeyword::ProcedureDivision, u""},
        {u"000100 Procedure.Division.", CobolKeyword::ProcedureDivision, u""},
        {u"000100 END PROGRAM MAIN-PGM.", CobolKeyword::EndProgram, u""},
        {u"000100 end program.", CobolKeyword::EndProgram, u""},
    };
    for (const KeywordCase& c : cases) {
        const CobolKeywordLine result = ReadKeywordLine(c.line);
        EXPECT_EQ(result.keyword, c.keyword) << Utf16ToUtf8(c.line);
        EXPECT_EQ(Utf16ToUtf8(result.programName), Utf16ToUtf8(c.programName))
            << Utf16ToUtf8(c.line);
    }
}

TEST(ReadKeywordLine, IgnoresLinesThatAreNoKeywordLines) {
    const std::u16string lines[] = {
        u"000100*PROCEDURE DIVISION.",    // comment
        u"000100DPROCEDURE DIVISION.",    // debugging line
        u"000100-PROGRAM-ID. MAIN.",      // continuation
        u"00010 PROCEDURE DIVISION.",     // column 7 is not blank
        u"000100",                        // shorter than 7
        u"00010",                         // shorter than 7
        u"000100 ",                       // no text
        u"000100 PROGRAM-ID.",            // one token only
        u"000100 PROCEDURE.",             // one token only
        u"000100 PROCEDURE SECTION.",     // second token is not DIVISION
        u"000100 END-IF.",                // one token only
        u"000100 END PERFORM.",           // second token is not PROGRAM
        u"000100 MOVE PROGRAM-ID TO X.",  // keyword not first
        u"000100 DIVISION PROCEDURE.",
    };
    for (const std::u16string& line : lines) {
        EXPECT_EQ(ReadKeywordLine(line).keyword, CobolKeyword::None) << Utf16ToUtf8(line);
    }
}

TEST(ReadKeywordLine, LooksAtNoMoreThan512Units) {
    // "PROCEDURE DIVISION." ending at unit 509 lies inside the area; one that starts at unit
    // 506 is cut inside "PROCEDURE".
    const std::u16string inside = u"000100 " + std::u16string(483, u' ') + u"PROCEDURE DIVISION.";
    ASSERT_EQ(inside.size(), 509u);
    EXPECT_EQ(ReadKeywordLine(inside).keyword, CobolKeyword::ProcedureDivision);
    const std::u16string cut = u"000100 " + std::u16string(498, u' ') + u"PROCEDURE DIVISION.";
    EXPECT_EQ(ReadKeywordLine(cut).keyword, CobolKeyword::None);

    const std::u16string longName = u"000100 PROGRAM-ID. " + std::u16string(600, u'N') + u".";
    EXPECT_EQ(ReadKeywordLine(longName).programName, std::u16string(512 - 19, u'N'));
}

TEST(ReadKeywordLine, StopsBeforeThe513thNonZeroByte) {
    // U+540D has two non-zero bytes: after the 19 one-byte units 246 of them fit (511 bytes).
    const std::u16string wide = u"000100 PROGRAM-ID. " + std::u16string(300, u'\u540D');
    EXPECT_EQ(ReadKeywordLine(wide).programName, std::u16string(246, u'\u540D'));
    // U+4E00 has one non-zero byte (00 4E): it counts like a single-byte character.
    const std::u16string narrow = u"000100 PROGRAM-ID. " + std::u16string(600, u'\u4E00');
    EXPECT_EQ(ReadKeywordLine(narrow).programName, std::u16string(512 - 19, u'\u4E00'));
}

}  // namespace
}  // namespace qvrnx
