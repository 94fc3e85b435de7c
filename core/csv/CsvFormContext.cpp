// CsvFormContext.cpp - what every part of a CSV form needs.
#include "core/csv/CsvFormContext.h"

#include <utility>

#include "core/base/CoreErrors.h"
#include "core/base/DecimalText.h"
#include "core/base/Unicode.h"
#include "core/csv/DateFormats.h"
#include "core/messages/ExceptionMsg.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"
#include "core/platform/Language.h"

namespace qvrnx {

// The languages and the creation time are resolved once here, from the request or else from the
// platform, so every date and stamp in one form agrees. request_ keeps a reference, so the request
// must outlive the context.
CsvFormContext::CsvFormContext(const CsvFormRequest& request, Reporter& reporter,
                               Progress* progress, std::u16string workPath)
    : request_(request),
      reporter_(reporter),
      progress_(progress),
      uiLanguage_(request.uiLanguage.value_or(platform::UiLanguage())),
      userLanguage_(request.userLanguage.value_or(platform::UserDefaultLanguage())),
      creationTime_(request.creationTime.value_or(platform::CurrentLocalTime())),
      workPath_(std::move(workPath)) {}

// Each call builds a fresh CoverageRequest, and testCases is moved into it rather than copied.
CoverageRequest CsvFormContext::Coverage(TestCaseChoice testCases) const {
    CoverageRequest coverage;
    coverage.countLog = request_.countLog;
    coverage.companion = request_.copyCountLog;
    coverage.testCases = std::move(testCases);
    coverage.source = Source();
    coverage.exclusions = request_.exclusions;
    // These are the forms' own progress texts for merging, reading the source and attaching
    // counts, handed to the coverage builder.
    coverage.progressTexts = {msg::kCsvProgressMerging, msg::kCsvProgressReadingSource,
                              msg::kCsvProgressAttachingCounts};
    return coverage;
}

SourceFile CsvFormContext::Source() const {
    return {request_.sourcePath, request_.sourceEncoding, request_.workFolder,
            request_.sourceCopyFailure};
}

// The progress text is optional; when set, it is shown before the open is tried.
bool CsvFormContext::OpenWorkFile(CsvRowWriter& writer) const {
    if (progress_ != nullptr) {
        progress_->SetProgressText(msg::kCsvProgressWriting);
    }
    // Open returns 0 or an error number; the number is turned into the cause text of the report.
    const int error = writer.Open(workPath_);
    if (error == 0) {
        return true;
    }
    reporter_.Report(msg::kCsvOpenError, workPath_, FileCauseText(error));
    return false;
}

std::u16string CsvFormContext::DisplayDate(std::u16string_view stored) const {
    return FormatDisplayDate(stored, uiLanguage_, userLanguage_);
}

std::u16string CsvFormContext::CreationTimeField() const {
    // The label id comes from the request's labels, so a caller whose catalogue numbers it
    // differently still gets the right text. No separator is added between the label and the
    // stamp.
    return FormText(request_.labels.creationTimeLabel) +
           FormatCreationTime(creationTime_, uiLanguage_, userLanguage_);
}

std::u16string FormText(int id) {
    return Catalogue().Text(id);
}

// Example: -5 gives "-5" and 0 gives "0".
std::u16string NumberField(int32_t number) {
    return DecimalText(number);
}

}  // namespace qvrnx
