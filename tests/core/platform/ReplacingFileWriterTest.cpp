// ReplacingFileWriterTest.cpp - tests that a replaced file is either the old one byte for
// byte or the complete new one, and that no temporary sibling stays behind.
#include "core/platform/ReplacingFileWriter.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>

#include "tests/core/platform/PlatformTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::platform {
namespace {

using testsupport::ReadFileBytes;
using testsupport::ScratchFolder;
using testsupport::WriteFileBytes;

// The length 15 is given because the embedded NUL would end a plain literal: "old " is 4, the two
// raw bytes 2, and " contents" 9. The NUL and 0xFF bytes check that the comparisons are
// byte-exact.
const std::string kOldContents("old \x00\xFF contents", 15);

// A set makes the folder comparisons independent of directory order.
std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Every test starts with a fresh scratch folder holding PAYROLL.clg with kOldContents.
class ReplacingFileWriterTest : public ::testing::Test {
  protected:
    void SetUp() override { WriteFileBytes(scratch_.At("PAYROLL.clg"), kOldContents); }
    std::u16string Target() const { return scratch_.At16("PAYROLL.clg"); }
    std::string TargetBytes() const { return ReadFileBytes(scratch_.At("PAYROLL.clg")); }

    ScratchFolder scratch_;
};

TEST_F(ReplacingFileWriterTest, CommitReplacesTheTarget) {
    ReplacingFileWriter writer;
    ASSERT_EQ(writer.Begin(Target()), 0);
    EXPECT_EQ(writer.Write("new ", 4), 0);
    EXPECT_EQ(writer.Write("contents", 8), 0);
    // Writes go to the hidden sibling only, so before the commit the target still reads as the old
    // bytes.
    EXPECT_EQ(TargetBytes(), kOldContents);  // untouched until the commit
    EXPECT_EQ(writer.Commit(), 0);
    EXPECT_EQ(TargetBytes(), "new contents");
    // After the commit the folder holds only the target, so the sibling was renamed onto it.
    EXPECT_EQ(NamesIn(scratch_.Path()), std::set<std::string>{"PAYROLL.clg"});
}

TEST_F(ReplacingFileWriterTest, CommitCreatesAMissingTarget) {
    ReplacingFileWriter writer;
    ASSERT_EQ(writer.Begin(scratch_.At16("NEW.clg")), 0);
    EXPECT_EQ(writer.Write("x", 1), 0);
    EXPECT_EQ(writer.Commit(), 0);
    EXPECT_EQ(ReadFileBytes(scratch_.At("NEW.clg")), "x");
    EXPECT_EQ(NamesIn(scratch_.Path()), (std::set<std::string>{"NEW.clg", "PAYROLL.clg"}));
}

TEST_F(ReplacingFileWriterTest, TemporarySiblingIsHiddenAndNamedAfterTheTarget) {
    ReplacingFileWriter writer;
    ASSERT_EQ(writer.Begin(Target()), 0);
    std::set<std::string> names = NamesIn(scratch_.Path());
    // While a replacement is open, the folder holds exactly the target and one sibling.
    // `rfind(prefix, 0) == 0` is a starts-with test for the ".PAYROLL.clg." prefix.
    ASSERT_EQ(names.size(), 2u);
    names.erase("PAYROLL.clg");
    const std::string temporary = *names.begin();
    EXPECT_EQ(temporary.rfind(".PAYROLL.clg.", 0), 0u) << temporary;
}

TEST_F(ReplacingFileWriterTest, AbandonAndDestructorLeaveTheTargetIntact) {
    {
        ReplacingFileWriter writer;
        ASSERT_EQ(writer.Begin(Target()), 0);
        EXPECT_EQ(writer.Write("partial", 7), 0);
        writer.Abandon();
        // Once abandoned, the writer has nothing open, so a later Commit reports EBADF instead of
        // replacing the target.
        EXPECT_EQ(writer.Commit(), EBADF);
    }
    EXPECT_EQ(TargetBytes(), kOldContents);
    {
        ReplacingFileWriter writer;
        ASSERT_EQ(writer.Begin(Target()), 0);
        EXPECT_EQ(writer.Write("partial", 7), 0);
    }
    EXPECT_EQ(TargetBytes(), kOldContents);
    EXPECT_EQ(NamesIn(scratch_.Path()), std::set<std::string>{"PAYROLL.clg"});
}

TEST_F(ReplacingFileWriterTest, ReplacedFileKeepsItsPermissions) {
    ASSERT_EQ(chmod(scratch_.At("PAYROLL.clg").c_str(), 0640), 0);
    ReplacingFileWriter writer;
    ASSERT_EQ(writer.Begin(Target()), 0);
    ASSERT_EQ(writer.Commit(), 0);
    struct stat info;
    ASSERT_EQ(stat(scratch_.At("PAYROLL.clg").c_str(), &info), 0);
    // The mode bits 0640 of the old target must carry over to the file that replaces it. A commit
    // with no writes leaves the target empty.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(TargetBytes(), "");
}

TEST_F(ReplacingFileWriterTest, BeginInAMissingFolderFails) {
    ReplacingFileWriter writer;
    // A failed Begin leaves nothing open, so every later call reports EBADF.
    EXPECT_EQ(writer.Begin(scratch_.At16("missing/PAYROLL.clg")), ENOENT);
    EXPECT_EQ(writer.Write("x", 1), EBADF);
    EXPECT_EQ(writer.Commit(), EBADF);
}

TEST_F(ReplacingFileWriterTest, FailedRenameRemovesTheTemporaryFile) {
    // The target is a non-empty folder, so renaming the sibling onto it fails. The commit must
    // report EISDIR, remove the sibling and leave the folder in place.
    ASSERT_EQ(mkdir(scratch_.At("FOLDER.clg").c_str(), 0700), 0);
    WriteFileBytes(scratch_.At("FOLDER.clg/inside"), "x");
    ReplacingFileWriter writer;
    ASSERT_EQ(writer.Begin(scratch_.At16("FOLDER.clg")), 0);
    EXPECT_EQ(writer.Write("x", 1), 0);
    EXPECT_EQ(writer.Commit(), EISDIR);
    EXPECT_EQ(NamesIn(scratch_.Path()), (std::set<std::string>{"FOLDER.clg", "PAYROLL.clg"}));
}

// A full disk, simulated by a file size limit in a child process (SIGXFSZ ignored so that the
// write fails with EFBIG instead of ending the process). The child reports the results of
// its write and commit through its exit status.
TEST_F(ReplacingFileWriterTest, FullDiskLeavesTheTargetIntact) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are 4096 bytes, so the 20000-byte write goes past them.
        // Commit is expected to report the same EFBIG that Write did. Exit codes 10 to 12 say
        // which step went wrong.
        struct rlimit limit = {4096, 4096};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(10);
        ReplacingFileWriter writer;
        if (writer.Begin(Target()) != 0)
            _exit(11);
        const std::string big(20000, 'n');
        int writeResult = writer.Write(big.data(), big.size());
        int commitResult = writer.Commit();
        _exit(writeResult == EFBIG && commitResult == EFBIG ? 0 : 12);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(TargetBytes(), kOldContents);
    EXPECT_EQ(NamesIn(scratch_.Path()), std::set<std::string>{"PAYROLL.clg"});
}

// The superuser ignores folder permissions, so the attempt runs in a child process that
// gives them up first.
TEST_F(ReplacingFileWriterTest, ReadOnlyFolderRefusesTheTemporaryFile) {
    // Privileges are dropped only when running as the superuser, since an ordinary user already
    // lacks write permission on a folder with mode 0555.
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(chmod(scratch_.Path().c_str(), 0555), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(10);
        ReplacingFileWriter writer;
        _exit(writer.Begin(Target()) == EACCES ? 0 : 11);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Write permission is restored before any assertion can return early, so the scratch folder
    // can still be emptied and removed.
    ASSERT_EQ(chmod(scratch_.Path().c_str(), 0700), 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(TargetBytes(), kOldContents);
    EXPECT_EQ(NamesIn(scratch_.Path()), std::set<std::string>{"PAYROLL.clg"});
}

}  // namespace
}  // namespace qvrnx::platform
