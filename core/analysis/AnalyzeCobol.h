// AnalyzeCobol.h - CQVRNXAnalyzeCobol: splits a COBOL source into its programs and lines it up
// with the run counts of one COUNTLOG test case.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "core/analysis/CobolProgramInf.h"
#include "core/base/Reporter.h"
#include "core/model/RecordModes.h"
#include "core/model/TestCaseInf.h"
#include "core/text/TextEncoding.h"

namespace qvrnx {

// What AnalyzeSource reports when the working copy of a source cannot be made, after the
// converter has reported why: also 10066 with the source path, or nothing more. Each front end
// hands over the policy it shows its users.
enum class WorkingCopyFailureReport { AlsoSourceReadError, ConverterMessageOnly };

class CQVRNXAnalyzeCobol {
  public:
    using Programs = std::list<std::unique_ptr<CQVRNXCobolProgramInf>>;

    // Results of AttachRunCounts.
    static constexpr int kAttached = 0;
    static constexpr int kProgramCountDiffers = 1;
    static constexpr int kProgramNameDiffers = 2;
    static constexpr int kProcedureDivisionDiffers = 3;

    explicit CQVRNXAnalyzeCobol(Reporter& reporter);

    // Reads the source and builds its programs: 0, or -1 after the failure was reported.
    int AnalyzeSource(std::u16string_view sourcePath);

    // Copies the run counts of `testCase` onto the analysed lines: by sequence number when the
    // COUNTLOG is in NUMBER mode, else by line number. Returns kAttached or the reason it could
    // not, after reporting 10034, 10035 or 10036.
    int AttachRunCounts(const CQVRNXTestCaseInf& testCase, AccumulationMode mode);

    // Deletes every analysed program.
    void RemoveAllPrograms() { programs_.clear(); }
    Programs& GetPrograms() { return programs_; }
    const Programs& GetPrograms() const { return programs_; }

    void SetWorkFolder(std::u16string_view folder) { workFolder_ = folder; }
    void SetSourceEncoding(TextEncoding encoding) { sourceEncoding_ = encoding; }
    void SetWorkingCopyFailureReport(WorkingCopyFailureReport report) {
        workingCopyFailureReport_ = report;
    }

  private:
    // Builds the programs from the working copy `workPath` of `sourcePath`.
    int ScanWorkingCopy(std::u16string_view sourcePath, const std::u16string& workPath);
    // Checks one analysed program against one COUNTLOG unit and copies the unit's run counts
    // onto its lines: kAttached, or the reason it could not, after reporting it.
    int AttachUnit(CQVRNXCobolProgramInf& program, const CQVRNXInSideProgramInf& unit,
                   AccumulationMode mode);

    Reporter& reporter_;
    Programs programs_;
    std::u16string workFolder_;
    TextEncoding sourceEncoding_ = TextEncoding::ShiftJis;
    WorkingCopyFailureReport workingCopyFailureReport_ =
        WorkingCopyFailureReport::AlsoSourceReadError;
};

}  // namespace qvrnx
