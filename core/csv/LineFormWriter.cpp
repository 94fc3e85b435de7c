// LineFormWriter.cpp - the cumulative and the individual form.
#include "core/csv/LineFormWriter.h"

#include <string>

#include "core/coverage/BuildProgramCoverage.h"
#include "core/csv/CopySection.h"
#include "core/csv/FigureRows.h"
#include "core/csv/FormHeader.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {
namespace {

// Any form type other than Individual, including Cumulative, takes the cumulative path here.
bool IsIndividual(const CsvFormContext& context) {
    return context.Request().formType == CsvFormType::Individual;
}

// This starts from the COUNTLOG-wide subject. For the individual form, the form name, the
// test-case column and the period are switched to those of the chosen test case.
void WriteHeader(const CsvFormContext& context, const ProgramCoverage& coverage,
                 CsvRowWriter& writer) {
    HeaderSubject subject = CountLogSubject(coverage.CountLog(), coverage.SourcePath());
    int formNameId = msg::kCsvCumulativeFormName;
    if (IsIndividual(context)) {
        formNameId = msg::kCsvIndividualFormName;
        subject.withTestCaseName = true;
        subject.testCaseName = coverage.TestCase().GetTestCaseName();
        subject.period = AccumulationPeriod::Of(coverage.TestCase());
    }
    WriteTitleRow(context, formNameId, writer);
    WriteSubjectRows(context, subject, writer);
}

// The columns are the mark, line number, source, optional exclusion reason and run times. LineRow
// must produce its fields in the same order and under the same condition.
void WriteColumnRow(const ProgramCoverage& coverage, CsvRowWriter& writer) {
    CsvRow labels{FormText(msg::kCsvNotExecutedMarkLabel), FormText(msg::kCsvLineNumbersLabel),
                  FormText(msg::kCsvSourceCodeLabel)};
    if (coverage.ExclusionInUse()) {
        labels.push_back(FormText(msg::kCsvExclusionReasonLabel));
    }
    labels.push_back(FormText(msg::kCsvRunTimesLabel));
    writer.WriteRow(labels);
}

CsvRow LineRow(const ProgramCoverage& coverage, const CoverageLine& line,
               const std::u16string& sourceText) {
    // "X" marks an unexecuted line; any other line gets an empty mark field.
    CsvRow row{line.IsUnexecuted() ? u"X" : u"", NumberField(line.number), sourceText};
    if (coverage.ExclusionInUse()) {
        // A line without an exclusion reason still gets an empty field, so the columns stay
        // aligned when exclusion is in use.
        row.push_back(line.exclusionReason.value_or(u""));
    }
    // A line without a statement shows an empty run count instead of a number.
    row.push_back(line.HasStatement() ? NumberField(line.runCount) : u"");
    return row;
}

// The PROCEDURE DIVISION header, the first line of each program, is written as a line row whose
// source field names the program.
void WriteProgramRows(const ProgramCoverage& coverage, const CoverageProgram& program,
                      CsvRowWriter& writer) {
    // Only the first line of each program has its text replaced. Example: a program named PAY1
    // gives "PROCEDURE DIVISION PAY1".
    bool isHeader = true;
    for (const CoverageLine& line : program.lines) {
        writer.WriteRow(LineRow(
            coverage, line, isHeader ? u"PROCEDURE DIVISION " + program.name : line.sourceText));
        isHeader = false;
    }
}

void WriteSummary(const ProgramCoverage& coverage, CsvRowWriter& writer) {
    // Five labels face one value, the test case count, which precedes the figures. Inserted and
    // deleted are added only in Number accumulation mode.
    WriteFigureRows({FormText(msg::kCsvTestCaseCountLabel), FormText(msg::kCsvTotalLabel),
                     FormText(msg::kCsvExecutedLabel), FormText(msg::kCsvUnexecutedLabel),
                     FormText(msg::kCsvCoverageLabel)},
                    msg::kCsvInsertedLabel, msg::kCsvDeletedLabel,
                    {NumberField(coverage.CountLog().GetTestCaseCount())}, coverage.Figures(),
                    coverage.Mode() == AccumulationMode::Number, writer);
}

}  // namespace

bool WriteLineForm(const CsvFormContext& context, CsvRowWriter& writer) {
    // The individual form limits the model to the named test case; the cumulative form adds every
    // test case together.
    const TestCaseChoice testCases = IsIndividual(context)
                                         ? TestCaseChoice::Named(context.Request().testCaseName)
                                         : TestCaseChoice::All();
    const std::unique_ptr<ProgramCoverage> coverage = BuildProgramCoverage(
        context.Coverage(testCases), context.GetReporter(), context.GetProgress());
    // A null coverage means the builder already reported why. The working file is opened only once
    // the model exists, so a failed build writes no rows.
    if (!coverage || !context.OpenWorkFile(writer)) {
        return false;
    }
    // A failed row write throws FileError out of this call before Close is reached; WriteForm in
    // CreateCsvFile catches it.
    RenderLineForm(context, *coverage, writer);
    // Close can throw as well, so true is returned only once all rows were written and the file
    // closed.
    writer.Close();
    return true;
}

void RenderLineForm(const CsvFormContext& context, const ProgramCoverage& coverage,
                    CsvRowWriter& writer) {
    // Row order: title and subject rows, an empty row, column labels, every program's line rows,
    // an empty row and the summary. The COPY sections follow only when the coverage has a
    // companion.
    WriteHeader(context, coverage, writer);
    writer.WriteEmptyRow();
    WriteColumnRow(coverage, writer);
    for (const CoverageProgram& program : coverage.Programs()) {
        WriteProgramRows(coverage, program, writer);
    }
    writer.WriteEmptyRow();
    WriteSummary(coverage, writer);
    if (coverage.Companion() != nullptr) {
        WriteCopySections(context, coverage, writer);
    }
}

}  // namespace qvrnx
