// CreateCsvFile.h - CQVRNXCreateCSVFile, the writer of the CSV forms: the cumulative form, the
// individual form and the test-case list of one COUNTLOG program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/analysis/AnalyzeCobol.h"
#include "core/base/Progress.h"
#include "core/base/Reporter.h"
#include "core/figures/ExclusionMap.h"
#include "core/messages/ReportTextIds.h"
#include "core/model/ProgramInf.h"
#include "core/platform/Clock.h"
#include "core/text/TextEncoding.h"

namespace qvrnx {

enum class CsvFormType : int { Cumulative = 0, Individual = 1, TestCaseList = 2 };

// Catalogue ids of the few form texts that message libraries number their own way; the caller
// hands over those of its library. The defaults are the numbers of catalogue/form_texts.txt.
struct CsvLabelIds {
    int creationTimeLabel = msg::kCsvCreationTimeLabel;  // "Date and time created:"
    int noneValue = msg::kCsvNoneValue;                  // "None" (no exclusion file)
};

struct CsvFormRequest {
    CsvFormType formType = CsvFormType::Cumulative;
    std::u16string testCaseName;  // the chosen test case (individual form)
    const CQVRNXProgramInf* countLog = nullptr;
    // The COPY-phrase companion; when set, the cumulative and individual forms get the COPY and
    // all-instructions sections and the test-case list its COPY figures.
    const CQVRNXProgramInfCopyWord* copyCountLog = nullptr;
    std::u16string csvPath;     // the final file
    std::u16string sourcePath;  // the COBOL source
    std::u16string workFolder;
    TextEncoding sourceEncoding = TextEncoding::ShiftJis;
    TextEncoding csvEncoding = TextEncoding::ShiftJis;  // UTF-8 files start with a signature
    // Loaded exclusion map; when set, exclusion is in use.
    const ExclusionMap* exclusions = nullptr;
    std::u16string exclusionPath;
    CsvLabelIds labels;
    // What to report when the source's working copy cannot be made.
    WorkingCopyFailureReport sourceCopyFailure = WorkingCopyFailureReport::AlsoSourceReadError;
    // The languages that choose the date formats (the user's when not set).
    std::optional<int> uiLanguage;
    std::optional<int> userLanguage;
    // The creation time stamp (the clock when not set).
    std::optional<platform::LocalTime> creationTime;
};

class CQVRNXCreateCSVFile {
  public:
    explicit CQVRNXCreateCSVFile(Reporter& reporter, Progress* progress = nullptr);

    // Writes the form: 0 (the caller shows 20313 with the CSV path), or -1 after the failing
    // step's message and 10024; when no working file can be made, -1 after that message
    // alone. The earlier file at the CSV path is replaced only by a complete new one, and no
    // working file is left in the work folder.
    int Run(const CsvFormRequest& request);

  private:
    Reporter& reporter_;
    Progress* progress_;
};

// The field in double quotes with every double quote inside it doubled.
std::u16string QuoteCsvField(std::u16string_view text);

}  // namespace qvrnx
