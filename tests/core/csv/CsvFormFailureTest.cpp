// CsvFormFailureTest.cpp - failed runs: the failing step's message comes first and 10024
// last, the earlier CSV file stays as it was and no working file is left behind.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "CsvTestSupport.h"
#include "core/base/CoreErrors.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

using namespace testsupport;

// Written over the CSV path before every test. Each failed run must leave these exact bytes.
const std::string kEarlierCsv = "earlier form\r\n";

class CsvFormFailureTest : public CsvFormTest {
  protected:
    void SetUp() override {
        CsvFormTest::SetUp();
        // Runs after the base SetUp, which installs the catalogue, so every failure test starts
        // with an earlier CSV in place.
        WriteFileBytes(csvPath_, kEarlierCsv);
    }

    // The run failed, the earlier CSV file and the output folder are as they were and the
    // work folder is empty.
    void ExpectFailedRunLeftNothing(int result) {
        // -1 is the failure result of Run, against 0 on success in the bytes tests.
        EXPECT_EQ(result, -1);
        EXPECT_EQ(ReadFileBytes(csvPath_), kEarlierCsv);
        // The output folder still holds only the earlier file, with no half-written form beside
        // it.
        EXPECT_EQ(FolderEntries(outFolder_), std::vector<std::filesystem::path>{csvPath_});
        EXPECT_TRUE(FolderEntries(workFolder_).empty()) << "a working file was left behind";
    }
};

TEST_F(CsvFormFailureTest, MissingSourceReportsTheAnalysisFailureThen10024) {
    const auto countLog = MainCountLog(kNoNumber);
    CsvFormRequest request = Request(CsvFormType::Cumulative, *countLog);
    request.sourcePath = (folder_ / "missing.cbl").u16string();
    ExpectFailedRunLeftNothing(Run(request));
    // Only the last two messages are checked, so the analysis step may report others before them.
    ASSERT_GE(reporter_.messages.size(), 2u);
    const Message& analysis = reporter_.messages[reporter_.messages.size() - 2];
    EXPECT_EQ(analysis.id, msg::kSourceReadError);
    EXPECT_EQ(analysis.insert1, request.sourcePath);
    EXPECT_EQ(reporter_.messages.back().id, msg::kCsvCreateFailed);
}

TEST_F(CsvFormFailureTest, MissingSourceInTheTableCommandLeavesTheMessageToTheConverter) {
    const auto countLog = MainCountLog(kNoNumber);
    CsvFormRequest request = Request(CsvFormType::TestCaseList, *countLog);
    request.sourcePath = (folder_ / "missing.cbl").u16string();
    // With ConverterMessageOnly, the source read error is not reported. Only kInternalError
    // reaches the reporter, followed by kCsvCreateFailed.
    request.sourceCopyFailure = WorkingCopyFailureReport::ConverterMessageOnly;
    ExpectFailedRunLeftNothing(Run(request));
    EXPECT_EQ(reporter_.Ids(), (std::vector<int>{msg::kInternalError, msg::kCsvCreateFailed}));
}

TEST_F(CsvFormFailureTest, SourceOfOtherProgramsReports10034Then10024) {
    const auto countLog = MainCountLog(kNoNumber);
    // Moves one step from the head and removes that unit, so each test case keeps only MAIN while
    // the source still defines MAIN and SUB.
    for (const auto& testCase : countLog->GetTestCases()) {
        auto position = testCase->GetHeadPosition();
        testCase->GetNext(position);
        testCase->RemoveProgramUnitAt(position);  // SUB
    }
    ExpectFailedRunLeftNothing(Run(Request(CsvFormType::TestCaseList, *countLog)));
    EXPECT_EQ(reporter_.Ids(),
              (std::vector<int>{msg::kSourceProgramCountMismatch, msg::kCsvCreateFailed}));
    // The inserts carry the two counts: 1 program unit in the count log against 2 in the source.
    EXPECT_EQ(reporter_.messages[0].insert1, u"1");
    EXPECT_EQ(reporter_.messages[0].insert2, u"2");
}

TEST_F(CsvFormFailureTest, UnknownTestCaseReports10033Then10024) {
    const auto countLog = MainCountLog(kNoNumber);
    CsvFormRequest request = Request(CsvFormType::Individual, *countLog);
    request.testCaseName = u"T9";
    ExpectFailedRunLeftNothing(Run(request));
    EXPECT_EQ(reporter_.Ids(), (std::vector<int>{msg::kTestCaseNotFound, msg::kCsvCreateFailed}));
    // No progress id was reported, so the test case name is checked before the source is read.
    EXPECT_TRUE(progress_.ids.empty()) << "nothing was read or written";
}

TEST_F(CsvFormFailureTest, TestCaseMissingFromTheCopyCountLogReports10033Then10024) {
    const auto countLog = MainCountLog(kNoNumber);
    const auto copyLog = CopyCountLog(kNoNumber);
    auto position = copyLog->GetHeadPosition();
    // Removes the head test case, T1, from the copy log only; the main count log still has T1.
    copyLog->RemoveTestCaseAt(position);  // T1
    CsvFormRequest request = Request(CsvFormType::Individual, *countLog);
    request.testCaseName = u"T1";
    request.copyCountLog = copyLog.get();
    ExpectFailedRunLeftNothing(Run(request));
    EXPECT_EQ(reporter_.Ids(), (std::vector<int>{msg::kTestCaseNotFound, msg::kCsvCreateFailed}));
}

TEST_F(CsvFormFailureTest, OutputFolderThatCannotTakeFilesReports13000Then10024) {
    const auto countLog = MainCountLog(kNoNumber);
    CsvFormRequest request = Request(CsvFormType::Cumulative, *countLog);
    // A regular file stands where the output folder should be.
    request.csvPath = (csvPath_ / "form.csv").u16string();
    ExpectFailedRunLeftNothing(Run(request));
    EXPECT_EQ(reporter_.Ids(), (std::vector<int>{msg::kInternalError, msg::kCsvCreateFailed}));
}

TEST_F(CsvFormFailureTest, MissingOutputFolderReports13000Then10024) {
    const auto countLog = MainCountLog(kNoNumber);
    CsvFormRequest request = Request(CsvFormType::TestCaseList, *countLog);
    request.csvPath = (folder_ / "missing" / "form.csv").u16string();
    ExpectFailedRunLeftNothing(Run(request));
    EXPECT_EQ(reporter_.Ids(), (std::vector<int>{msg::kInternalError, msg::kCsvCreateFailed}));
}

TEST_F(CsvFormFailureTest, MissingWorkFolderReports13001Only) {
    const auto countLog = MainCountLog(kNoNumber);
    CsvFormRequest request = Request(CsvFormType::Cumulative, *countLog);
    request.workFolder = (folder_ / "missing").u16string();
    ExpectFailedRunLeftNothing(Run(request));
    // Unlike the other failures, the work folder error is reported alone, with no kCsvCreateFailed
    // after it and no progress.
    EXPECT_EQ(reporter_.Ids(), std::vector<int>{msg::kWorkFolderError});
    EXPECT_TRUE(progress_.ids.empty());
}

// Lowers the largest file this process may write, so that writing the working file fails
// with EFBIG (SIGXFSZ ignored); the old limit comes back at the end of the scope.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // SIGXFSZ is ignored first, so that going over the limit makes the write fail with EFBIG
        // instead of ending the test process.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        // The full previous limit is saved so the destructor can put it back.
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        lowered.rlim_cur = bytes;
        // Only the soft limit is lowered. Active is false when setrlimit refuses, and the test
        // asserts on it.
        active_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        // Runs even when an assertion inside the scope returns early, so later tests write files
        // without the limit.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool Active() const { return active_; }

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

TEST_F(CsvFormFailureTest, WriteFaultReports10019WithTheCsvPathThen10024) {
    const auto countLog = MainCountLog(kNoNumber);
    const CsvFormRequest request = Request(CsvFormType::Cumulative, *countLog);
    int result = 0;
    {
        // Room for the source's working copy (766 bytes) but not for the form (1924 bytes).
        FileSizeLimit limit(1200);
        // Exits the test if the limit could not be set, since no write fault would then happen.
        ASSERT_TRUE(limit.Active());
        result = Run(request);
    }
    // Checked after the scope closes, so reading the earlier file runs under the restored limit.
    ExpectFailedRunLeftNothing(result);
    ASSERT_EQ(reporter_.Ids(), (std::vector<int>{msg::kCsvWriteFileError, msg::kCsvCreateFailed}));
    EXPECT_EQ(reporter_.messages[0].insert1, request.csvPath);
    // Derives the expected cause text the same way: kFileCauseBase plus the cause mapped from
    // EFBIG, looked up in the installed catalogue.
    const int causeId = msg::kFileCauseBase + static_cast<int>(FileCauseFromErrno(EFBIG));
    EXPECT_EQ(reporter_.messages[0].insert2, Catalogue().Text(causeId));
    // Guards against a cause id missing from the catalogue, which would make both sides of the
    // previous check empty.
    EXPECT_FALSE(reporter_.messages[0].insert2.empty());
}

}  // namespace
}  // namespace qvrnx
