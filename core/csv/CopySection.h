// CopySection.h - the COPY-phrase section and the all-instructions section that follow the
// figures of a cumulative or individual form when COPY phrases are listed.
#pragma once

#include "core/coverage/ProgramCoverage.h"
#include "core/csv/CsvFormContext.h"
#include "core/csv/CsvRowWriter.h"

namespace qvrnx {

// Writes both sections of `coverage`, which has a companion. A failed write throws FileError.
void WriteCopySections(const CsvFormContext& context, const ProgramCoverage& coverage,
                       CsvRowWriter& writer);

}  // namespace qvrnx
