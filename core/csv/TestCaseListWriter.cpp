// TestCaseListWriter.cpp - the test-case list.
#include "core/csv/TestCaseListWriter.h"

#include <initializer_list>

#include "core/csv/FormHeader.h"
#include "core/csv/FormSource.h"
#include "core/figures/CoverageFigures.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {
namespace {

void WriteHeader(const CsvFormContext& context, CsvRowWriter& writer) {
    const CQVRNXProgramInf& countLog = context.CountLog();
    WriteTitleRow(context, msg::kCsvTestCaseListFormName, writer);
    WriteSubjectRows(
        context, {countLog.GetProgramName(), false, {}, AccumulationPeriod::Of(countLog)}, writer);
}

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

CsvRow LabelRow(bool sequenceMode) {
    CsvRow labels;
    AppendTexts({msg::kCsvTestCaseNameLabel, msg::kCsvCoverageLabel, msg::kCsvTotalLabel,
                 msg::kCsvExecutedLabel},
                labels);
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

// The figures of the COPY test case of the same name; all 0 when there is none.
CoverageFigures CopyFiguresOf(const CsvFormContext& context, const CQVRNXTestCaseInf& testCase) {
    const CQVRNXProgramInfCopyWord* copyLog = context.Request().copyCountLog;
    const CQVRNXTestCaseInfCopyWord* copy =
        copyLog != nullptr ? copyLog->FindTestCase(testCase.GetTestCaseName()) : nullptr;
    return copy != nullptr ? CountCopyFigures(*copy) : CoverageFigures{};
}

CsvRow TestCaseRow(const CsvFormContext& context, const CQVRNXAnalyzeCobol& analysis,
                   const CQVRNXTestCaseInf& testCase) {
    const bool sequenceMode = context.InSequenceMode();
    CoverageFigures ordinary =
        CountSourceFigures(analysis, context.Mode(), context.Request().exclusions);
    ordinary.inserted = testCase.GetInsertedLines();
    ordinary.deleted = testCase.GetDeletedLines();
    const CoverageFigures copy = CopyFiguresOf(context, testCase);
    CoverageFigures all = ordinary;
    all += copy;

    CsvRow row{testCase.GetTestCaseName()};
    AppendListFigures(ordinary, sequenceMode, row);
    AppendListFigures(copy, sequenceMode, row);
    AppendListFigures(all, sequenceMode, row);
    row.insert(row.end(), {context.DisplayDate(testCase.GetFirstDate()), testCase.GetFirstTime(),
                           context.DisplayDate(testCase.GetLastDate()), testCase.GetLastTime()});
    return row;
}

}  // namespace

bool WriteTestCaseList(const CsvFormContext& context, CsvRowWriter& writer) {
    CQVRNXAnalyzeCobol analysis(context.GetReporter());
    if (!AnalyzeFormSource(context, analysis) || !context.OpenWorkFile(writer)) {
        return false;
    }
    WriteHeader(context, writer);
    writer.WriteEmptyRow();
    writer.WriteRow(LabelRow(context.InSequenceMode()));
    for (const auto& testCase : context.CountLog().GetTestCases()) {
        // A line that this test case does not carry must not keep the previous one's count.
        ResetRunCounts(analysis);
        if (!AttachFormRunCounts(context, *testCase, analysis)) {
            return false;
        }
        writer.WriteRow(TestCaseRow(context, analysis, *testCase));
    }
    writer.Close();
    return true;
}

}  // namespace qvrnx
