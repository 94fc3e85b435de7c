// TraceLineTest.cpp - the lines libcob 3.1 writes to a trace file, taken apart; the expected
// lines are copied from real traces.
#include <gtest/gtest.h>

#include <string>

#include "cobtrace/TraceLine.h"

namespace qvrnx::cobtrace {
namespace {

// One input line and what ParseTraceLine must make of it; program, text and lineNumber are checked
// only when kind is not Unrecognised.
struct Case {
    const char* line;
    TraceLineKind kind;
    const char* program;
    const char* text;
    int lineNumber;
};

const Case kCases[] = {
    {"Source: 'MAINP.cob'", TraceLineKind::SourceFile, "", "MAINP.cob", 0},
    {"Source: 'copy/dir/CPYA.cpy'", TraceLineKind::SourceFile, "", "copy/dir/CPYA.cpy", 0},
    {"Program-Id:  NESTED1", TraceLineKind::Program, "NESTED1", "", 0},
    {"Program-Id:  MAINP                       PERFORM                         Line:      9",
     TraceLineKind::Statement, "MAINP", "PERFORM", 9},
    {"Program-Id:  MAINP                       STOP RUN                        Line:     14",
     TraceLineKind::Statement, "MAINP", "STOP RUN", 14},
    {"Program-Id:  MAINP                       EXIT PERFORM CYCLE              Line: 123456",
     TraceLineKind::Statement, "MAINP", "EXIT PERFORM CYCLE", 123456},
    {"Program-Id:  MAINP                Entry: MAINP                           Line:      7",
     TraceLineKind::Entry, "MAINP", "MAINP", 7},
    {"Program-Id:  NESTED1               Exit: NESTED1                         Line:     25",
     TraceLineKind::Exit, "NESTED1", "NESTED1", 25},
    {"Program-Id:  SUBP               Section: MAIN-SEC                        Line:     13",
     TraceLineKind::Section, "SUBP", "MAIN-SEC", 13},
    {"Program-Id:  VERBS            Paragraph: A-VERY-LONG-PARAGRAPH-NAME-OF-3 Line:      9",
     TraceLineKind::Paragraph, "VERBS", "A-VERY-LONG-PARAGRAPH-NAME-OF-3", 9},
    // A program name longer than its 16 columns pushes the rest to the right.
    {"Program-Id:  A-PROGRAM-NAME-OF-24-CH            ADD                             Line:   "
     "  16",
     TraceLineKind::Statement, "A-PROGRAM-NAME-OF-24-CH", "ADD", 16},
    {"Function-Id: MYFUNC                      COMPUTE                         Line:      3",
     TraceLineKind::Statement, "MYFUNC", "COMPUTE", 3},
    // Not trace lines: runtime messages, other layouts, lines cut short.
    {"libcob: error: file not found", TraceLineKind::Unrecognised, "", "", 0},
    {"", TraceLineKind::Unrecognised, "", "", 0},
    {"Source: 'MAINP.cob", TraceLineKind::Unrecognised, "", "", 0},
    {"Program-Id:  MAINP                       PERF", TraceLineKind::Unrecognised, "", "", 0},
    {"Program-Id:  MAINP                       PERFORM                         Line:      ",
     TraceLineKind::Unrecognised, "", "", 0},
    {"Program-Id:  MAINP                       PERFORM                         Line:     9x",
     TraceLineKind::Unrecognised, "", "", 0},
    {"Program-Id:  MAINP           |           PERFORM                        |     9",
     TraceLineKind::Unrecognised, "", "", 0},
    {"Program-Id:  MAINP                     Other: THING                      Line:      9",
     TraceLineKind::Unrecognised, "", "", 0},
};

TEST(TraceLineTest, TakesApartEachKindOfLine) {
    for (const Case& c : kCases) {
        // Labels every failure inside the loop with the input line, so a failing case can be told
        // apart.
        SCOPED_TRACE(c.line);
        TraceLine parsed = ParseTraceLine(c.line);
        EXPECT_EQ(parsed.kind, c.kind);
        // Fields of a refused line are left unchecked, so their contents may be anything.
        if (c.kind == TraceLineKind::Unrecognised) {
            continue;
        }
        // Program, text and line are compared only for recognised kinds, where all three come from
        // the trace line itself.
        EXPECT_EQ(parsed.program, c.program);
        EXPECT_EQ(parsed.text, c.text);
        EXPECT_EQ(parsed.line, c.lineNumber);
    }
}

}  // namespace
}  // namespace qvrnx::cobtrace
