// CsvFormContext.h - what every part of a CSV form needs: the request, where messages and
// progress texts go, the languages and time stamp fixed for the run, and the coverage request
// the form's model is built from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Progress.h"
#include "core/base/Reporter.h"
#include "core/coverage/CoverageRequest.h"
#include "core/csv/CreateCsvFile.h"
#include "core/csv/CsvRowWriter.h"
#include "core/platform/Clock.h"

namespace qvrnx {

class CsvFormContext {
  public:
    CsvFormContext(const CsvFormRequest& request, Reporter& reporter, Progress* progress,
                   std::u16string workPath);

    const CsvFormRequest& Request() const { return request_; }
    Reporter& GetReporter() const { return reporter_; }
    const CQVRNXProgramInf& CountLog() const { return *request_.countLog; }

    Progress* GetProgress() const { return progress_; }

    // The model of the form's test cases: the request's COUNTLOG, companion, source and
    // exclusions, with the forms' progress texts.
    CoverageRequest Coverage(TestCaseChoice testCases) const;
    // The source as the request names it.
    SourceFile Source() const;

    // Opens the working file for the rows (progress 20311): true, or false after reporting
    // 10020 with the working file's path and the cause text.
    bool OpenWorkFile(CsvRowWriter& writer) const;

    // A stored date as the languages of the run show it.
    std::u16string DisplayDate(std::u16string_view stored) const;
    // "Date and time created:" (in the numbering of the running program's catalogue) followed
    // directly by the time stamp.
    std::u16string CreationTimeField() const;

  private:
    const CsvFormRequest& request_;
    Reporter& reporter_;
    Progress* progress_;
    int uiLanguage_;
    int userLanguage_;
    platform::LocalTime creationTime_;
    std::u16string workPath_;
};

// The catalogue text `id` of the running program.
std::u16string FormText(int id);

// A number as "%d".
std::u16string NumberField(int32_t number);

}  // namespace qvrnx
