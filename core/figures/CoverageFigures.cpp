// CoverageFigures.cpp - counting the statements of a report unit: from a COPY-phrase test case
// or from the analysed source lines, with an optional exclusion map.
#include "core/figures/CoverageFigures.h"

namespace qvrnx {

// Adds all four counters field by field, including inserted and deleted.
CoverageFigures& CoverageFigures::operator+=(const CoverageFigures& other) {
    total += other.total;
    executed += other.executed;
    inserted += other.inserted;
    deleted += other.deleted;
    return *this;
}

// Each line of each program unit adds to total, and a line with a positive run count also adds to
// executed. Inserted and deleted are taken from the test case, not counted from its lines.
CoverageFigures CountCopyFigures(const CQVRNXTestCaseInfCopyWord& testCase) {
    CoverageFigures figures;
    for (const auto& unit : testCase.GetProgramUnits()) {
        for (const auto& line : unit->GetLines()) {
            ++figures.total;
            if (line.GetRunCount() > 0) {
                ++figures.executed;
            }
        }
    }
    figures.inserted = testCase.GetInsertedLines();
    figures.deleted = testCase.GetDeletedLines();
    return figures;
}

CoverageFigures CountSourceFigures(const CQVRNXAnalyzeCobol& analysis, AccumulationMode mode,
                                   const ExclusionMap* exclusions) {
    CoverageFigures figures;
    for (const auto& program : analysis.GetPrograms()) {
        for (const auto& line : program->GetLines()) {
            // A line with a negative run count is left out of both total and executed.
            if (line->GetRunCount() < 0) {
                continue;
            }
            // The exclusion lookup uses the sequence number in sequence-number mode and the line
            // number otherwise. An excluded line leaves both counts: for example, 10 countable
            // lines with 2 excluded and 5 of the rest run give total 8 and executed 5.
            const int32_t number = mode == AccumulationMode::Number ? line->GetSequenceNumber()
                                                                    : line->GetLineNumber();
            if (FindExclusionReason(exclusions, number, program->GetProgramName()) != nullptr) {
                continue;
            }
            ++figures.total;
            if (line->GetRunCount() != 0) {
                ++figures.executed;
            }
        }
    }
    return figures;
}

}  // namespace qvrnx
