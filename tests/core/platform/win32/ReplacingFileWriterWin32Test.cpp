// ReplacingFileWriterWin32Test.cpp - the Win32 replace: a complete sibling takes the target's
// place; a target that another process holds, or a failed write, leaves the target as it was.
#include "core/platform/ReplacingFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "tests/core/platform/win32/Win32TestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::ReadAll;
using testsupport::W;
using testsupport::WindowsScratch;
using testsupport::WriteAll;

// Counts every entry of the folder, files and subfolders alike, without descending into them. The
// tests use it to show that no sibling file was left beside the target: a scratch folder holding
// only the target gives 1.
size_t EntriesIn(const std::u16string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(folder))) {
        ++count;
    }
    return count;
}

class ReplacingFileWriterWin32Test : public ::testing::Test {
  protected:
    // Runs Begin, Write and Commit in order and returns the first nonzero error, so the result is
    // 0 only when all three steps succeeded. On an early return the writer goes out of scope
    // without Commit.
    int Replace(const std::u16string& target, const std::string& bytes) {
        ReplacingFileWriter writer;
        if (int error = writer.Begin(target)) {
            return error;
        }
        if (int error = writer.Write(bytes.data(), bytes.size())) {
            return error;
        }
        return writer.Commit();
    }

    // gtest builds a new fixture for each test, so each test gets its own WindowsScratch and its
    // entry counts start from that folder alone.
    WindowsScratch scratch_;
};

TEST_F(ReplacingFileWriterWin32Test, ReplacesAnExistingTargetAndLeavesNoSibling) {
    const std::u16string target = scratch_.At(u"PAYROLL.clg");
    WriteAll(target, "old content");
    // ASSERT ends the test here, because reading the target after a failed replace would prove
    // nothing.
    ASSERT_EQ(Replace(target, "new"), 0);
    EXPECT_EQ(ReadAll(target), "new");
    // One entry means the sibling that received "new" took the target's name instead of staying
    // next to it.
    EXPECT_EQ(EntriesIn(scratch_.Path()), 1u);
}

TEST_F(ReplacingFileWriterWin32Test, MakesATargetThatDoesNotExistYet) {
    const std::u16string target = scratch_.At(u"NEW.clg");
    ASSERT_EQ(Replace(target, "first"), 0);
    EXPECT_EQ(ReadAll(target), "first");
    EXPECT_EQ(EntriesIn(scratch_.Path()), 1u);
}

// The replaced file keeps its attributes, as ReplaceFileW keeps them.
TEST_F(ReplacingFileWriterWin32Test, TheTargetKeepsItsAttributes) {
    const std::u16string target = scratch_.At(u"PAYROLL.clg");
    WriteAll(target, "old");
    // Only the old file carries the hidden bit. Finding the bit on the file that holds the new
    // bytes shows the attributes moved across with the replace.
    ASSERT_TRUE(SetFileAttributesW(W(target).c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_EQ(Replace(target, "new"), 0);
    EXPECT_EQ(ReadAll(target), "new");
    EXPECT_NE(GetFileAttributesW(W(target).c_str()) & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// A COUNTLOG that another program shows (open for reading, writes denied) is not replaced.
TEST_F(ReplacingFileWriterWin32Test, ATargetHeldOpenByAReaderStaysAsItWas) {
    const std::u16string target = scratch_.At(u"PAYROLL.clg");
    WriteAll(target, "shown elsewhere");
    File reader;
    ASSERT_EQ(reader.OpenForReading(target), 0);

    // Replace must fail while the reader holds the target. The old content and the count of one
    // afterwards show the sibling written for "new" was removed again.
    EXPECT_NE(Replace(target, "new"), 0);
    reader.Close();
    EXPECT_EQ(ReadAll(target), "shown elsewhere");
    EXPECT_EQ(EntriesIn(scratch_.Path()), 1u);
}

TEST_F(ReplacingFileWriterWin32Test, AFolderInTheTargetsPlaceStays) {
    const std::u16string target = scratch_.At(u"PAYROLL.clg");
    // A folder holds the target's name, so the replace must fail, the folder must stay, and no
    // sibling may remain beside it.
    ASSERT_TRUE(CreateDirectoryW(W(target).c_str(), nullptr));
    EXPECT_NE(Replace(target, "new"), 0);
    EXPECT_TRUE(IsFolder(target));
    EXPECT_EQ(EntriesIn(scratch_.Path()), 1u);
}

TEST_F(ReplacingFileWriterWin32Test, AnAbandonedWriteLeavesTheTargetAndNoSibling) {
    const std::u16string target = scratch_.At(u"PAYROLL.clg");
    WriteAll(target, "old");
    {
        ReplacingFileWriter writer;
        ASSERT_EQ(writer.Begin(target), 0);
        ASSERT_EQ(writer.Write("half", 4), 0);
        // While the write is under way, the sibling exists beside the target, which gives two
        // entries.
        EXPECT_EQ(EntriesIn(scratch_.Path()), 2u);
    }
    EXPECT_EQ(ReadAll(target), "old");
    EXPECT_EQ(EntriesIn(scratch_.Path()), 1u);
}

TEST_F(ReplacingFileWriterWin32Test, TargetsThatNameNoFileAreRefused) {
    ReplacingFileWriter writer;
    // Begin refuses an empty name, a path ending in a separator, and a name inside a folder that
    // does not exist.
    EXPECT_NE(writer.Begin(u""), 0);
    EXPECT_NE(writer.Begin(scratch_.Path() + u"\\"), 0);
    EXPECT_NE(writer.Begin(scratch_.At(u"missing\\PAYROLL.clg")), 0);
    // After only failed Begins there is nothing to commit, so Commit fails too.
    EXPECT_NE(writer.Commit(), 0);
}

}  // namespace
}  // namespace qvrnx::platform
