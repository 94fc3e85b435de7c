// CopySection.cpp - the COPY-phrase section and the all-instructions section.
#include "core/csv/CopySection.h"

#include "core/csv/FigureRows.h"
#include "core/csv/FormHeader.h"
#include "core/csv/FormSource.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {
namespace {

HeaderSubject CopySubject(const CsvFormContext& context, const CQVRNXTestCaseInfCopyWord& record) {
    const CQVRNXProgramInfCopyWord& copyLog = *context.Request().copyCountLog;
    HeaderSubject subject{copyLog.GetProgramName() + FormText(msg::kCopyPhraseSuffix),
                          true,
                          {},
                          AccumulationPeriod::Of(copyLog)};
    if (context.Request().formType == CsvFormType::Individual) {
        subject.testCaseName = context.Request().testCaseName;
        subject.period = AccumulationPeriod::Of(record);
    }
    return subject;
}

void WriteCopyLineRows(const CQVRNXTestCaseInfCopyWord& record, CsvRowWriter& writer) {
    writer.WriteRow({FormText(msg::kCsvNotExecutedMarkLabel), FormText(msg::kCsvLineNumbersLabel),
                     FormText(msg::kCsvSourceCodeLabel), FormText(msg::kCsvRunTimesLabel)});
    for (const auto& unit : record.GetProgramUnits()) {
        for (const auto& line : unit->GetLines()) {
            const int32_t runCount = line.GetRunCount();
            writer.WriteRow({runCount == 0 ? u"X" : u"", u"C" + line.GetLineKey(),
                             line.GetStatementText(), NumberField(runCount)});
        }
    }
}

void WriteCopyFigures(const CsvFormContext& context, const CoverageFigures& copy,
                      CsvRowWriter& writer) {
    WriteFigureRows(context,
                    {FormText(msg::kCsvTestCaseCountLabel), FormText(msg::kCsvCopyTotalLabel),
                     FormText(msg::kCsvCopyExecutedLabel), FormText(msg::kCsvCopyUnexecutedLabel),
                     FormText(msg::kCsvCopyCoverageLabel)},
                    msg::kCsvCopyInsertedLabel, msg::kCsvCopyDeletedLabel,
                    {NumberField(context.Request().copyCountLog->GetTestCaseCount())}, copy,
                    writer);
}

void WriteAllInstructionFigures(const CsvFormContext& context, const CoverageFigures& all,
                                CsvRowWriter& writer) {
    const CQVRNXProgramInfCopyWord& copyLog = *context.Request().copyCountLog;
    WriteFigureRows(context,
                    {copyLog.GetProgramName() + FormText(msg::kCsvAllInformationSuffix),
                     FormText(msg::kCsvAllTotalLabel), FormText(msg::kCsvAllExecutedLabel),
                     FormText(msg::kCsvAllUnexecutedLabel), FormText(msg::kCsvAllCoverageLabel)},
                    msg::kCsvAllInsertedLabel, msg::kCsvAllDeletedLabel, {u""}, all, writer);
}

}  // namespace

bool WriteCopySections(const CsvFormContext& context, const CoverageFigures& ordinary,
                       CsvRowWriter& writer) {
    const auto record = BuildFormRecord(context, *context.Request().copyCountLog);
    if (!record) {
        return false;
    }
    writer.WriteEmptyRow();
    WriteSubjectRows(context, CopySubject(context, *record), writer);
    writer.WriteEmptyRow();
    WriteCopyLineRows(*record, writer);
    writer.WriteEmptyRow();
    const CoverageFigures copy = CountCopyFigures(*record);
    WriteCopyFigures(context, copy, writer);
    writer.WriteEmptyRow();
    CoverageFigures all = ordinary;
    all += copy;
    WriteAllInstructionFigures(context, all, writer);
    return true;
}

}  // namespace qvrnx
