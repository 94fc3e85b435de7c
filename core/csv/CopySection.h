// CopySection.h - the COPY-phrase section and the all-instructions section that follow the
// figures of a cumulative or individual form when COPY phrases are listed.
#pragma once

#include "core/csv/CsvFormContext.h"
#include "core/csv/CsvRowWriter.h"
#include "core/figures/CoverageFigures.h"

namespace qvrnx {

// Writes both sections from the request's COPY-phrase COUNTLOG; `ordinary` are the figures
// of the form's own section. True, or false after the failing step was reported.
bool WriteCopySections(const CsvFormContext& context, const CoverageFigures& ordinary,
                       CsvRowWriter& writer);

}  // namespace qvrnx
