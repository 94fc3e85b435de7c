// CopySection.cpp - the COPY-phrase section and the all-instructions section.
#include "core/csv/CopySection.h"

#include "core/csv/FigureRows.h"
#include "core/csv/FormHeader.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {
namespace {

// NUMBER mode is passed to WriteFigureRows as the sequence-number case.
bool InSequenceMode(const ProgramCoverage& coverage) {
    return coverage.Mode() == AccumulationMode::Number;
}

HeaderSubject CopySubject(const CsvFormContext& context, const ProgramCoverage& coverage) {
    // The section needs a companion, since it is read without a check.
    const CQVRNXProgramInfCopyWord& companion = *coverage.Companion();
    HeaderSubject subject = CountLogSubject(coverage.CountLog(), coverage.SourcePath());
    // The suffix tells this section's heading apart from the ordinary program's heading.
    subject.programName = companion.GetProgramName() + FormText(msg::kCopyPhraseSuffix);
    subject.withTestCaseName = true;
    subject.period = AccumulationPeriod::Of(companion);
    // The individual form names its test case and takes that test case's period in place of the
    // companion's, which needs a COPY test case to exist.
    if (context.Request().formType == CsvFormType::Individual) {
        subject.testCaseName = coverage.CopyTestCase()->GetTestCaseName();
        subject.period = AccumulationPeriod::Of(*coverage.CopyTestCase());
    }
    return subject;
}

void WriteCopyLineRows(const ProgramCoverage& coverage, CsvRowWriter& writer) {
    writer.WriteRow({FormText(msg::kCsvNotExecutedMarkLabel), FormText(msg::kCsvLineNumbersLabel),
                     FormText(msg::kCsvSourceCodeLabel), FormText(msg::kCsvRunTimesLabel)});
    for (const CopyLine& line : coverage.CopyLines()) {
        // Keys get a "C" prefix, so "3-12" shows as "C3-12"; only a count of exactly 0 is marked
        // "X", while a negative count is left unmarked.
        writer.WriteRow({line.IsUnexecuted() ? u"X" : u"", u"C" + line.lineKey, line.statementText,
                         NumberField(line.runCount)});
    }
}

void WriteCopyFigures(const ProgramCoverage& coverage, CsvRowWriter& writer) {
    // The figures open with the companion's test-case count as the first value cell.
    WriteFigureRows({FormText(msg::kCsvTestCaseCountLabel), FormText(msg::kCsvCopyTotalLabel),
                     FormText(msg::kCsvCopyExecutedLabel), FormText(msg::kCsvCopyUnexecutedLabel),
                     FormText(msg::kCsvCopyCoverageLabel)},
                    msg::kCsvCopyInsertedLabel, msg::kCsvCopyDeletedLabel,
                    {NumberField(coverage.Companion()->GetTestCaseCount())}, coverage.CopyFigures(),
                    InSequenceMode(coverage), writer);
}

void WriteAllInstructionFigures(const ProgramCoverage& coverage, CsvRowWriter& writer) {
    // The first label is the companion's name with a suffix and its value cell is empty; the
    // figures are the ordinary and COPY figures added field by field.
    WriteFigureRows(
        {coverage.Companion()->GetProgramName() + FormText(msg::kCsvAllInformationSuffix),
         FormText(msg::kCsvAllTotalLabel), FormText(msg::kCsvAllExecutedLabel),
         FormText(msg::kCsvAllUnexecutedLabel), FormText(msg::kCsvAllCoverageLabel)},
        msg::kCsvAllInsertedLabel, msg::kCsvAllDeletedLabel, {u""},
        coverage.AllInstructionFigures(), InSequenceMode(coverage), writer);
}

}  // namespace

void WriteCopySections(const CsvFormContext& context, const ProgramCoverage& coverage,
                       CsvRowWriter& writer) {
    // An empty row separates each part: the subject header, the COPY lines, the COPY figures, and
    // the all-instructions figures, in that order.
    writer.WriteEmptyRow();
    WriteSubjectRows(context, CopySubject(context, coverage), writer);
    writer.WriteEmptyRow();
    WriteCopyLineRows(coverage, writer);
    writer.WriteEmptyRow();
    WriteCopyFigures(coverage, writer);
    writer.WriteEmptyRow();
    WriteAllInstructionFigures(coverage, writer);
}

}  // namespace qvrnx
