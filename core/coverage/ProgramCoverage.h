// ProgramCoverage.h - the coverage of one COUNTLOG program as every report and view shows it:
// the analysed COBOL programs with their lines, run counts and exclusions, the COPY-phrase
// lines, and the ordinary, COPY-phrase and all-instructions figures.
//
// BuildProgramCoverage (core/coverage/BuildProgramCoverage.h) makes one; the CSV forms, the
// exclusion file writer and the views only read it:
//
//     CoverageRequest request;
//     request.countLog = &countLog;
//     request.testCases = TestCaseChoice::Named(u"TEST0001");
//     request.source = {sourcePath, TextEncoding::Utf8, workFolder};
//     const auto coverage = BuildProgramCoverage(request, reporter);
//     if (!coverage) return;  // the reporter has been told why
//     for (const CoverageProgram& program : coverage->Programs())
//         for (const CoverageLine& line : program.lines)
//             Show(line.number, line.sourceText, line.runCount, line.IsUnexecuted());
//     Show(FormatCoverage(coverage->Figures().total, coverage->Figures().executed));
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/figures/CoverageFigures.h"
#include "core/model/ProgramInf.h"
#include "core/model/RecordModes.h"

namespace qvrnx {

// One physical line of an analysed COBOL program.
struct CoverageLine {
    // The number the COUNTLOG knows the line by: its sequence number in NUMBER mode, else its
    // line number. Exclusion files and the forms' "Line Numbers" column use it.
    int32_t number = 0;
    int32_t lineNumber = 0;      // the physical line in the source file, from 1
    int32_t sequenceNumber = 0;  // the number in columns 1 to 6; 0 when there is none
    std::u16string sourceText;   // the text from column 7 on, without the line end
    // How often the line's first statement ran; negative when the line holds no statement.
    int32_t runCount = -1;
    // The reason as the exclusion map shows it, when the exclusion file names the statement.
    std::optional<std::u16string> exclusionReason;

    bool HasStatement() const { return runCount >= 0; }
    bool IsExcluded() const { return exclusionReason.has_value(); }
    // A statement that never ran and is not excluded: what the forms mark "X".
    bool IsUnexecuted() const { return runCount == 0 && !IsExcluded(); }
};

// One analysed COBOL program: the outer program or one nested in it, in source order.
struct CoverageProgram {
    std::u16string name;  // its PROGRAM-ID
    // Every line from its PROCEDURE DIVISION header (the first) to its end.
    std::vector<CoverageLine> lines;
};

// One statement of the COPY-phrase companion: a line brought in by a COPY member.
struct CopyLine {
    std::u16string lineKey;  // "n-m", as the COUNT file numbered it
    std::u16string statementText;
    int32_t runCount = -1;  // negative: no count

    bool IsUnexecuted() const { return runCount == 0; }
};

class ProgramCoverage {
  public:
    // What a model holds; BuildProgramCoverage fills it.
    struct Parts {
        const CQVRNXProgramInf* countLog = nullptr;
        const CQVRNXProgramInfCopyWord* companion = nullptr;
        AccumulationMode mode = AccumulationMode::NoNumber;
        std::u16string sourcePath;
        bool exclusionInUse = false;
        // The test case whose counts are shown: owned when merged or copied, else the
        // COUNTLOG's own.
        std::unique_ptr<CQVRNXTestCaseInf> ownedTestCase;
        const CQVRNXTestCaseInf* testCase = nullptr;
        std::unique_ptr<CQVRNXTestCaseInfCopyWord> ownedCopyTestCase;
        const CQVRNXTestCaseInfCopyWord* copyTestCase = nullptr;
        std::vector<CoverageProgram> programs;
        std::vector<CopyLine> copyLines;
        CoverageFigures figures;
        CoverageFigures copyFigures;
    };

    explicit ProgramCoverage(Parts parts) : parts_(std::move(parts)) {}

    // The COUNTLOG program and its COPY-phrase companion (null without COPY phrases).
    const CQVRNXProgramInf& CountLog() const { return *parts_.countLog; }
    const CQVRNXProgramInfCopyWord* Companion() const { return parts_.companion; }
    // NUMBER: lines are known by their sequence numbers; NONUMBER: by their line numbers.
    AccumulationMode Mode() const { return parts_.mode; }
    const std::u16string& SourcePath() const { return parts_.sourcePath; }
    bool ExclusionInUse() const { return parts_.exclusionInUse; }

    // The test case whose run counts are shown: every test case added together, a copy of the
    // named one, or the stored one (see TestCaseChoice). Its name, dates and times, and its
    // inserted and deleted lines, belong to the figures.
    const CQVRNXTestCaseInf& TestCase() const { return *parts_.testCase; }
    // The companion's test case of the same choice; null without one.
    const CQVRNXTestCaseInfCopyWord* CopyTestCase() const { return parts_.copyTestCase; }

    const std::vector<CoverageProgram>& Programs() const { return parts_.programs; }
    const std::vector<CopyLine>& CopyLines() const { return parts_.copyLines; }

    // The statements of the source: a line with a run count that is not excluded counts;
    // inserted and deleted are the test case's.
    const CoverageFigures& Figures() const { return parts_.figures; }
    // The statements of the COPY-phrase test case; all 0 without one.
    const CoverageFigures& CopyFigures() const { return parts_.copyFigures; }
    // Both of the above, field by field.
    CoverageFigures AllInstructionFigures() const;

  private:
    Parts parts_;
};

}  // namespace qvrnx
