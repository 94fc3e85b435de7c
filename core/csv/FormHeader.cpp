// FormHeader.cpp - the header rows that open every CSV form and its COPY section.
#include "core/csv/FormHeader.h"

#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {
namespace {

// COUNTLOGs of VexaCOBOL projects name a project file where others name a COBOL source.
constexpr int32_t kVexaCobolProject = 1;

}  // namespace

// Fields follow HeaderSubject's member order: no test-case name, the COUNTLOG's whole period, and
// isProjectFile when the format word equals kVexaCobolProject. An individual form overrides the
// test-case fields and the period afterwards.
HeaderSubject CountLogSubject(const CQVRNXProgramInf& countLog, std::u16string sourcePath) {
    return {countLog.GetProgramName(),
            false,
            {},
            AccumulationPeriod::Of(countLog),
            std::move(sourcePath),
            countLog.GetFormatWord() == kVexaCobolProject};
}

void WriteTitleRow(const CsvFormContext& context, int formNameId, CsvRowWriter& writer) {
    // The row has three fields, and the creation label and stamp share the third.
    writer.WriteRow(
        {FormText(msg::kCsvProductName), FormText(formNameId), context.CreationTimeField()});
}

void WriteSubjectRows(const CsvFormContext& context, const HeaderSubject& subject,
                      CsvRowWriter& writer) {
    // Labels and values are built in parallel, so each value sits under its label. The test-case
    // column appears only when withTestCaseName is set.
    CsvRow labels{FormText(msg::kCsvProgramNameLabel)};
    CsvRow values{subject.programName};
    if (subject.withTestCaseName) {
        labels.push_back(FormText(msg::kCsvTestCaseNameLabel));
        values.push_back(subject.testCaseName);
    }
    // The last label switches between the project-file and the source-file wording, while the
    // value under it is sourcePath either way.
    labels.insert(
        labels.end(),
        {FormText(msg::kCsvFirstDateLabel), FormText(msg::kCsvFirstTimeLabel),
         FormText(msg::kCsvLastDateLabel), FormText(msg::kCsvLastTimeLabel),
         FormText(subject.isProjectFile ? msg::kCsvProjectFileLabel : msg::kCsvSourceFileLabel)});
    // Dates pass through DisplayDate, which returns empty for stored dates shorter than 10
    // characters; times are written as stored.
    values.insert(values.end(),
                  {context.DisplayDate(subject.period.firstDate), subject.period.firstTime,
                   context.DisplayDate(subject.period.lastDate), subject.period.lastTime,
                   subject.sourcePath});
    writer.WriteRow(labels);
    writer.WriteRow(values);
}

}  // namespace qvrnx
