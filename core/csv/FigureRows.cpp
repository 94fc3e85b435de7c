// FigureRows.cpp - the label and value rows that show the figures of a report unit.
#include "core/csv/FigureRows.h"

#include "core/csv/CsvFormContext.h"

namespace qvrnx {

// The order is fixed as total, executed, unexecuted and coverage text, then optionally inserted
// and deleted. The labels that WriteFigureRows adds assume this same order.
void AppendFigures(const CoverageFigures& figures, bool withInsertedAndDeleted, CsvRow& row) {
    row.push_back(NumberField(figures.total));
    row.push_back(NumberField(figures.executed));
    row.push_back(NumberField(figures.Unexecuted()));
    row.push_back(FormatCoverage(figures.total, figures.executed));
    if (withInsertedAndDeleted) {
        row.push_back(NumberField(figures.inserted));
        row.push_back(NumberField(figures.deleted));
    }
}

// The rows are taken by value, so the caller's rows are not changed. Example: the summary passes
// five labels and one value, the test case count; four figures bring the values to five, and
// NUMBER mode adds two to each row.
void WriteFigureRows(CsvRow labels, int insertedLabel, int deletedLabel, CsvRow values,
                     const CoverageFigures& figures, bool withInsertedAndDeleted,
                     CsvRowWriter& writer) {
    if (withInsertedAndDeleted) {
        labels.push_back(FormText(insertedLabel));
        labels.push_back(FormText(deletedLabel));
    }
    AppendFigures(figures, withInsertedAndDeleted, values);
    writer.WriteRow(labels);
    writer.WriteRow(values);
}

}  // namespace qvrnx
