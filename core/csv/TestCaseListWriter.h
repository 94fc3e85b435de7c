// TestCaseListWriter.h - the test-case list: one row of figures, dates and times per test case
// of the COUNTLOG.
#pragma once

#include "core/csv/CsvFormContext.h"
#include "core/csv/CsvRowWriter.h"

namespace qvrnx {

// Writes the test-case list: true, or false after the failing step was reported. A failed
// write throws FileError.
bool WriteTestCaseList(const CsvFormContext& context, CsvRowWriter& writer);

}  // namespace qvrnx
