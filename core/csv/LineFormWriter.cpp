// LineFormWriter.cpp - the cumulative and the individual form.
#include "core/csv/LineFormWriter.h"

#include <string>

#include "core/csv/CopySection.h"
#include "core/csv/FigureRows.h"
#include "core/csv/FormHeader.h"
#include "core/csv/FormSource.h"
#include "core/figures/CoverageFigures.h"
#include "core/figures/ExclusionMap.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {
namespace {

bool IsIndividual(const CsvFormContext& context) {
    return context.Request().formType == CsvFormType::Individual;
}

void WriteHeader(const CsvFormContext& context, const CQVRNXTestCaseInf& record,
                 CsvRowWriter& writer) {
    const CQVRNXProgramInf& countLog = context.CountLog();
    HeaderSubject subject{countLog.GetProgramName(), false, {}, AccumulationPeriod::Of(countLog)};
    int formNameId = msg::kCsvCumulativeFormName;
    if (IsIndividual(context)) {
        formNameId = msg::kCsvIndividualFormName;
        subject.withTestCaseName = true;
        subject.testCaseName = context.Request().testCaseName;
        subject.period = AccumulationPeriod::Of(record);
    }
    WriteTitleRow(context, formNameId, writer);
    WriteSubjectRows(context, subject, writer);
}

void WriteColumnRow(const CsvFormContext& context, CsvRowWriter& writer) {
    CsvRow labels{FormText(msg::kCsvNotExecutedMarkLabel), FormText(msg::kCsvLineNumbersLabel),
                  FormText(msg::kCsvSourceCodeLabel)};
    if (context.ExclusionInUse()) {
        labels.push_back(FormText(msg::kCsvExclusionReasonLabel));
    }
    labels.push_back(FormText(msg::kCsvRunTimesLabel));
    writer.WriteRow(labels);
}

// The exclusion reason of the statement, or null when it is not excluded.
const std::u16string* ExclusionReason(const CsvFormContext& context, int32_t number,
                                      const std::u16string& programName) {
    if (!context.ExclusionInUse()) {
        return nullptr;
    }
    const ExclusionMap& exclusions = *context.Request().exclusions;
    const auto found = exclusions.find(StatementKey(number, programName));
    return found == exclusions.end() ? nullptr : &found->second;
}

CsvRow LineRow(const CsvFormContext& context, const std::u16string& programName,
               const CQVRNXCobolLineInf& line, const std::u16string& sourceText) {
    const int32_t number =
        context.InSequenceMode() ? line.GetSequenceNumber() : line.GetLineNumber();
    const std::u16string* reason = ExclusionReason(context, number, programName);
    const int32_t runCount = line.GetRunCount();
    CsvRow row{runCount == 0 && reason == nullptr ? u"X" : u"", NumberField(number), sourceText};
    if (context.ExclusionInUse()) {
        row.push_back(reason != nullptr ? *reason : u"");
    }
    row.push_back(runCount >= 0 ? NumberField(runCount) : u"");
    return row;
}

// The PROCEDURE DIVISION header, the first recorded line of each program, is written as a
// line row whose source field names the program.
void WriteProgramRows(const CsvFormContext& context, const CQVRNXCobolProgramInf& program,
                      CsvRowWriter& writer) {
    const std::u16string& name = program.GetProgramName();
    bool isHeader = true;
    for (const auto& line : program.GetLines()) {
        writer.WriteRow(LineRow(context, name, *line,
                                isHeader ? u"PROCEDURE DIVISION " + name : line->GetSourceText()));
        isHeader = false;
    }
}

void WriteSummary(const CsvFormContext& context, const CoverageFigures& figures,
                  CsvRowWriter& writer) {
    WriteFigureRows(context,
                    {FormText(msg::kCsvTestCaseCountLabel), FormText(msg::kCsvTotalLabel),
                     FormText(msg::kCsvExecutedLabel), FormText(msg::kCsvUnexecutedLabel),
                     FormText(msg::kCsvCoverageLabel)},
                    msg::kCsvInsertedLabel, msg::kCsvDeletedLabel,
                    {NumberField(context.CountLog().GetTestCaseCount())}, figures, writer);
}

CoverageFigures OrdinaryFigures(const CsvFormContext& context, const CQVRNXAnalyzeCobol& analysis,
                                const CQVRNXTestCaseInf& record) {
    CoverageFigures figures =
        CountSourceFigures(analysis, context.Mode(), context.Request().exclusions);
    figures.inserted = record.GetInsertedLines();
    figures.deleted = record.GetDeletedLines();
    return figures;
}

std::unique_ptr<CQVRNXTestCaseInf> BuildRecord(const CsvFormContext& context) {
    if (!IsIndividual(context)) {
        context.ShowProgress(msg::kCsvProgressMerging);
    }
    return BuildFormRecord(context, context.CountLog());
}

bool ReadSourceWithCounts(const CsvFormContext& context, const CQVRNXTestCaseInf& record,
                          CQVRNXAnalyzeCobol& analysis) {
    if (!AnalyzeFormSource(context, analysis)) {
        return false;
    }
    context.ShowProgress(msg::kCsvProgressAttachingCounts);
    return AttachFormRunCounts(context, record, analysis);
}

}  // namespace

bool WriteLineForm(const CsvFormContext& context, CsvRowWriter& writer) {
    const std::unique_ptr<CQVRNXTestCaseInf> record = BuildRecord(context);
    if (!record) {
        return false;
    }
    CQVRNXAnalyzeCobol analysis(context.GetReporter());
    if (!ReadSourceWithCounts(context, *record, analysis) || !context.OpenWorkFile(writer)) {
        return false;
    }
    WriteHeader(context, *record, writer);
    writer.WriteEmptyRow();
    WriteColumnRow(context, writer);
    for (const auto& program : analysis.GetPrograms()) {
        WriteProgramRows(context, *program, writer);
    }
    writer.WriteEmptyRow();
    const CoverageFigures figures = OrdinaryFigures(context, analysis, *record);
    WriteSummary(context, figures, writer);
    if (context.Request().copyCountLog != nullptr && !WriteCopySections(context, figures, writer)) {
        return false;
    }
    writer.Close();
    return true;
}

}  // namespace qvrnx
