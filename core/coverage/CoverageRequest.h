// CoverageRequest.h - what a coverage model is built from: the COUNTLOG and its COPY-phrase
// companion, which test cases, the COBOL source, the exclusion map and the progress texts.
#pragma once

#include <string>

#include "core/analysis/AnalyzeCobol.h"
#include "core/figures/ExclusionMap.h"
#include "core/model/ProgramInf.h"
#include "core/text/TextEncoding.h"

namespace qvrnx {

// Which run counts a model shows.
class TestCaseChoice {
  public:
    enum class Kind { All, Named, Stored };

    // Every test case of the COUNTLOG added together (the cumulative form). Fails when the
    // COUNTLOG has no test case (10033) or its test cases cannot be added (10028 to 10032).
    static TestCaseChoice All() { return TestCaseChoice(Kind::All, {}, nullptr); }

    // A copy of the test case of this name, compared exactly (the individual form). Fails with
    // 10033 when the COUNTLOG, or its companion, has no test case of this name, and with 10009
    // to 10011 when it cannot be copied.
    static TestCaseChoice Named(std::u16string name) {
        return TestCaseChoice(Kind::Named, std::move(name), nullptr);
    }

    // One test case of the COUNTLOG as it is stored, without a copy (a row of the test-case
    // list). The companion's test case of the same name gives the COPY-phrase lines; without
    // one there are none and the COPY figures are 0.
    static TestCaseChoice Stored(const CQVRNXTestCaseInf& testCase) {
        return TestCaseChoice(Kind::Stored, testCase.GetTestCaseName(), &testCase);
    }

    Kind GetKind() const { return kind_; }
    // The test case's name (Named and Stored).
    const std::u16string& Name() const { return name_; }
    // The test case itself (Stored only).
    const CQVRNXTestCaseInf* StoredTestCase() const { return stored_; }

  private:
    TestCaseChoice(Kind kind, std::u16string name, const CQVRNXTestCaseInf* stored)
        : kind_(kind), name_(std::move(name)), stored_(stored) {}

    Kind kind_;
    std::u16string name_;
    const CQVRNXTestCaseInf* stored_;
};

// The COBOL source whose lines a model shows, and how it is read.
struct SourceFile {
    std::u16string path;
    TextEncoding encoding = TextEncoding::ShiftJis;
    // Where the UTF-16 working copy of the source is made.
    std::u16string workFolder;
    // The calling front end's policy for a working copy that cannot be made.
    WorkingCopyFailureReport workingCopyFailure = WorkingCopyFailureReport::AlsoSourceReadError;
};

// The catalogue texts shown as progress when a build reaches each step; 0 shows nothing. The
// caller chooses them, since its window names the steps in its own words.
struct CoverageProgressTexts {
    int merging = 0;          // before the test cases are added together (TestCaseChoice::All)
    int readingSource = 0;    // before the source is read
    int attachingCounts = 0;  // before the run counts are lined up with the source lines
};

struct CoverageRequest {
    // The COUNTLOG program (required) and its COPY-phrase companion (null: no COPY phrases).
    // The model refers to both; they must outlive it.
    const CQVRNXProgramInf* countLog = nullptr;
    const CQVRNXProgramInfCopyWord* companion = nullptr;
    TestCaseChoice testCases = TestCaseChoice::All();
    SourceFile source;
    // A source analysed once for several models (the test-case list builds one per test case):
    // it is not read again, and its run counts are overwritten by each build. Null: the build
    // reads `source` itself.
    CQVRNXAnalyzeCobol* analysedSource = nullptr;
    // The loaded exclusion file; null when none is in use.
    const ExclusionMap* exclusions = nullptr;
    CoverageProgressTexts progressTexts;
};

}  // namespace qvrnx
