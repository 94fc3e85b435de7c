// InterruptCleanupTest.cpp - temporary files of a run that a signal ends, and the siblings that
// a run killed outright leaves beside its targets.
#include "core/platform/InterruptCleanup.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "core/platform/ReplacingFileWriter.h"
#include "core/platform/TemporaryFile.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::platform {
namespace {

using testsupport::ReadFileBytes;
using testsupport::ScratchFolder;
using testsupport::WriteFileBytes;

// Lists the entry names directly inside `folder` and sorts them, so the result can be compared
// with a vector literal whatever order the directory yields them in.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// This offset keeps normal exits apart from signal numbers, which are small. Exit code 0 becomes
// 1000 and exit code 5 becomes 1005, while a death by SIGTERM is reported as SIGTERM itself.
constexpr int kExitedNormally = 1000;

// Runs `body` in a child process and returns how it ended: the signal that ended it, or
// kExitedNormally plus its exit code.
int SignalEndingChild(void (*body)(const ScratchFolder&), const ScratchFolder& scratch) {
    // Flushes all stdio buffers before forking, so that output buffered in the parent is not also
    // held in the child's copy of those buffers.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The child leaves with `_exit`, which skips atexit handlers and stdio flushing, so the
        // child never runs the test framework's teardown. A child that `body` ends by a signal
        // never reaches this line.
        body(scratch);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Decodes the wait status into one number: the signal that ended the child, or the exit code
    // plus kExitedNormally.
    return WIFSIGNALED(status) ? WTERMSIG(status) : kExitedNormally + WEXITSTATUS(status);
}

// A work file, a replacement in progress and a work file already removed, then a signal.
void MakeTemporaryFilesAndRaise(const ScratchFolder& scratch, int signalNumber) {
    // The cleanup handlers are installed before any file is made. The parent then expects every
    // temporary file made here to be gone once the signal has ended the process.
    RemoveTemporaryFilesOnInterrupt();
    std::u16string work;
    std::u16string removed;
    // Two unique files are made in `work`, and the second is removed again before the signal.
    // Cleanup therefore has to cope with a file that no longer exists. Exit code 2 (seen as 1002)
    // tells a failed creation apart from the signal.
    if (CreateUniqueFile(scratch.At16("work"), u"EXC", work) != 0 ||
        CreateUniqueFile(scratch.At16("work"), u"EXC", removed) != 0) {
        _exit(2);
    }
    RemoveFile(removed);
    ReplacingFileWriter writer;
    // Leaves a partly written sibling beside out/PAYROLL.clg holding "new". The parent expects it
    // gone and the target still "old" after the signal. Exit code 3 marks a failure here.
    if (writer.Begin(scratch.At16("out/PAYROLL.clg")) != 0 || writer.Write("new", 3) != 0) {
        _exit(3);
    }
    // If the handler returns instead of ending the process, `_exit(4)` makes the parent see 1004
    // rather than the signal number, and the first expectation fails.
    raise(signalNumber);
    _exit(4);
}

class InterruptCleanupTest : public ::testing::TestWithParam<int> {};

TEST_P(InterruptCleanupTest, SignalRemovesWorkFilesAndSiblingsAndEndsTheProcess) {
    ScratchFolder scratch;
    std::filesystem::create_directories(scratch.At("work"));
    std::filesystem::create_directories(scratch.At("out"));
    WriteFileBytes(scratch.At("out/PAYROLL.clg"), "old");
    // The lambda must convert to a plain function pointer, so it cannot capture. A static local is
    // reachable from it without a capture, and it is set before the fork so the child's copy holds
    // the parameter.
    static int signalNumber;
    signalNumber = GetParam();

    const int ended = SignalEndingChild(
        [](const ScratchFolder& s) { MakeTemporaryFilesAndRaise(s, signalNumber); }, scratch);

    // The child must end by the same signal it raised, so after cleanup the handler lets the
    // signal end the process. The work folder must be empty, and the out folder must hold only the
    // untouched target.
    EXPECT_EQ(ended, GetParam());
    EXPECT_TRUE(NamesIn(scratch.At("work")).empty());
    EXPECT_EQ(NamesIn(scratch.At("out")), std::vector<std::string>{"PAYROLL.clg"});
    EXPECT_EQ(ReadFileBytes(scratch.At("out/PAYROLL.clg")), "old");
}

// Each of the three signals runs the test above once.
INSTANTIATE_TEST_SUITE_P(Signals, InterruptCleanupTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP));

TEST(InterruptCleanup, AnIgnoredSignalStaysIgnored) {
    ScratchFolder scratch;
    const int ended = SignalEndingChild(
        [](const ScratchFolder& s) {
            // SIGHUP is ignored before the handlers are installed. Installing them must keep it
            // ignored, so the raise below does nothing and the work file survives. The child exits
            // 0 (seen as kExitedNormally), or 5 if the file was removed.
            signal(SIGHUP, SIG_IGN);
            RemoveTemporaryFilesOnInterrupt();
            std::u16string work;
            CreateUniqueFile(s.Path16(), u"EXC", work);
            raise(SIGHUP);
            _exit(IsRegularFile(work) ? 0 : 5);
        },
        scratch);
    EXPECT_EQ(ended, kExitedNormally);
}

// A sibling left by a run that was killed outright: old, and locked by nobody.
std::string WriteOldSibling(const ScratchFolder& scratch, const std::string& name) {
    const std::string path = scratch.At(name);
    WriteFileBytes(path, "half");
    // Sets both the access time and the modification time to a fixed old timestamp, so the sibling
    // counts as old for the stale-sibling sweep.
    const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    utimensat(AT_FDCWD, path.c_str(), old, 0);
    return path;
}

// Only `stale` is both old and named for PAYROLL.clg with a six-character suffix. `otherTarget`
// belongs to ORDERS.clg, `notASibling` has an eight-character suffix, and `fresh` carries the
// current time, so all three must survive the commit.
TEST(StaleSiblings, ALaterRunRemovesTheLeftoversOfItsTargetOnly) {
    ScratchFolder scratch;
    const std::string stale = WriteOldSibling(scratch, ".PAYROLL.clg.Ab3dE9");
    const std::string otherTarget = WriteOldSibling(scratch, ".ORDERS.clg.Ab3dE9");
    const std::string notASibling = WriteOldSibling(scratch, ".PAYROLL.clg.toolong1");
    const std::string fresh = scratch.At(".PAYROLL.clg.Zz9yX8");
    WriteFileBytes(fresh, "being written by a run that started after this one");

    ReplacingFileWriter writer;
    ASSERT_EQ(writer.Begin(scratch.At16("PAYROLL.clg")), 0);
    ASSERT_EQ(writer.Write("new", 3), 0);
    ASSERT_EQ(writer.Commit(), 0);

    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(otherTarget));
    EXPECT_TRUE(std::filesystem::exists(notASibling));
    EXPECT_TRUE(std::filesystem::exists(fresh));
    EXPECT_EQ(ReadFileBytes(scratch.At("PAYROLL.clg")), "new");
}

// fcntl record locks never conflict with locks of the same process, so the lock has to be held by
// a separate process. One pipe reports whether the lock was taken; the other keeps the holder
// alive until the parent has finished.
TEST(StaleSiblings, ASiblingThatAnotherProcessHoldsLockedIsKept) {
    ScratchFolder scratch;
    const std::string held = WriteOldSibling(scratch, ".PAYROLL.clg.Ab3dE9");
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    std::fflush(nullptr);
    const pid_t holder = fork();
    if (holder == 0) {
        const int fd = open(held.c_str(), O_RDWR);
        // Zero-initialised, so l_start and l_len are 0 and the write lock covers the whole file.
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        const char done = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
        (void)!write(ready[1], &done, 1);
        char ignored;
        (void)!read(release[0], &ignored, 1);
        _exit(0);
    }
    char locked = 0;
    // Blocks until the holder has tried the lock. 'y' means the lock is held for as long as the
    // holder waits on `release`.
    ASSERT_EQ(read(ready[0], &locked, 1), 1);
    ASSERT_EQ(locked, 'y');

    File file;
    std::u16string sibling;
    // Creating a sibling for PAYROLL.clg runs the stale-sibling sweep. The test expects no error,
    // and it expects the locked file to be kept even though it is old.
    const int error = file.CreateSiblingForWriting(scratch.At16("PAYROLL.clg"), sibling);
    file.Close();
    // The new sibling is closed and removed, so that only the held file is left to check.
    RemoveFile(sibling);

    (void)!write(release[1], "x", 1);
    // The holder is released and reaped, which drops its lock, before the results are checked.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(std::filesystem::exists(held));
}

}  // namespace
}  // namespace qvrnx::platform
