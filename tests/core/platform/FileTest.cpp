// FileTest.cpp - tests of open files: reading, writing, positioning, errors as numbers, and
// the record locks as seen from a second process.
#include "core/platform/File.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

#include "tests/core/platform/PlatformTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::platform {
namespace {

using testsupport::ReadFileBytes;
using testsupport::ScratchFolder;
using testsupport::WriteFileBytes;

// The File is read back right after writing, through the same UTF-16 path.
TEST(FileTest, WriteThenReadBack) {
    ScratchFolder scratch;
    const std::u16string path = scratch.At16("data.bin");
    File writer;
    ASSERT_EQ(writer.CreateForWriting(path), 0);
    EXPECT_TRUE(writer.IsOpen());
    // The length 8 is given so that the leading 0x00 is kept as data rather than ending the
    // string.
    const std::string bytes("\x00\x01\xFFhello", 8);
    EXPECT_EQ(writer.Write(bytes.data(), bytes.size()), 0);
    // Size reports the 8 written bytes while the file is still open, before Close.
    EXPECT_EQ(writer.Size(), 8);
    EXPECT_EQ(writer.Sync(), 0);
    EXPECT_EQ(writer.Close(), 0);
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_EQ(ReadFileBytes(scratch.At("data.bin")), bytes);

    File reader;
    ASSERT_EQ(reader.OpenForReading(path), 0);
    EXPECT_EQ(reader.Size(), 8);
    char buffer[16] = {};
    size_t got = 0;
    // Read fills at most the requested count and sets got to the number of bytes actually read.
    EXPECT_EQ(reader.Read(buffer, 3, got), 0);
    EXPECT_EQ(std::string(buffer, got), std::string("\x00\x01\xFF", 3));
    EXPECT_EQ(reader.Read(buffer, sizeof buffer, got), 0);
    EXPECT_EQ(std::string(buffer, got), "hello");
    // End of file is not an error: the result is 0 and got is 0.
    EXPECT_EQ(reader.Read(buffer, sizeof buffer, got), 0);
    EXPECT_EQ(got, 0u);

    // Seek takes an absolute offset from the start, so position 5 leaves "llo" of "hello" to read.
    EXPECT_EQ(reader.Seek(5), 0);
    EXPECT_EQ(reader.Read(buffer, sizeof buffer, got), 0);
    EXPECT_EQ(std::string(buffer, got), "llo");
}

TEST(FileTest, CreateForWritingTruncatesAnExistingFile) {
    ScratchFolder scratch;
    WriteFileBytes(scratch.At("old"), "old and long contents");
    File file;
    // Creating over an existing file truncates it, so the old, longer contents leave nothing
    // behind after "new".
    ASSERT_EQ(file.CreateForWriting(scratch.At16("old")), 0);
    EXPECT_EQ(file.Write("new", 3), 0);
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(ReadFileBytes(scratch.At("old")), "new");
}

// Failures come back as error numbers. A File that is not open gives EBADF from every operation,
// -1 from Size and 0 from Close, and a failed open leaves it closed.
TEST(FileTest, ErrorsAreErrorNumbers) {
    ScratchFolder scratch;
    File file;
    EXPECT_EQ(file.OpenForReading(scratch.At16("missing")), ENOENT);
    EXPECT_EQ(file.CreateForWriting(scratch.At16("no/such/folder/file")), ENOENT);
    EXPECT_FALSE(file.IsOpen());

    // got starts at 99 to show that Read resets it to 0 even when it fails.
    size_t got = 99;
    char buffer[4];
    EXPECT_EQ(file.Read(buffer, sizeof buffer, got), EBADF);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(file.Write("x", 1), EBADF);
    EXPECT_EQ(file.Seek(0), EBADF);
    EXPECT_EQ(file.Sync(), EBADF);
    EXPECT_EQ(file.Size(), -1);
    EXPECT_EQ(file.Close(), 0);

    WriteFileBytes(scratch.At("readonly"), "x");
    ASSERT_EQ(file.OpenForReading(scratch.At16("readonly")), 0);
    // A file opened for reading refuses writes with EBADF, and a negative seek position gives
    // EINVAL.
    EXPECT_EQ(file.Write("y", 1), EBADF);
    EXPECT_EQ(file.Seek(-1), EINVAL);
}

TEST(FileTest, MoveHandsOverTheOpenFile) {
    ScratchFolder scratch;
    File first;
    ASSERT_EQ(first.CreateForWriting(scratch.At16("moved")), 0);
    // Both move construction and move assignment leave the source closed. The open file is written
    // only through the last owner.
    File second(std::move(first));
    EXPECT_FALSE(first.IsOpen());
    EXPECT_TRUE(second.IsOpen());
    File third;
    third = std::move(second);
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(third.Write("abc", 3), 0);
    EXPECT_EQ(third.Close(), 0);
    EXPECT_EQ(ReadFileBytes(scratch.At("moved")), "abc");
}

TEST(FileTest, UniqueFilesAreNewAndCarryThePrefix) {
    ScratchFolder scratch;
    std::u16string firstPath, secondPath;
    File first, second;
    // Each unique path is the folder, a '/', the prefix, then six more characters, and two calls
    // give different names.
    ASSERT_EQ(first.CreateUniqueForWriting(scratch.Path16(), u".A.clg.", firstPath), 0);
    ASSERT_EQ(second.CreateUniqueForWriting(scratch.Path16(), u".A.clg.", secondPath), 0);
    EXPECT_NE(firstPath, secondPath);
    const std::u16string start = scratch.Path16() + u"/.A.clg.";
    EXPECT_EQ(firstPath.substr(0, start.size()), start);
    EXPECT_EQ(firstPath.size(), start.size() + 6);
    EXPECT_EQ(first.Write("1", 1), 0);
    EXPECT_EQ(first.Close(), 0);
    EXPECT_EQ(ReadFileBytes(Utf16ToUtf8(firstPath)), "1");

    std::u16string failed = u"unchanged";
    // When creation fails, the out path keeps its earlier value.
    EXPECT_EQ(first.CreateUniqueForWriting(scratch.At16("missing"), u"x", failed), ENOENT);
    EXPECT_EQ(failed, u"unchanged");
}

// What a second process gets when it tries to open the file while this one holds it.
enum class ChildOutcome { Opened, LockRefused, OtherError };

// The child's error number is packed into its exit status, and the parent turns it back into an
// outcome. A fork failure, a failed wait or an abnormal end all count as OtherError.
ChildOutcome OutcomeInChildProcess(const std::function<int()>& attempt) {
    pid_t child = fork();
    if (child == 0) {
        int error = attempt();
        // EAGAIN and EACCES are both treated as a refused lock. Any other nonzero error becomes
        // status 2.
        _exit(error == 0 ? 0 : (error == EAGAIN || error == EACCES) ? 1 : 2);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return ChildOutcome::OtherError;
    }
    switch (WEXITSTATUS(status)) {
        case 0:
            return ChildOutcome::Opened;
        case 1:
            return ChildOutcome::LockRefused;
        default:
            return ChildOutcome::OtherError;
    }
}

// Opening for reading takes a shared lock and creating for writing an exclusive one. Only two
// readers can share the file, and a closed File holds no lock.
TEST(FileTest, LocksAsSeenFromAnotherProcess) {
    enum class Hold { Reading, Writing, Nothing };
    struct Case {
        const char* what;
        Hold hold;
        bool childWrites;
        ChildOutcome expected;
    };
    const Case cases[] = {
        {"shared + shared", Hold::Reading, false, ChildOutcome::Opened},
        {"shared + exclusive", Hold::Reading, true, ChildOutcome::LockRefused},
        {"exclusive + shared", Hold::Writing, false, ChildOutcome::LockRefused},
        {"exclusive + exclusive", Hold::Writing, true, ChildOutcome::LockRefused},
        {"closed + exclusive", Hold::Nothing, true, ChildOutcome::Opened},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own scratch folder and file. The parent's File is destroyed at the
        // end of the iteration, which frees its lock before the next case.
        ScratchFolder scratch;
        const std::u16string path = scratch.At16("COUNT.clg");
        // The file starts as "keep", so a writer that truncated before it was refused the lock
        // would show as an emptied file.
        WriteFileBytes(scratch.At("COUNT.clg"), "keep");
        File held;
        if (c.hold == Hold::Reading) {
            ASSERT_EQ(held.OpenForReading(path), 0);
        }
        if (c.hold == Hold::Writing) {
            ASSERT_EQ(held.CreateForWriting(path), 0);
            ASSERT_EQ(held.Write("held", 4), 0);
        }
        ChildOutcome outcome = OutcomeInChildProcess([&] {
            File other;
            return c.childWrites ? other.CreateForWriting(path) : other.OpenForReading(path);
        });
        EXPECT_EQ(outcome, c.expected);
        if (c.hold == Hold::Reading) {
            // The refused writer must not have truncated the file it could not lock.
            EXPECT_EQ(ReadFileBytes(scratch.At("COUNT.clg")), "keep");
        }
    }
}

}  // namespace
}  // namespace qvrnx::platform
