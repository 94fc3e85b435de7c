// FileWin32Test.cpp - Win32 open files: the share modes that keep writers out (within one
// process too, unlike fcntl locks), appending, unique files and stale siblings.
#include "core/platform/File.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/platform/FileSystem.h"
#include "tests/core/platform/win32/Win32TestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::ReadAll;
using testsupport::SetLastWriteTime;
using testsupport::W;
using testsupport::WindowsScratch;
using testsupport::WriteAll;

// Gives the bare names of every entry in a folder, sorted, so a test can count or compare them
// regardless of listing order.
std::vector<std::u16string> NamesIn(const std::u16string& folder) {
    std::vector<std::u16string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder))) {
        names.push_back(entry.path().filename().u16string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class FileWin32Test : public ::testing::Test {
  protected:
    WindowsScratch scratch_;
};

TEST_F(FileWin32Test, AReaderDeniesWritingButLetsOthersRead) {
    const std::u16string path = scratch_.At(u"COUNT.clg");
    WriteAll(path, "kept");
    File reader;
    ASSERT_EQ(reader.OpenForReading(path), 0);

    File writer;
    // While a reader holds the file, creating it for writing fails with ERROR_SHARING_VIOLATION
    // and leaves the File closed. A second reader and a plain read still succeed.
    EXPECT_EQ(writer.CreateForWriting(path), ERROR_SHARING_VIOLATION);
    EXPECT_FALSE(writer.IsOpen());
    File secondReader;
    EXPECT_EQ(secondReader.OpenForReading(path), 0);
    EXPECT_EQ(ReadAll(path), "kept");

    reader.Close();
    secondReader.Close();
    // Once both readers have closed, the same File object that failed before can create the file.
    EXPECT_EQ(writer.CreateForWriting(path), 0);
}

TEST_F(FileWin32Test, AWriterLetsNobodyIn) {
    const std::u16string path = scratch_.At(u"COUNT.clg");
    File writer;
    ASSERT_EQ(writer.CreateForWriting(path), 0);
    File other;
    const int readError = other.OpenForReading(path);
    EXPECT_EQ(readError, ERROR_SHARING_VIOLATION);
    // IsLockConflict counts a sharing violation as a lock conflict but not a missing file.
    EXPECT_TRUE(IsLockConflict(readError));
    EXPECT_EQ(other.CreateForWriting(path), ERROR_SHARING_VIOLATION);
    EXPECT_FALSE(IsLockConflict(other.OpenForReading(scratch_.At(u"missing.clg"))));
}

TEST_F(FileWin32Test, WritesReadsSeeksAndTruncates) {
    const std::u16string path = scratch_.At(u"data.bin");
    WriteAll(path, "an older and longer content");
    File file;
    ASSERT_EQ(file.CreateForWriting(path), 0);
    // CreateForWriting truncates: ten bytes written over a longer old content give a size of 10.
    ASSERT_EQ(file.Write("0123456789", 10), 0);
    EXPECT_EQ(file.Size(), 10);
    ASSERT_EQ(file.Close(), 0);
    // Close on an already closed File returns 0, so closing twice is harmless.
    EXPECT_EQ(file.Close(), 0);

    ASSERT_EQ(file.OpenForReading(path), 0);
    // The closed object can be reopened. After Seek(6), a read into the 16-byte buffer gets only
    // the last four bytes. The next read returns 0 with got at 0, which is how end of file shows.
    ASSERT_EQ(file.Seek(6), 0);
    char buffer[16] = {};
    size_t got = 0;
    ASSERT_EQ(file.Read(buffer, sizeof buffer, got), 0);
    EXPECT_EQ(std::string(buffer, got), "6789");
    ASSERT_EQ(file.Read(buffer, sizeof buffer, got), 0);
    EXPECT_EQ(got, 0u);
}

TEST_F(FileWin32Test, MissingFilesAndFoldersGiveWin32Errors) {
    File file;
    EXPECT_EQ(file.OpenForReading(scratch_.At(u"missing.clg")), ERROR_FILE_NOT_FOUND);
    // A missing file and a missing folder on the path give different Win32 errors.
    EXPECT_EQ(file.CreateForWriting(scratch_.At(u"missing\\x.clg")), ERROR_PATH_NOT_FOUND);
    // A name longer than a file name may be, whatever the file system says about it.
    const std::u16string overlong = scratch_.At(std::u16string(300, u'L') + u".clg");
    // A 300-character name is refused with ERROR_FILENAME_EXCED_RANGE, both by a plain create and
    // when making a sibling.
    EXPECT_EQ(file.CreateForWriting(overlong), ERROR_FILENAME_EXCED_RANGE);
    std::u16string unique;
    EXPECT_EQ(file.CreateSiblingForWriting(overlong, unique), ERROR_FILENAME_EXCED_RANGE);
    size_t got = 0;
    char byte = 0;
    // After only failed opens the object holds no file, and Read and Write report
    // ERROR_INVALID_HANDLE.
    EXPECT_EQ(file.Read(&byte, 1, got), ERROR_INVALID_HANDLE);
    EXPECT_EQ(file.Write(&byte, 1), ERROR_INVALID_HANDLE);
}

TEST_F(FileWin32Test, AppendingAddsAtTheEndAndMakesTheFile) {
    const std::u16string path = scratch_.At(u"run.log");
    // Each pass uses a fresh File. The first open creates the file and the second appends after
    // the text of the first pass.
    for (const char* text : {"first ", "second"}) {
        File file;
        ASSERT_EQ(file.OpenForAppending(path), 0);
        ASSERT_EQ(file.Write(text, std::char_traits<char>::length(text)), 0);
    }
    EXPECT_EQ(ReadAll(path), "first second");
}

TEST_F(FileWin32Test, AppendingRefusesFoldersAndDevices) {
    File file;
    // A folder and the device names NUL and CON are refused with a nonzero error, and the object
    // is left closed.
    EXPECT_NE(file.OpenForAppending(scratch_.Path()), 0);
    EXPECT_NE(file.OpenForAppending(u"NUL"), 0);
    EXPECT_NE(file.OpenForAppending(u"CON"), 0);
    EXPECT_FALSE(file.IsOpen());
}

// The link itself is opened, never what it points to, and refused.
TEST_F(FileWin32Test, AppendingRefusesASymbolicLink) {
    const std::u16string victim = scratch_.At(u"victim.txt");
    const std::u16string link = scratch_.At(u"run.log");
    WriteAll(victim, "untouched");
    const bool made = CreateSymbolicLinkW(W(link).c_str(), W(victim).c_str(), 0);
    const DWORD attributes = GetFileAttributesW(W(link).c_str());
    // The test is skipped, not failed, when the link could not be made or is not a reparse point,
    // for example without the right to create symbolic links.
    if (!made || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        GTEST_SKIP() << "symbolic links cannot be made here";
    }
    File file;
    // Opening the link for appending fails with ERROR_CANT_RESOLVE_FILENAME, and the file it
    // points to keeps its content.
    EXPECT_EQ(file.OpenForAppending(link), ERROR_CANT_RESOLVE_FILENAME);
    EXPECT_EQ(ReadAll(victim), "untouched");
}

TEST_F(FileWin32Test, AppendingWaitsWhileAnotherAppenderHoldsTheFile) {
    const std::u16string path = scratch_.At(u"run.log");
    File first;
    ASSERT_EQ(first.OpenForAppending(path), 0);
    ASSERT_EQ(first.Write("A", 1), 0);
    const auto start = std::chrono::steady_clock::now();
    int secondResult = -1;
    // The second appender opens while the first still holds the file; it must wait for the file,
    // not fail.
    std::thread second([&] {
        File file;
        secondResult = file.OpenForAppending(path);
        if (secondResult == 0) {
            secondResult = file.Write("B", 1);
        }
    });
    // The 300 ms sleep gives the thread time to block. The 250 ms lower bound allows some timer
    // slack and still shows the open waited for Close. "AB" shows the second write came after the
    // first.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    first.Close();
    second.join();
    EXPECT_EQ(secondResult, 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_EQ(ReadAll(path), "AB");
}

TEST_F(FileWin32Test, UniqueFilesAreNewAndHeldExclusively) {
    std::u16string first;
    std::u16string second;
    File a;
    File b;
    // Two files with the same prefix get different names. Each name is the folder path with the
    // prefix followed by exactly six characters.
    ASSERT_EQ(a.CreateUniqueForWriting(scratch_.Path(), u"EXC", first), 0);
    ASSERT_EQ(b.CreateUniqueForWriting(scratch_.Path(), u"EXC", second), 0);
    EXPECT_NE(first, second);
    const std::u16string start = scratch_.At(u"EXC");
    EXPECT_EQ(first.substr(0, start.size()), start);
    EXPECT_EQ(first.size(), start.size() + 6);
    File reader;
    // The creator holds its file exclusively, so even a reader is refused.
    EXPECT_EQ(reader.OpenForReading(first), ERROR_SHARING_VIOLATION);
}

// Leftovers of runs that ended before this process started go; a sibling some writer still
// holds, a fresh one and those of other targets stay.
TEST_F(FileWin32Test, ASiblingReplacesStaleLeftoversOnly) {
    const std::u16string target = scratch_.At(u"PAYROLL.clg");
    const std::u16string stale = scratch_.At(u".PAYROLL.clg.ABC123");
    const std::u16string held = scratch_.At(u".PAYROLL.clg.HELD01");
    const std::u16string fresh = scratch_.At(u".PAYROLL.clg.NEW001");
    const std::u16string other = scratch_.At(u".REPORT1.clg.ABC123");
    const std::u16string longer = scratch_.At(u".PAYROLL.clg.ABC1234");
    // stale is old and unheld. held is old but open. fresh has a current time. other belongs to
    // another target. longer has a seven-character suffix instead of six.
    for (const std::u16string& path : {stale, held, fresh, other, longer}) {
        WriteAll(path, "x");
    }
    for (const std::u16string& path : {stale, held, other, longer}) {
        // The write time is moved back to before this process started, which makes these names
        // count as leftovers of earlier runs.
        SetLastWriteTime(path, 2001);
    }
    File holder;
    ASSERT_EQ(holder.CreateForWriting(held), 0);
    // The time is set again after CreateForWriting, so held differs from stale only in being open,
    // not in its write time.
    SetLastWriteTime(held, 2001);

    File sibling;
    std::u16string path;
    ASSERT_EQ(sibling.CreateSiblingForWriting(target, path), 0);

    const std::u16string start = scratch_.At(u".PAYROLL.clg.");
    EXPECT_EQ(path.substr(0, start.size()), start);
    EXPECT_FALSE(PathExists(stale));
    for (const std::u16string& kept : {held, fresh, other, longer, path}) {
        EXPECT_TRUE(PathExists(kept)) << testing::PrintToString(W(kept));
    }
    // Five names remain: held, fresh, other, longer and the new sibling. Only stale was removed,
    // and the target itself was never created.
    EXPECT_EQ(NamesIn(scratch_.Path()).size(), 5u);
}

}  // namespace
}  // namespace qvrnx::platform
