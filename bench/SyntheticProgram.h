// SyntheticProgram.h - one generated COBOL program: its source lines and the rows that a COUNT
// information file lists for it.
//
// The source's sequence numbers (columns 1 to 6) equal its physical line numbers, so the
// COUNT rows line up with the source in NUMBER and in NONUMBER mode alike.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qvrnx::bench {

// One row of a statement table as the COUNT file lists it.
struct SyntheticRow {
    std::u16string lineField;  // "000123", or "2-3" for a line of a COPY member
    std::u16string text;       // from column 18: " MOVE ..." or "PROCEDURE DIVISION NAME"
    int64_t runCount = -1;     // -1: the row has no count field
    bool unitStart = false;
};

struct SyntheticProgram {
    uint64_t seed = 0;  // the program's own seed, from which further test cases are drawn
    std::u16string name;
    std::u16string date;  // "2026-12-01"
    std::u16string time;  // "09:15:00"
    std::vector<std::u16string> sourceLines;
    std::vector<SyntheticRow> rows;
};

struct ProgramShape {
    // Numbered statement rows (distinct source lines with a count row) over all units.
    int32_t statementLines = 1000;
    // Percent of programs that hold a nested program with a PROCEDURE DIVISION of its own.
    int32_t nestedPercent = 30;
};

// Name of program `index`: "BP" and six digits.
std::u16string SyntheticProgramName(uint64_t index);

// Builds program `index`; the same seed, index and shape give the same program.
SyntheticProgram BuildSyntheticProgram(uint64_t seed, uint64_t index, const ProgramShape& shape);

// The line records a COUNT reader makes of the program: one per distinct numbered row.
uint64_t LineRecordCount(const SyntheticProgram& program);

// Run count of a counted row in a further test case `testCase` (0 is the row's own count).
int64_t RunCountOfTestCase(uint64_t seed, int32_t testCase, size_t rowIndex, int64_t firstCount);

}  // namespace qvrnx::bench
