// CsvFormContext.h - what every part of a CSV form needs: the request, where messages and
// progress texts go, and the languages and time stamp fixed for the run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Progress.h"
#include "core/base/Reporter.h"
#include "core/csv/CreateCsvFile.h"
#include "core/csv/CsvRowWriter.h"
#include "core/model/RecordModes.h"
#include "core/platform/Clock.h"

namespace qvrnx {

class CsvFormContext {
  public:
    CsvFormContext(const CsvFormRequest& request, Reporter& reporter, Progress* progress,
                   std::u16string workPath);

    const CsvFormRequest& Request() const { return request_; }
    Reporter& GetReporter() const { return reporter_; }
    const CQVRNXProgramInf& CountLog() const { return *request_.countLog; }

    // NUMBER when the COUNTLOG's lines carry sequence numbers, NONUMBER for line numbers.
    AccumulationMode Mode() const;
    bool InSequenceMode() const { return Mode() == AccumulationMode::Number; }
    bool ExclusionInUse() const { return request_.exclusions != nullptr; }

    // Shows the catalogue text `messageId` in the status line, when there is one.
    void ShowProgress(int messageId) const;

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
