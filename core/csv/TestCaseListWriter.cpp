// TestCaseListWriter.cpp - the test-case list.
#include "core/csv/TestCaseListWriter.h"

#include <initializer_list>

#include "core/coverage/BuildProgramCoverage.h"
#include "core/csv/FormHeader.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {
namespace {

// The header is the form's title row followed by the subject rows, which describe the COUNTLOG
// together with the requested source path.
void WriteHeader(const CsvFormContext& context, CsvRowWriter& writer) {
    WriteTitleRow(context, msg::kCsvTestCaseListFormName, writer);
    WriteSubjectRows(context, CountLogSubject(context.CountLog(), context.Request().sourcePath),
                     writer);
}

// Appends the form text of each id in the order the ids are listed, so the column order of the
// label row is the order of the ids passed.
void AppendTexts(std::initializer_list<int> ids, CsvRow& row) {
    for (int id : ids) {
        row.push_back(FormText(id));
    }
}

// Coverage, total and executed, then inserted and deleted in sequence-number mode.
void AppendListFigures(const CoverageFigures& figures, bool sequenceMode, CsvRow& row) {
    row.push_back(FormatCoverage(figures.total, figures.executed));
    row.push_back(NumberField(figures.total));
    row.push_back(NumberField(figures.executed));
    if (sequenceMode) {
        row.push_back(NumberField(figures.inserted));
        row.push_back(NumberField(figures.deleted));
    }
}

// These labels must line up column for column with TestCaseRow: the name, then three groups of
// coverage, total and executed, then the first and last date and time. In sequence-number mode
// each group also gets inserted and deleted, giving 1 + 3×5 + 4 = 20 columns; otherwise a row has
// 1 + 3×3 + 4 = 14.
CsvRow LabelRow(bool sequenceMode) {
    CsvRow labels;
    AppendTexts({msg::kCsvTestCaseNameLabel, msg::kCsvCoverageLabel, msg::kCsvTotalLabel,
                 msg::kCsvExecutedLabel},
                labels);
    // These two columns are added only in sequence-number mode, matching the extra figures that
    // AppendListFigures writes in that mode.
    if (sequenceMode) {
        AppendTexts({msg::kCsvInsertedLabel, msg::kCsvDeletedLabel}, labels);
    }
    AppendTexts({msg::kCsvCopyCoverageLabel, msg::kCsvCopyTotalLabel, msg::kCsvCopyExecutedLabel},
                labels);
    if (sequenceMode) {
        AppendTexts({msg::kCsvCopyInsertedLabel, msg::kCsvCopyDeletedLabel}, labels);
    }
    AppendTexts({msg::kCsvAllCoverageLabel, msg::kCsvAllTotalLabel, msg::kCsvAllExecutedLabel},
                labels);
    if (sequenceMode) {
        AppendTexts({msg::kCsvAllInsertedLabel, msg::kCsvAllDeletedLabel}, labels);
    }
    AppendTexts({msg::kCsvFirstDateLabel, msg::kCsvFirstTimeLabel, msg::kCsvLastDateLabel,
                 msg::kCsvLastTimeLabel},
                labels);
    return labels;
}

// The three groups are the test case's own figures, its COPY figures and its all-instruction
// figures, in the same order as the labels. The dates pass through DisplayDate, while the times
// are written as stored.
CsvRow TestCaseRow(const CsvFormContext& context, const ProgramCoverage& coverage,
                   bool sequenceMode) {
    const CQVRNXTestCaseInf& testCase = coverage.TestCase();
    CsvRow row{testCase.GetTestCaseName()};
    AppendListFigures(coverage.Figures(), sequenceMode, row);
    AppendListFigures(coverage.CopyFigures(), sequenceMode, row);
    AppendListFigures(coverage.AllInstructionFigures(), sequenceMode, row);
    row.insert(row.end(), {context.DisplayDate(testCase.GetFirstDate()), testCase.GetFirstTime(),
                           context.DisplayDate(testCase.GetLastDate()), testCase.GetLastTime()});
    return row;
}

}  // namespace

bool WriteTestCaseList(const CsvFormContext& context, CsvRowWriter& writer) {
    // The source is analysed once, before the loop, and every test case's coverage request reuses
    // it through analysedSource.
    const std::unique_ptr<CQVRNXAnalyzeCobol> source =
        AnalyzeSourceFile(context.Source(), context.GetReporter(), context.GetProgress(),
                          msg::kCsvProgressReadingSource);
    // The source is analysed before the work file is opened; if the analysis fails, OpenWorkFile
    // is never called and no row is written.
    if (!source || !context.OpenWorkFile(writer)) {
        return false;
    }
    const CQVRNXProgramInf& countLog = context.CountLog();
    // Sequence-number mode is on when the COUNTLOG's accumulation mode maps to
    // AccumulationMode::Number. It fixes the column count of the label row and of every test-case
    // row.
    const bool sequenceMode =
        SourceLineUpModeOf(countLog.GetAccumulationMode()) == AccumulationMode::Number;
    WriteHeader(context, writer);
    writer.WriteEmptyRow();
    writer.WriteRow(LabelRow(sequenceMode));
    for (const auto& testCase : countLog.GetTestCases()) {
        // The list is the model of each test case in turn, over the source read once.
        CoverageRequest request = context.Coverage(TestCaseChoice::Stored(*testCase));
        request.analysedSource = source.get();
        request.progressTexts = {};
        const std::unique_ptr<ProgramCoverage> coverage =
            BuildProgramCoverage(request, context.GetReporter());
        // If one test case fails, the method returns false at once, before Close is reached, and
        // the rows already written are left in place.
        if (!coverage) {
            return false;
        }
        writer.WriteRow(TestCaseRow(context, *coverage, sequenceMode));
    }
    // Close is reached only after every test case of the COUNTLOG has written its row.
    writer.Close();
    return true;
}

}  // namespace qvrnx
