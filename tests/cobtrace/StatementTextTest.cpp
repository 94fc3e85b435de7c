// StatementTextTest.cpp - what a listing row shows of a source line: sequence numbers, the
// program text area of fixed format, and texts fitted to the 29 columns and to the encoding
// so that the COUNT reader finds every column where it looks.
#include <gtest/gtest.h>

#include <string>

#include "cobtrace/CountListing.h"
#include "cobtrace/SourceFile.h"

namespace qvrnx::cobtrace {
namespace {

TEST(StatementTextTest, SequenceNumbersOfColumnsOneToSix) {
    struct Case {
        const char* line;
        int number;
    };
    const Case cases[] = {{"000120     MOVE", 120},
                          {"  12AB     MOVE", 12},
                          {"ABCDEF MOVE", 0},
                          {"      * comment", 0},
                          {"0042", 42},
                          {"", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SequenceNumber(c.line), c.number) << c.line;
    }
}

TEST(StatementTextTest, ProgramTextOfALine) {
    struct Case {
        std::string line;
        bool fixedFormat;
        TextEncoding encoding;
        std::u16string text;
    };
    const Case cases[] = {
        // Columns 8 to 72; the identification area of columns 73 to 80 is not shown.
        {"000100     MOVE A TO B." + std::string(49, ' ') + "PAYROLL1", true, TextEncoding::Utf8,
         u"MOVE A TO B."},
        {"000100 MOVE\tA\tTO B.", true, TextEncoding::Utf8, u"MOVE A TO B."},
        {"   MOVE A TO B.  ", false, TextEncoding::Utf8, u"MOVE A TO B."},
        {"000100", true, TextEncoding::Utf8, u""},
        // A character across column 72 is left out whole.
        {"000100 " + std::string(64, 'X') + "\xE7\xB5\x90" + "12345678", true, TextEncoding::Utf8,
         std::u16string(64, u'X')},
        {"000100 " + std::string(64, 'X') + "\x8C\x8B" + "12345678", true, TextEncoding::ShiftJis,
         std::u16string(64, u'X')},
        {"000100     DISPLAY '\x8C\x8B\x89\xCA'.", true, TextEncoding::ShiftJis,
         u"DISPLAY '結果'."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatementText(c.line, c.fixedFormat, c.encoding), c.text) << c.line;
    }
}

TEST(StatementTextTest, ListedTextsFitTheirColumnsAndNeverReadAsTableLines) {
    struct Case {
        std::u16string text;
        TextEncoding encoding;
        std::u16string listed;
    };
    const Case cases[] = {
        {u"PERFORM LOOP-PARA 7 TIMES", TextEncoding::Utf8, u"PERFORM LOOP-PARA 7 TIMES"},
        {u"MOVE 1 TO WK-X. ADD 2 TO WK-X. DISPLAY WK-X", TextEncoding::Utf8,
         u"MOVE 1 TO WK-X. ADD 2 TO WK-X"},
        {u"MOVE 1 TO WK-X. ADD 2 TO WK- X", TextEncoding::Utf8, u"MOVE 1 TO WK-X. ADD 2 TO WK-"},
        {u"DISPLAY 'PROCEDURE DIVISION'", TextEncoding::Utf8, u"DISPLAY 'PROCEDURE-DIVISION'"},
        {u"DISPLAY ' ------------ '", TextEncoding::Utf8, u"DISPLAY ' =----------- '"},
        // Outside the Basic Multilingual Plane: one unit, as the reader decodes it.
        {u"DISPLAY '\U0002000B'", TextEncoding::Utf8, u"DISPLAY '\uFFFD'"},
        {u"DISPLAY '結果 \u00E9'", TextEncoding::ShiftJis, u"DISPLAY '結果 ?'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ListedStatementText(c.text, c.encoding), c.listed);
    }
}

}  // namespace
}  // namespace qvrnx::cobtrace
