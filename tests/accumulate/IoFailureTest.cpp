// IoFailureTest.cpp - QVRNXC64 writing into a COUNTLOG folder that is full or read-only: the
// numbered message, exit code 1, and the COUNTLOG files of the earlier run left byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AccumulateTestSupport.h"
#include "tests/support/FullFolder.h"
#include "tests/support/ProcessRunner.h"

namespace qvrnx {
namespace {

using namespace testsupport;

using testsupport::kUnprivilegedUser;
using testsupport::MakeReadOnly;
using testsupport::OpenToEverybody;
using testsupport::ProcessRequest;
using testsupport::ProcessResult;
using testsupport::RunProcess;
using testsupport::SmallFileSystem;

namespace fs = std::filesystem;

// The built command is started as a separate process from the build's binary folder.
const std::string kProgram = std::string(QVRNX_BIN_DIR) + "/QVRNXC64";

// Every file of a folder with its bytes.
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    // The map is keyed by entry name, so two snapshots compare equal only when the names and every
    // byte match.
    std::map<std::string, std::string> contents;
    for (const std::string& name : FolderEntries(folder)) {
        contents[name] = ReadFileBytes(folder / name);
    }
    return contents;
}

class AccumulateIoFailureTest : public ::testing::Test {
  protected:
    // The COUNT file is a copy of the fixture inside the scratch folder. The scratch folder, the
    // work folder and that copy are opened to everybody so that a run under kUnprivilegedUser can
    // still reach them.
    AccumulateIoFailureTest()
        : out_(scratch_.MakeFolder("out")),
          work_(scratch_.MakeFolder("work")),
          countFile_(std::filesystem::path(scratch_.Path()) / "payroll.cnt") {
        WriteFileBytes(countFile_, ReadFileBytes(FixturePath("payroll_sjis.cnt")));
        // The out folder is not in this list, because each test sets its permissions or mount
        // itself.
        for (const fs::path& path : {fs::path(scratch_.Path()), work_, countFile_}) {
            OpenToEverybody(path.string());
        }
    }

    // A value of -1 for either argument is passed unchanged to the runner; only the tests that
    // need a user id or a byte limit give one.
    ProcessResult Run(int userId = -1, long long fileSizeLimit = -1) const {
        // The environment is built here: C.UTF-8 keeps the messages in English, TEMP points at the
        // work folder, and the settings file is a path the scratch folder does not hold.
        ProcessRequest request{kProgram,
                               {"/OUT", out_.string(), "/MODE", "NUMBER", countFile_.string()},
                               {{"LC_ALL", "C.UTF-8"},
                                {"TEMP", work_.string()},
                                {"HOME", scratch_.Path()},
                                {"QVRNX_SETTINGS_FILE",
                                 (std::filesystem::path(scratch_.Path()) / "none.reg").string()}},
                               scratch_.Path()};
        // Sanitizer settings of the test run are copied into the child's request so that an
        // instrumented build reports under the same options.
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name)) {
                request.environment[name] = value;
            }
        }
        request.userId = userId;
        request.fileSizeLimit = fileSizeLimit;
        return RunProcess(request);
    }

    // The first run writes the COUNTLOG files that the failing run must leave alone.
    std::map<std::string, std::string> WriteEarlierCountLogs() const {
        // The run uses the default user and no file size limit; it must succeed and leave at least
        // one COUNTLOG file, or the later comparison with the earlier files would prove nothing.
        const ProcessResult first = Run();
        EXPECT_EQ(first.exitCode, 0) << first.standardOutput;
        const auto earlier = FolderContents(out_);
        EXPECT_FALSE(earlier.empty());
        return earlier;
    }

    // scratch_ is declared first because the constructor builds out_, work_ and countFile_ from
    // it.
    ScratchFolder scratch_;
    fs::path out_;
    fs::path work_;
    fs::path countFile_;
};

TEST_F(AccumulateIoFailureTest, FullCountLogFolderReportsDiskFullAndKeepsEarlierFiles) {
    // The small file system is mounted on the out folder before the first run, so the earlier
    // COUNTLOG files already live on it when it is filled.
    SmallFileSystem small(out_.string(), 256 * 1024);
    if (!small.Mounted()) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    const auto earlier = WriteEarlierCountLogs();
    small.FillUp();

    const ProcessResult result = Run();

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.standardOutput.find("10016:An error occurred while writing to the COUNTLOG "
                                         "file.\nCOUNTLOG file:(" +
                                         (out_ / "PAYROLL.clg").string() +
                                         ")\nDetails:(11013:The disk is full)"),
              std::string::npos)
        << result.standardOutput;
    // Every file the first run wrote is expected to fail this time, so the failed count equals the
    // number of earlier files.
    EXPECT_NE(result.standardOutput.find("COUNTLOG files written: 0, failed: " +
                                         std::to_string(earlier.size())),
              std::string::npos)
        << result.standardOutput;
    auto after = FolderContents(out_);
    // The file FillUp used to take the free space is dropped before the comparison.
    after.erase("filler");
    EXPECT_EQ(after, earlier);
    // The work folder must be left empty after the failed run.
    EXPECT_TRUE(FolderEntries(work_).empty());
}

TEST_F(AccumulateIoFailureTest, WorkFolderFileLimitReportsTheFailedWorkingCopy) {
    const auto earlier = WriteEarlierCountLogs();

    // No file may grow beyond 1 KB: the working copy of the COUNT file cannot be written.
    const ProcessResult result = Run(-1, 1024);

    // When the working copy cannot be written, the run reports an internal error (13000) and then
    // treats the COUNT file as not usable (10001).
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.standardOutput.find("13000:An internal error occurred.\nDetails:"),
              std::string::npos)
        << result.standardOutput;
    EXPECT_NE(
        result.standardOutput.find("10001:Please specify the correct COUNT information file."),
        std::string::npos);
    // The COUNTLOG files of the earlier run are unchanged.
    EXPECT_EQ(FolderContents(out_), earlier);
    EXPECT_TRUE(FolderEntries(work_).empty());
}

TEST_F(AccumulateIoFailureTest, ReadOnlyCountLogFolderReportsAccessDeniedAndKeepsEarlierFiles) {
    const auto earlier = WriteEarlierCountLogs();
    MakeReadOnly(out_.string());

    // The run is done as the unprivileged user, so the read-only mode takes effect.
    const ProcessResult result = Run(kUnprivilegedUser);

    // Write access is given back at once, before the checks, so the scratch folder can later be
    // removed.
    OpenToEverybody(out_.string());
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.standardOutput.find("10015:An error occurred when opening the COUNTLOG "
                                         "file.\nCOUNTLOG file name:(" +
                                         (out_ / "PAYROLL.clg").string() +
                                         ")\nDetails:(11005:File access denied)"),
              std::string::npos)
        << result.standardOutput;
    EXPECT_EQ(FolderContents(out_), earlier);
}

}  // namespace
}  // namespace qvrnx
