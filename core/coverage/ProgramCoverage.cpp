// ProgramCoverage.cpp - the coverage model of one COUNTLOG program.
#include "core/coverage/ProgramCoverage.h"

namespace qvrnx {

CoverageFigures ProgramCoverage::AllInstructionFigures() const {
    CoverageFigures all = parts_.figures;
    all += parts_.copyFigures;
    return all;
}

}  // namespace qvrnx
