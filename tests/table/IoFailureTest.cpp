// IoFailureTest.cpp - QVK7TT64 writing its CSV file into a folder that is full or read-only:
// the numbered messages, exit code 1, and the CSV file of the earlier run left byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"
#include "core/model/ProgramInf.h"
#include "tests/support/FullFolder.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

using testsupport::FileExists;
using testsupport::ReadFileBytes;
using testsupport::ScratchFolder;

// QVRNX_BIN_DIR is a macro defined by the build and names the folder of the program under test.
const std::string kProgram = std::string(QVRNX_BIN_DIR) + "/QVK7TT64";

// Lines end in CRLF and carry sequence numbers in columns 1 to 6.
const char kSource[] =
    "000100 IDENTIFICATION DIVISION.\r\n"
    "000200 PROGRAM-ID. PROGA.\r\n"
    "000300 PROCEDURE DIVISION.\r\n"
    "000400     DISPLAY \"A\".\r\n"
    "000500     STOP RUN.\r\n";

// PROGA in NONUMBER mode: line 4 ran twice, line 5 never.
std::unique_ptr<CQVRNXProgramInf> CountLog() {
    auto program = CQVRNXProgramInf::Create();
    program->SetProgramName(u"PROGA");
    auto testCase = CQVRNXTestCaseInf::Create();
    testCase->SetTestCaseName(u"TC1");
    auto unit = std::make_unique<CQVRNXInSideProgramInf>(u"PROGA", 3);
    unit->AddLine(CQVRNXLineInf(3, -1, 0));
    unit->AddLine(CQVRNXLineInf(4, 2, 0));
    unit->AddLine(CQVRNXLineInf(5, 0, 0));
    testCase->AddProgramUnit(std::move(unit));
    program->AddTestCase(std::move(testCase));
    return program;
}

class TableIoFailureTest : public ::testing::Test {
  protected:
    TableIoFailureTest() {
        // Everything the child uses is opened to everybody, because the read-only test runs the
        // child as kUnprivilegedUser; "" stands for the scratch folder itself.
        for (const char* name : {"out", "tmp", "current"}) {
            testsupport::OpenToEverybody(folder_.MakeFolder(name));
        }
        StoreCountLog(folder_.At16("PROGA.clg"), *CountLog());
        folder_.Write("PROGA.cob", kSource);
        for (const char* name : {"", "PROGA.clg", "PROGA.cob"}) {
            testsupport::OpenToEverybody(folder_.At(name));
        }
    }

    std::string Csv() const { return folder_.At("out/PROGA.csv"); }

    testsupport::ProcessResult Run(int userId = -1) const {
        // The child gets only these variables; QVRNX_SETTINGS_FILE names a file that is never
        // created in the scratch folder.
        testsupport::ProcessRequest request{
            kProgram,
            {"/IF", folder_.At("PROGA.clg"), "/SF", folder_.At("PROGA.cob"), "/MR", "/OF", Csv()},
            {{"LC_ALL", "C.UTF-8"},
             {"TEMP", folder_.At("tmp")},
             {"HOME", folder_.Path()},
             {"QVRNX_SETTINGS_FILE", folder_.At("none.reg")}},
            folder_.At("current")};
        // Sanitizer options are copied in from this process, since the child would not otherwise
        // see them.
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name)) {
                request.environment[name] = value;
            }
        }
        request.userId = userId;
        return testsupport::RunProcess(request);
    }

    std::string WriteEarlierCsv() const {
        // The first run, with nothing in the way, gives the bytes the failed run must leave
        // untouched; EXPECT is used so the test goes on even if this run fails.
        const testsupport::ProcessResult first = Run();
        EXPECT_EQ(first.exitCode, 0) << first.standardOutput;
        EXPECT_TRUE(FileExists(Csv()));
        return ReadFileBytes(Csv());
    }

    void ExpectFailureMessages(const testsupport::ProcessResult& result,
                               const std::string& details) const {
        EXPECT_EQ(result.exitCode, 1);
        // All three numbered messages must appear; details is the system's error text, such as "No
        // space left on device".
        EXPECT_NE(
            result.standardOutput.find("13000:An internal error occurred.\nDetails:" + details),
            std::string::npos)
            << result.standardOutput;
        EXPECT_NE(result.standardOutput.find("10024:Failed to create the CSV file."),
                  std::string::npos);
        EXPECT_NE(result.standardOutput.find("30011:The CSV file could not be written: " + Csv()),
                  std::string::npos);
    }

    ScratchFolder folder_;
};

TEST_F(TableIoFailureTest, FullOutputFolderKeepsTheEarlierCsvFile) {
    // A 256 KiB tmpfs is mounted over out; without root it cannot be mounted and the test is
    // skipped.
    testsupport::SmallFileSystem small(folder_.At("out"), 256 * 1024);
    if (!small.Mounted()) {
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    }
    const std::string earlier = WriteEarlierCsv();
    // The file system is filled only after the earlier CSV file is written, so only the second run
    // meets a full disk.
    small.FillUp();

    const testsupport::ProcessResult result = Run();

    ExpectFailureMessages(result, "No space left on device");
    EXPECT_EQ(ReadFileBytes(Csv()), earlier);
    // Exactly two entries means the failed run left no extra file behind.
    EXPECT_EQ(testsupport::EntryCount(folder_.At("out")), 2u);  // the CSV file and the filler
}

TEST_F(TableIoFailureTest, ReadOnlyOutputFolderKeepsTheEarlierCsvFile) {
    const std::string earlier = WriteEarlierCsv();
    testsupport::MakeReadOnly(folder_.At("out"));

    // The child runs as an unprivileged user because root would ignore the folder's permissions.
    const testsupport::ProcessResult result = Run(testsupport::kUnprivilegedUser);

    // Permissions are restored straight after the run so the scratch folder can be removed later.
    testsupport::OpenToEverybody(folder_.At("out"));
    ExpectFailureMessages(result, "Permission denied");
    EXPECT_EQ(ReadFileBytes(Csv()), earlier);
    // One entry: only the earlier CSV file, and nothing left by the failed run.
    EXPECT_EQ(testsupport::EntryCount(folder_.At("out")), 1u);
}

}  // namespace
}  // namespace qvrnx
