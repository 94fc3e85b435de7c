// BuildProgramCoverage.h - builds the coverage model of one COUNTLOG program: the test cases
// chosen, merged or copied; the COBOL source analysed; the run counts lined up with its lines;
// the exclusions and the figures.
#pragma once

#include <memory>

#include "core/analysis/AnalyzeCobol.h"
#include "core/base/Progress.h"
#include "core/base/Reporter.h"
#include "core/coverage/CoverageRequest.h"
#include "core/coverage/ProgramCoverage.h"

namespace qvrnx {

// The model of `request`, built in this order: the chosen test case (merged or copied), the
// source (unless analysed already), the run counts lined up with it, the companion's test
// case. Null after the failing step was reported: 10033 and the merge messages, the source
// analysis messages (10003 to 10008, 10066, 13000, 13001, 10107), 10034 to 10036 when source
// and COUNTLOG differ. Each step's progress text of the request is shown on `progress`, when
// given, as the step begins.
std::unique_ptr<ProgramCoverage> BuildProgramCoverage(const CoverageRequest& request,
                                                      Reporter& reporter,
                                                      Progress* progress = nullptr);

// Reads `source` once for several models (CoverageRequest::analysedSource), showing
// `progressText` (0: none) first. Null after the analysis reported why.
std::unique_ptr<CQVRNXAnalyzeCobol> AnalyzeSourceFile(const SourceFile& source, Reporter& reporter,
                                                      Progress* progress = nullptr,
                                                      int progressText = 0);

}  // namespace qvrnx
