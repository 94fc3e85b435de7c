// LineFormWriter.h - the cumulative and the individual form: one row per source line of the
// PROCEDURE DIVISION with its run count, and the figures below them.
#pragma once

#include "core/coverage/ProgramCoverage.h"
#include "core/csv/CsvFormContext.h"
#include "core/csv/CsvRowWriter.h"

namespace qvrnx {

// Builds the model of the form that the request names (every test case added together, or the
// chosen one), opens the working file and renders the model into it: true, or false after the
// failing step was reported. A failed write throws FileError.
bool WriteLineForm(const CsvFormContext& context, CsvRowWriter& writer);

// The rows of the form of `coverage`, into the opened working file. A failed write throws
// FileError.
void RenderLineForm(const CsvFormContext& context, const ProgramCoverage& coverage,
                    CsvRowWriter& writer);

}  // namespace qvrnx
