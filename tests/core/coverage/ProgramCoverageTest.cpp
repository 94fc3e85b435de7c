// ProgramCoverageTest.cpp - the coverage model of a small COUNTLOG over a real source: its lines,
// run counts, exclusions, COPY-phrase lines and figures for every test case choice, and the
// failures and progress texts of a build.
#include "core/coverage/BuildProgramCoverage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/messages/MessageIds.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestCaseRecords.h"

namespace qvrnx {
namespace {

using testsupport::RecordingProgress;
using testsupport::RecordingReporter;
using testsupport::ScratchFolder;

// PAYMENT.cbl: PAYMENT's PROCEDURE DIVISION at line 3 (sequence 300) with statements on lines 4,
// 6 and 7, a comment on line 5; CHECK's at line 10 (sequence 1000) with statements on 11 and 12.
const std::u16string kSource = Utf8ToUtf16(QVRNX_TEST_FIXTURES "/PAYMENT.cbl");

struct Counts {
    int32_t payment[3];  // the statements of PAYMENT, in order
    int32_t check[2];    // the statements of CHECK
};

// A test case numbered by line (NONUMBER) or by sequence number (NUMBER). A count below -9
// leaves its line out.
std::unique_ptr<CQVRNXTestCaseInf> TestCase(const std::u16string& name, AccumulationMode mode,
                                            const Counts& counts) {
    const bool number = mode == AccumulationMode::Number;
    testsupport::Unit payment{u"PAYMENT", number ? 300 : 3, {}};
    const int32_t paymentLines[] = {4, 6, 7};
    for (int i = 0; i < 3; ++i) {
        if (counts.payment[i] > -10) {
            payment.lines.push_back({paymentLines[i] * (number ? 100 : 1), counts.payment[i]});
        }
    }
    testsupport::Unit check{u"CHECK", number ? 1000 : 10, {}};
    const int32_t checkLines[] = {11, 12};
    for (int i = 0; i < 2; ++i) {
        check.lines.push_back({checkLines[i] * (number ? 100 : 1), counts.check[i]});
    }
    // The name's second character completes the date strings, so T1 and T2 get different first and
    // last dates.
    testsupport::TestCaseFields fields{name, u"2026/01/0" + name.substr(1), u"08:00:00",
                                       u"2026/02/0" + name.substr(1), u"17:00:00"};
    return testsupport::MakeTestCase(fields, {payment, check});
}

// T1 carries counts {2,0,1} for PAYMENT and {0,0} for CHECK; T2 carries {1,3,0} and {0,5}.
std::unique_ptr<CQVRNXProgramInf> CountLog(AccumulationMode mode) {
    auto countLog = CQVRNXProgramInf::Create();
    countLog->SetProgramName(u"PAYMENT");
    countLog->SetAccumulationMode(StoredWord(mode));
    countLog->AddTestCase(TestCase(u"T1", mode, {{2, 0, 1}, {0, 0}}));
    countLog->AddTestCase(mode == AccumulationMode::Number
                              ? TestCase(u"T2", mode, {{1, -10, 0}, {0, 5}})
                              : TestCase(u"T2", mode, {{1, 3, 0}, {0, 5}}));
    return countLog;
}

// Only the name is set; the dates and other fields stay as default-constructed.
testsupport::TestCaseFields NameOnly(const std::u16string& name) {
    testsupport::TestCaseFields fields;
    fields.name = name;
    return fields;
}

// The COPY PAYCPY phrase of PAYMENT; T2 only when `withT2`.
std::unique_ptr<CQVRNXProgramInfCopyWord> Companion(bool withT2) {
    auto companion = CQVRNXProgramInfCopyWord::Create();
    companion->SetProgramName(u"PAYMENT");
    companion->AddTestCase(testsupport::MakeTestCase(
        NameOnly(u"T1"),
        std::vector<testsupport::KeyUnit>{
            {u"PAYMENT", 3, {{u"5-1", u"MOVE 0 TO B", 1}, {u"5-2", u"ADD B TO A", 0}}}}));
    if (withT2) {
        companion->AddTestCase(testsupport::MakeTestCase(
            NameOnly(u"T2"),
            std::vector<testsupport::KeyUnit>{
                {u"PAYMENT", 3, {{u"5-1", u"MOVE 0 TO B", 0}, {u"5-2", u"ADD B TO A", 0}}}}));
    }
    return companion;
}

// Every line of the model: "PROGRAM number:count" with "X" for an unexecuted statement and
// "E(reason)" for an excluded one; then the COPY lines.
std::string Describe(const ProgramCoverage& coverage) {
    std::string text;
    for (const CoverageProgram& program : coverage.Programs()) {
        text += Utf16ToUtf8(program.name);
        for (const CoverageLine& line : program.lines) {
            text += " " + std::to_string(line.number) + ":" + std::to_string(line.runCount);
            if (line.IsUnexecuted()) {
                text += "X";
            }
            if (line.IsExcluded()) {
                text += "E(" + Utf16ToUtf8(*line.exclusionReason) + ")";
            }
        }
        text += " | ";
    }
    for (const CopyLine& line : coverage.CopyLines()) {
        text += "C" + Utf16ToUtf8(line.lineKey) + ":" + std::to_string(line.runCount) +
                (line.IsUnexecuted() ? "X " : " ");
    }
    return text;
}

// Prints total statements over executed ones, e.g. "5/4" for five statements of which four ran,
// then the inserted and deleted line counts.
std::string Describe(const CoverageFigures& figures) {
    return std::to_string(figures.total) + "/" + std::to_string(figures.executed) + " ins " +
           std::to_string(figures.inserted) + " del " + std::to_string(figures.deleted);
}

class ProgramCoverageTest : public ::testing::Test {
  protected:
    // The request points at the count log rather than holding a copy, so the log must outlive the
    // request. The source is read as UTF-8, with the scratch folder's path beside it.
    CoverageRequest Request(const CQVRNXProgramInf& countLog, TestCaseChoice choice) const {
        CoverageRequest request;
        request.countLog = &countLog;
        request.testCases = std::move(choice);
        request.source = {kSource, TextEncoding::Utf8, work_.Path16()};
        return request;
    }

    ScratchFolder work_{"coverage"};
    RecordingReporter reporter_;
};

// One row: the mode and choice to build with, whether to apply exclusions and the companion, and
// the expected text of the model lines and of each set of figures.
struct ModelCase {
    const char* title;
    AccumulationMode mode;
    const char* choice;  // "all", a test case name, or "stored T1" / "stored T2"
    bool exclusions;     // exclude CHECK's first statement
    bool companion;
    bool companionWithT2;
    std::string lines;
    std::string figures;
    std::string copyFigures;
    std::string allFigures;
};

void PrintTo(const ModelCase& c, std::ostream* out) {
    *out << c.title;
}

const ModelCase kModelCases[] = {
    {"every test case added up by line number", AccumulationMode::NoNumber, "all", false, false,
     false, "PAYMENT 3:-1 4:3 5:-1 6:3 7:1 8:-1 | CHECK 10:-1 11:0X 12:5 | ", "5/4 ins 0 del 0",
     "0/0 ins 0 del 0", "5/4 ins 0 del 0"},
    {"one test case by line number", AccumulationMode::NoNumber, "T1", false, false, false,
     "PAYMENT 3:-1 4:2 5:-1 6:0X 7:1 8:-1 | CHECK 10:-1 11:0X 12:0X | ", "5/2 ins 0 del 0",
     "0/0 ins 0 del 0", "5/2 ins 0 del 0"},
    {"an excluded statement counts nowhere", AccumulationMode::NoNumber, "T1", true, false, false,
     "PAYMENT 3:-1 4:2 5:-1 6:0X 7:1 8:-1 | CHECK 10:-1 11:0E(# unreachable) 12:0X | ",
     "4/2 ins 0 del 0", "0/0 ins 0 del 0", "4/2 ins 0 del 0"},
    {"sequence numbers: a line missing from the later test case is deleted",
     AccumulationMode::Number, "all", false, false, false,
     "PAYMENT 300:-1 400:3 500:-1 600:-1 700:1 800:-1 | CHECK 1000:-1 1100:0X 1200:5 | ",
     "4/3 ins 0 del 1", "0/0 ins 0 del 0", "4/3 ins 0 del 1"},
    {"the excluded key follows the sequence number", AccumulationMode::Number, "T2", true, false,
     false,
     "PAYMENT 300:-1 400:1 500:-1 600:-1 700:0X 800:-1 | CHECK 1000:-1 1100:0E(# unreachable) "
     "1200:5 | ",
     "3/2 ins 0 del 0", "0/0 ins 0 del 0", "3/2 ins 0 del 0"},
    {"COPY lines added up", AccumulationMode::NoNumber, "all", false, true, true,
     "PAYMENT 3:-1 4:3 5:-1 6:3 7:1 8:-1 | CHECK 10:-1 11:0X 12:5 | C5-1:1 C5-2:0X ",
     "5/4 ins 0 del 0", "2/1 ins 0 del 0", "7/5 ins 0 del 0"},
    {"COPY lines of one test case", AccumulationMode::NoNumber, "T2", false, true, true,
     "PAYMENT 3:-1 4:1 5:-1 6:3 7:0X 8:-1 | CHECK 10:-1 11:0X 12:5 | C5-1:0X C5-2:0X ",
     "5/3 ins 0 del 0", "2/0 ins 0 del 0", "7/3 ins 0 del 0"},
    {"a stored test case takes the COPY test case of its name", AccumulationMode::NoNumber,
     "stored T1", false, true, false,
     "PAYMENT 3:-1 4:2 5:-1 6:0X 7:1 8:-1 | CHECK 10:-1 11:0X 12:0X | C5-1:1 C5-2:0X ",
     "5/2 ins 0 del 0", "2/1 ins 0 del 0", "7/3 ins 0 del 0"},
    {"a stored test case without a COPY test case has no COPY lines", AccumulationMode::NoNumber,
     "stored T2", false, true, false,
     "PAYMENT 3:-1 4:1 5:-1 6:3 7:0X 8:-1 | CHECK 10:-1 11:0X 12:5 | ", "5/3 ins 0 del 0",
     "0/0 ins 0 del 0", "5/3 ins 0 del 0"},
};

class ProgramCoverageCaseTest : public ProgramCoverageTest,
                                public ::testing::WithParamInterface<ModelCase> {};

// "stored T1" becomes a Stored choice on the count log's own test case, found by the name after
// the seven characters of "stored ". Any text other than "all" becomes a Named choice.
TEST_P(ProgramCoverageCaseTest, HoldsTheLinesAndFiguresOfTheChosenTestCases) {
    const ModelCase& c = GetParam();
    const auto countLog = CountLog(c.mode);
    const auto companion = Companion(c.companionWithT2);
    const std::string choice = c.choice;
    CoverageRequest request =
        Request(*countLog,
                choice == "all" ? TestCaseChoice::All()
                : choice.starts_with("stored ")
                    ? TestCaseChoice::Stored(*countLog->FindTestCase(Utf8ToUtf16(choice.substr(7))))
                    : TestCaseChoice::Named(Utf8ToUtf16(choice)));
    const ExclusionMap exclusions{
        {c.mode == AccumulationMode::Number ? u"001100CHECK" : u"000011CHECK", u"# unreachable"},
        {u"000011PAYMENT", u"# another program's key"}};
    if (c.exclusions) {
        request.exclusions = &exclusions;
    }
    if (c.companion) {
        request.companion = companion.get();
    }

    const auto coverage = BuildProgramCoverage(request, reporter_);

    // On failure, the message ids the build reported are printed.
    ASSERT_NE(coverage, nullptr) << ::testing::PrintToString(reporter_.Ids());
    EXPECT_TRUE(reporter_.messages.empty());
    EXPECT_EQ(Describe(*coverage), c.lines);
    EXPECT_EQ(Describe(coverage->Figures()), c.figures);
    EXPECT_EQ(Describe(coverage->CopyFigures()), c.copyFigures);
    EXPECT_EQ(Describe(coverage->AllInstructionFigures()), c.allFigures);
    EXPECT_EQ(coverage->Mode(), c.mode);
    EXPECT_EQ(coverage->ExclusionInUse(), c.exclusions);
    EXPECT_EQ(coverage->SourcePath(), kSource);
    // The model refers to the caller's count log itself, not a copy.
    EXPECT_EQ(&coverage->CountLog(), countLog.get());
}

INSTANTIATE_TEST_SUITE_P(Choices, ProgramCoverageCaseTest, ::testing::ValuesIn(kModelCases));

TEST_F(ProgramCoverageTest, LinesCarryTheirSourceTextAndBothNumbers) {
    const auto countLog = CountLog(AccumulationMode::Number);
    const auto coverage =
        BuildProgramCoverage(Request(*countLog, TestCaseChoice::Named(u"T1")), reporter_);
    ASSERT_NE(coverage, nullptr);
    ASSERT_EQ(coverage->Programs().size(), 2u);
    const CoverageLine& comment = coverage->Programs()[0].lines[2];
    EXPECT_EQ(comment.lineNumber, 5);
    EXPECT_EQ(comment.sequenceNumber, 500);
    EXPECT_EQ(comment.number, 500);
    EXPECT_EQ(comment.sourceText, u"*    COPY PAYCPY.");
    EXPECT_FALSE(comment.HasStatement());
    const CoverageLine& display = coverage->Programs()[1].lines[1];
    EXPECT_EQ(display.sourceText, u"     DISPLAY \"A,B\".");
    EXPECT_EQ(coverage->Programs()[1].name, u"CHECK");
    // The copy of the named test case, with its own dates.
    EXPECT_EQ(coverage->TestCase().GetTestCaseName(), u"T1");
    EXPECT_EQ(coverage->TestCase().GetFirstDate(), u"2026/01/01");
    // A Named choice gives the model its own copy of the test case, at a different address from
    // the count log's.
    EXPECT_NE(&coverage->TestCase(), countLog->FindTestCase(u"T1"));
}

// A Stored choice uses the count log's own test case object, and without a companion there is no
// COPY test case.
TEST_F(ProgramCoverageTest, AStoredTestCaseIsTheCountLogsOwn) {
    const auto countLog = CountLog(AccumulationMode::NoNumber);
    const CQVRNXTestCaseInf& second = *countLog->FindTestCase(u"T2");
    const auto coverage =
        BuildProgramCoverage(Request(*countLog, TestCaseChoice::Stored(second)), reporter_);
    ASSERT_NE(coverage, nullptr);
    EXPECT_EQ(&coverage->TestCase(), &second);
    EXPECT_EQ(coverage->CopyTestCase(), nullptr);
}

// One failing build: the test case to choose, whether the companion has T2, whether the count log
// is cut down to PAYMENT alone, and the exact ids expected.
struct FailureCase {
    const char* title;
    const char* testCase;  // "all" or a name
    bool companionWithT2;
    bool oneProgramOnly;  // the COUNTLOG knows PAYMENT only, the source two programs
    std::vector<int> messages;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.title;
}

class ProgramCoverageFailureTest : public ProgramCoverageTest,
                                   public ::testing::WithParamInterface<FailureCase> {};

// Every row passes the companion. A failed build returns null, reports exactly the listed ids and
// leaves the scratch folder empty.
TEST_P(ProgramCoverageFailureTest, ReportsAndBuildsNothing) {
    const FailureCase& c = GetParam();
    auto countLog = CountLog(AccumulationMode::NoNumber);
    if (c.oneProgramOnly) {
        countLog = CQVRNXProgramInf::Create();
        countLog->AddTestCase(
            testsupport::MakeTestCase(NameOnly(u"T1"), {{u"PAYMENT", 3, {{4, 1}}}}));
    }
    const auto companion = Companion(c.companionWithT2);
    CoverageRequest request =
        Request(*countLog, std::string(c.testCase) == "all"
                               ? TestCaseChoice::All()
                               : TestCaseChoice::Named(Utf8ToUtf16(c.testCase)));
    request.companion = companion.get();
    EXPECT_EQ(BuildProgramCoverage(request, reporter_), nullptr);
    EXPECT_EQ(reporter_.Ids(), c.messages);
    EXPECT_TRUE(work_.Entries().empty());
}

// T9 exists nowhere. T2 exists in the count log but not in a companion without T2, and that is
// reported the same way. Rows are named by index because their titles contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Failures, ProgramCoverageFailureTest,
    ::testing::Values(
        FailureCase{"no test case of the name", "T9", true, false, {msg::kTestCaseNotFound}},
        FailureCase{
            "the companion lacks the test case", "T2", false, false, {msg::kTestCaseNotFound}},
        FailureCase{
            "source and COUNTLOG differ", "all", true, true, {msg::kSourceProgramCountMismatch}}),
    [](const auto& info) { return std::to_string(info.index); });

// With all test cases, the build shows all three texts in order; with a named test case, the first
// one, 101, is not shown.
TEST_F(ProgramCoverageTest, ShowsTheCallersProgressTextAtEachStep) {
    const auto countLog = CountLog(AccumulationMode::NoNumber);
    const CoverageProgressTexts texts{101, 102, 103};
    RecordingProgress progress;

    CoverageRequest all = Request(*countLog, TestCaseChoice::All());
    all.progressTexts = texts;
    ASSERT_NE(BuildProgramCoverage(all, reporter_, &progress), nullptr);
    EXPECT_EQ(progress.ids, (std::vector<int>{101, 102, 103}));

    progress.ids.clear();
    CoverageRequest named = Request(*countLog, TestCaseChoice::Named(u"T1"));
    named.progressTexts = texts;
    ASSERT_NE(BuildProgramCoverage(named, reporter_, &progress), nullptr);
    EXPECT_EQ(progress.ids, (std::vector<int>{102, 103}));
}

// The source is analysed once, which shows 102. Both builds reuse it through analysedSource, and
// each then shows only 103: neither 101 nor a second analysis appears.
TEST_F(ProgramCoverageTest, ASourceAnalysedOnceServesEveryTestCase) {
    const auto countLog = CountLog(AccumulationMode::NoNumber);
    RecordingProgress progress;
    const auto source =
        AnalyzeSourceFile({kSource, TextEncoding::Utf8, work_.Path16()}, reporter_, &progress, 102);
    ASSERT_NE(source, nullptr);
    std::vector<std::string> figures;
    for (const auto& testCase : countLog->GetTestCases()) {
        CoverageRequest request = Request(*countLog, TestCaseChoice::Stored(*testCase));
        request.analysedSource = source.get();
        request.progressTexts = {101, 0, 103};
        const auto coverage = BuildProgramCoverage(request, reporter_, &progress);
        ASSERT_NE(coverage, nullptr);
        figures.push_back(Describe(coverage->Figures()));
        // The shared source keeps its texts for the next model.
        EXPECT_EQ(coverage->Programs()[0].lines[1].sourceText, u"     MOVE 1 TO A.");
    }
    EXPECT_EQ(figures, (std::vector<std::string>{"5/2 ins 0 del 0", "5/3 ins 0 del 0"}));
    EXPECT_EQ(progress.ids, (std::vector<int>{102, 103, 103}));
    // Nothing is left in the scratch folder after the analysis and both builds.
    EXPECT_TRUE(work_.Entries().empty());
}

}  // namespace
}  // namespace qvrnx
