// FigureRows.h - the label and value rows that show the figures of a report unit.
#pragma once

#include "core/csv/CsvFormContext.h"
#include "core/csv/CsvRowWriter.h"
#include "core/figures/CoverageFigures.h"

namespace qvrnx {

// Appends total, executed, unexecuted and the coverage text, then inserted and deleted when
// `withInsertedAndDeleted`.
void AppendFigures(const CoverageFigures& figures, bool withInsertedAndDeleted, CsvRow& row);

// Writes `labels` and `values` followed by the figures; in sequence-number mode the labels
// `insertedLabel` and `deletedLabel` and the inserted and deleted counts are added.
void WriteFigureRows(const CsvFormContext& context, CsvRow labels, int insertedLabel,
                     int deletedLabel, CsvRow values, const CoverageFigures& figures,
                     CsvRowWriter& writer);

}  // namespace qvrnx
