// FormSource.cpp - the analysed COBOL source of a CSV form.
#include "core/csv/FormSource.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {

// The analyser gets the request's work folder, encoding and working-copy failure setting before
// AnalyzeSource runs; only a return of 0 counts as success.
bool AnalyzeFormSource(const CsvFormContext& context, CQVRNXAnalyzeCobol& analysis) {
    const CsvFormRequest& request = context.Request();
    context.ShowProgress(msg::kCsvProgressReadingSource);
    analysis.SetWorkFolder(request.workFolder);
    analysis.SetSourceEncoding(request.sourceEncoding);
    analysis.SetReportsWorkingCopyFailure(request.reportsWorkingCopyFailure);
    return analysis.AnalyzeSource(request.sourcePath) == 0;
}

bool AttachFormRunCounts(const CsvFormContext& context, const CQVRNXTestCaseInf& testCase,
                         CQVRNXAnalyzeCobol& analysis) {
    // Only the result kAttached counts as success; any other result gives false.
    return analysis.AttachRunCounts(testCase, context.Mode()) == CQVRNXAnalyzeCobol::kAttached;
}

// -1 marks "no run count" on every line of every analysed program, clearing counts left by an
// earlier attach.
void ResetRunCounts(CQVRNXAnalyzeCobol& analysis) {
    for (const auto& program : analysis.GetPrograms()) {
        for (const auto& line : program->GetLines()) {
            line->SetRunCount(-1);
        }
    }
}

}  // namespace qvrnx
