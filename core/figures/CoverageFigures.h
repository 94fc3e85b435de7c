// CoverageFigures.h - the figures of one report unit and the coverage text every report prints.
#pragma once

#include <cstdint>
#include <string>

#include "core/analysis/AnalyzeCobol.h"
#include "core/figures/ExclusionMap.h"
#include "core/model/TestCaseInf.h"

namespace qvrnx {

struct CoverageFigures {
    int32_t total = 0;     // statements counted
    int32_t executed = 0;  // statements run at least once
    int32_t inserted = 0;  // lines the last NUMBER-mode merge inserted
    int32_t deleted = 0;   // lines the last NUMBER-mode merge deleted

    int32_t Unexecuted() const { return total - executed; }
    CoverageFigures& operator+=(const CoverageFigures& other);
};

// Figures of a COPY-phrase test case: every line record counts; executed when its run count
// is above 0. Inserted and deleted are the test case's own counts.
CoverageFigures CountCopyFigures(const CQVRNXTestCaseInfCopyWord& testCase);

// Figures of the analysed source after AttachRunCounts: a line counts when its run count is 0
// or more and its statement key is not in `exclusions` (null: no exclusion file in use). The
// key's number is the sequence number in NUMBER mode, else the line number.
// Inserted and deleted stay 0 (the caller takes them from its test case).
CoverageFigures CountSourceFigures(const CQVRNXAnalyzeCobol& analysis, AccumulationMode mode,
                                   const ExclusionMap* exclusions);

// "%4.1f%%" of executed / total cut (not rounded) to a tenth of a percent; "0" when total < 1.
std::u16string FormatCoverage(int32_t total, int32_t executed);

}  // namespace qvrnx
