// LineFormWriter.h - the cumulative and the individual form: one row per source line of the
// PROCEDURE DIVISION with its run count, and the figures below them.
#pragma once

#include "core/csv/CsvFormContext.h"
#include "core/csv/CsvRowWriter.h"

namespace qvrnx {

// Writes the form that the request names (cumulative or individual): true, or false after
// the failing step was reported. A failed write throws FileError.
bool WriteLineForm(const CsvFormContext& context, CsvRowWriter& writer);

}  // namespace qvrnx
