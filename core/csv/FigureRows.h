// FigureRows.h - the label and value rows that show the figures of a report unit.
#pragma once

#include "core/csv/CsvRowWriter.h"
#include "core/figures/CoverageFigures.h"

namespace qvrnx {

// Appends total, executed, unexecuted and the coverage text, then inserted and deleted when
// `withInsertedAndDeleted`.
void AppendFigures(const CoverageFigures& figures, bool withInsertedAndDeleted, CsvRow& row);

// Writes `labels` and `values` followed by the figures; with `withInsertedAndDeleted` (NUMBER
// mode) the labels `insertedLabel` and `deletedLabel` and the inserted and deleted counts are
// added.
void WriteFigureRows(CsvRow labels, int insertedLabel, int deletedLabel, CsvRow values,
                     const CoverageFigures& figures, bool withInsertedAndDeleted,
                     CsvRowWriter& writer);

}  // namespace qvrnx
