// ExecutionTallyTest.cpp - which statement a trace line counts for when several candidates
// share a file and line: a COPY member copied twice, one verb twice on a line; and the
// refusal of programs and statements the statement list lacks.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cobtrace/CobtraceError.h"
#include "cobtrace/ExecutionTally.h"

namespace qvrnx::cobtrace {
namespace {

// PROG.cob: the member MEMBER.cpy is copied at line 6 (expansion 1) and again in paragraph P
// at line 9 (expansion 2); line 5 holds two ADD statements.
CompiledSource Program() {
    ProgramUnit unit;
    unit.name = "PROG";
    unit.procedureLine = 3;
    unit.items = {
        {CodeItemKind::Entry, "PROG", 0, 3, 0, -1},
        {CodeItemKind::Statement, "PERFORM", 0, 4, 0, 0},
        {CodeItemKind::Statement, "ADD", 0, 5, 0, 1},
        {CodeItemKind::Statement, "ADD", 0, 5, 0, 2},
        {CodeItemKind::Statement, "MOVE", 1, 1, 1, 3},
        {CodeItemKind::Statement, "STOP RUN", 0, 7, 0, 4},
        {CodeItemKind::Paragraph, "P", 0, 8, 0, -1},
        {CodeItemKind::Statement, "MOVE", 1, 1, 2, 5},
    };
    unit.statementCount = 6;
    return CompiledSource{"PROG.cob", {"PROG.cob", "copy/MEMBER.cpy"}, {unit}};
}

std::string Located(const char* program, const std::string& what, int line) {
    char text[160];
    std::snprintf(text, sizeof text, "Program-Id:  %-16s %-42.42s Line: %6d", program, what.c_str(),
                  line);
    return text;
}

std::string Statement(const char* verb, int line) {
    return Located("PROG", std::string(11, ' ') + verb, line);
}

void TakeAll(ExecutionTally& tally, const std::vector<std::string>& lines) {
    size_t number = 0;
    for (const std::string& line : lines) {
        tally.Take(line, "t.trace", ++number);
    }
}

std::string ErrorOf(const std::vector<std::string>& lines) {
    std::vector<CompiledSource> sources{Program()};
    ExecutionTally tally(sources);
    try {
        TakeAll(tally, lines);
    } catch (const CobtraceError& error) {
        return error.what();
    }
    return "no error";
}

TEST(ExecutionTallyTest, CountsTheCandidateThatFollowsTheLastMatch) {
    std::vector<CompiledSource> sources{Program()};
    ExecutionTally tally(sources);
    TakeAll(tally, {
                       "Source: 'PROG.cob'",
                       "Program-Id:  PROG",
                       Located("PROG", "    Entry: PROG", 3),
                       Statement("PERFORM", 4),
                       Located("PROG", "Paragraph: P", 8),
                       "Source: '/elsewhere/MEMBER.cpy'",
                       Statement("MOVE", 1),  // the copy in P
                       "Source: 'PROG.cob'",
                       Statement("ADD", 5),
                       Statement("ADD", 5),
                       "Source: 'MEMBER.cpy'",
                       Statement("MOVE", 1),  // the copy at line 6
                       "Source: 'PROG.cob'",
                       Located("PROG", "Paragraph: P", 8),
                       "Source: 'MEMBER.cpy'",
                       Statement("MOVE", 1),  // the copy in P again
                       "Source: 'PROG.cob'",
                       Located("PROG", "Paragraph: L$0", 5),  // a label cobc adds of its own
                       Statement("STOP RUN", 7),
                   });
    const std::vector<uint64_t> expected = {1, 1, 1, 1, 1, 2};
    EXPECT_EQ(tally.Counts().at(0).at(0), expected);
}

TEST(ExecutionTallyTest, RefusesWhatTheStatementListLacks) {
    const std::string source = "Source: 'PROG.cob'";
    EXPECT_EQ(ErrorOf({source, Statement("DISPLAY", 4)}),
              "t.trace:2: program PROG ran DISPLAY at PROG.cob:4, which is not in its statement "
              "list (a trace of another version of the source?)");
    EXPECT_EQ(ErrorOf({source, "Source: 'OTHER.cpy'", Statement("MOVE", 1)}),
              "t.trace:3: program PROG ran MOVE at OTHER.cpy:1, which is not in its statement "
              "list (a trace of another version of the source?)");
    EXPECT_EQ(ErrorOf({source, "Program-Id:  OTHER"}),
              "t.trace:2: program OTHER is in none of the sources given (add its --source)");
    EXPECT_EQ(ErrorOf({Statement("PERFORM", 4)}),
              "t.trace:1: a traced line before any \"Source:\" line");

    std::vector<CompiledSource> twice{Program(), Program()};
    twice[1].path = "AGAIN.cob";
    EXPECT_THROW(ExecutionTally{twice}, CobtraceError);
}

}  // namespace
}  // namespace qvrnx::cobtrace
