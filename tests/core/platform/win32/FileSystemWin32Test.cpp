// FileSystemWin32Test.cpp - Windows file search with wildcards, folder listings, identities,
// folder chains, renames and the well-known folders.
#include "core/platform/FileSystem.h"

#include <gtest/gtest.h>

#include "core/base/AsciiCase.h"

#include "core/platform/PathRules.h"
#include "tests/core/platform/win32/Win32TestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::ReadAll;
using testsupport::ScopedEnvironment;
using testsupport::W;
using testsupport::WindowsScratch;
using testsupport::WriteAll;

using Paths = std::vector<std::u16string>;

// Each test gets a fresh scratch folder with five one-byte files whose names and extensions differ
// in case. It also holds a folder, "sub.cnt", whose name matches "*.cnt" as well.
class FileSystemWin32Test : public ::testing::Test {
  protected:
    FileSystemWin32Test() {
        for (const char16_t* name : {u"b.CNT", u"A.cnt", u"c.cnt", u"x.txt", u"aa.cnt"}) {
            WriteAll(scratch_.At(name), "x");
        }
        CreateDirectoryW(W(scratch_.At(u"sub.cnt")).c_str(), nullptr);
    }

    WindowsScratch scratch_;
};

// As NTFS lists them, by name without regard to case; the folder part is spelled as given.
TEST_F(FileSystemWin32Test, WildcardsMatchInNameOrder) {
    const std::u16string slashed = scratch_.Path() + u"/";
    // The folder entry is included. Results are sorted without regard to case (A.cnt, aa.cnt,
    // b.CNT, c.cnt, sub.cnt). Every result keeps the folder part exactly as written, trailing "/"
    // included.
    EXPECT_EQ(FindMatchingFiles(slashed + u"*.cnt"),
              (Paths{slashed + u"A.cnt", slashed + u"aa.cnt", slashed + u"b.CNT",
                     slashed + u"c.cnt", slashed + u"sub.cnt"}));
    // "?" stands for exactly one character, so "aa.cnt" is left out, and the upper-case extension
    // in the pattern still matches ".cnt" and ".CNT".
    EXPECT_EQ(FindMatchingFiles(scratch_.At(u"?.CNT")),
              (Paths{scratch_.At(u"A.cnt"), scratch_.At(u"b.CNT"), scratch_.At(u"c.cnt")}));
    // A name without wildcards gives only itself. A pattern that matches nothing and an empty
    // pattern both give an empty list.
    EXPECT_EQ(FindMatchingFiles(scratch_.At(u"x.txt")), Paths{scratch_.At(u"x.txt")});
    EXPECT_TRUE(FindMatchingFiles(scratch_.At(u"none*.cnt")).empty());
    EXPECT_TRUE(FindMatchingFiles(u"").empty());
}

TEST_F(FileSystemWin32Test, ListingsLeaveHiddenEntriesOut) {
    // A file with the hidden attribute and a file whose name starts with a dot must both be
    // missing from the listing.
    WriteAll(scratch_.At(u"hidden.cnt"), "x");
    ASSERT_TRUE(SetFileAttributesW(W(scratch_.At(u"hidden.cnt")).c_str(), FILE_ATTRIBUTE_HIDDEN));
    WriteAll(scratch_.At(u".PAYROLL.clg.ABC123"), "x");
    Paths entries;
    ASSERT_EQ(ListFolder(scratch_.Path(), entries), 0);
    // The listing holds full paths, folders included, in case-insensitive name order, the same
    // order the wildcard search gives.
    EXPECT_EQ(entries,
              (Paths{scratch_.At(u"A.cnt"), scratch_.At(u"aa.cnt"), scratch_.At(u"b.CNT"),
                     scratch_.At(u"c.cnt"), scratch_.At(u"sub.cnt"), scratch_.At(u"x.txt")}));
    // The same output vector is reused: an empty folder clears it and returns 0. A missing folder
    // and a regular file give their Win32 error numbers instead.
    ASSERT_EQ(ListFolder(scratch_.At(u"sub.cnt"), entries), 0);
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(ListFolder(scratch_.At(u"missing"), entries), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(ListFolder(scratch_.At(u"x.txt"), entries), ERROR_DIRECTORY);
}

TEST_F(FileSystemWin32Test, KindsOfNames) {
    EXPECT_TRUE(IsFolder(scratch_.At(u"sub.cnt")));
    EXPECT_FALSE(IsRegularFile(scratch_.At(u"sub.cnt")));
    EXPECT_TRUE(IsRegularFile(scratch_.At(u"x.txt")));
    EXPECT_FALSE(IsFolder(scratch_.At(u"x.txt")));
    EXPECT_FALSE(PathExists(scratch_.At(u"missing")));
    EXPECT_FALSE(PathExists(u""));
}

TEST_F(FileSystemWin32Test, TheSameFolderHasOneIdentityWhateverItsSpelling) {
    const auto plain = IdentityOf(scratch_.At(u"sub.cnt"));
    // Upper case, a "/" separator and a trailing "." still name sub.cnt, so the identity must not
    // depend on how the path is spelled. A missing path gives an empty result.
    const auto spelledOtherwise = IdentityOf(scratch_.Path() + u"/SUB.CNT/.");
    const auto other = IdentityOf(scratch_.Path());
    ASSERT_TRUE(plain && spelledOtherwise && other);
    EXPECT_EQ(*plain, *spelledOtherwise);
    EXPECT_NE(*plain, *other);
    EXPECT_FALSE(IdentityOf(scratch_.At(u"missing")));
}

TEST_F(FileSystemWin32Test, FolderChainsAndRenames) {
    // Both "\\" and "/" separate the links of the chain. Making a chain that already exists
    // returns 0. A chain that passes through a regular file fails with ERROR_DIRECTORY.
    EXPECT_EQ(CreateFolderChain(scratch_.At(u"one\\two/three")), 0);
    EXPECT_TRUE(IsFolder(scratch_.At(u"one\\two\\three")));
    EXPECT_EQ(CreateFolderChain(scratch_.At(u"one")), 0);
    EXPECT_EQ(CreateFolderChain(scratch_.At(u"x.txt\\below")), ERROR_DIRECTORY);

    WriteAll(scratch_.At(u"new.cnt"), "new");
    // The rename replaces an existing target: A.cnt then holds "new" and the source name is gone.
    // A second RemoveFile of the same name reports ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(RenameReplacing(scratch_.At(u"new.cnt"), scratch_.At(u"A.cnt")), 0);
    EXPECT_EQ(ReadAll(scratch_.At(u"A.cnt")), "new");
    EXPECT_FALSE(PathExists(scratch_.At(u"new.cnt")));
    EXPECT_EQ(RemoveFile(scratch_.At(u"A.cnt")), 0);
    EXPECT_EQ(RemoveFile(scratch_.At(u"A.cnt")), ERROR_FILE_NOT_FOUND);
}

TEST_F(FileSystemWin32Test, TheTemporaryFolderIsTempWithoutItsTrailingSeparator) {
    {
        // The inner block ends this TEMP setting before the check below. TEMP here carries a
        // trailing "\\" that TemporaryFolder must drop.
        ScopedEnvironment temp("TEMP", Utf16ToUtf8(scratch_.Path() + u"\\"));
        EXPECT_TRUE(EqualsIgnoringCase(TemporaryFolder(), scratch_.Path()));
    }
    // With TEMP unset, TemporaryFolder must still name an existing folder, again without a
    // trailing "\\".
    ScopedEnvironment noTemp("TEMP", std::nullopt);
    EXPECT_TRUE(IsFolder(TemporaryFolder()));
    EXPECT_NE(TemporaryFolder().back(), u'\\');
}

// TEMP often holds the short form of a user's folder; the work folder is its long form.
TEST_F(FileSystemWin32Test, TheTemporaryFolderIsInItsLongForm) {
    const std::u16string folder = scratch_.At(u"Long Folder Name");
    ASSERT_TRUE(CreateDirectoryW(W(folder).c_str(), nullptr));
    wchar_t shortForm[MAX_PATH] = {};
    const DWORD length = GetShortPathNameW(W(folder).c_str(), shortForm, MAX_PATH);
    ASSERT_GT(length, 0u);
    const std::u16string shortPath(shortForm, shortForm + length);
    // When the file system has no 8.3 names, the short form equals the long one and there is
    // nothing to check.
    if (EqualsIgnoringCase(shortPath, folder)) {
        GTEST_SKIP() << "this file system gives no short names";
    }
    ScopedEnvironment temp("TEMP", Utf16ToUtf8(shortPath));
    EXPECT_TRUE(EqualsIgnoringCase(TemporaryFolder(), folder))
        << testing::PrintToString(W(TemporaryFolder()));
}

TEST(FileSystemWin32WellKnownTest, ProgramDocumentsAndEnvironment) {
    // ProgramFolder is expected to be the folder that holds the running test executable.
    EXPECT_TRUE(IsRegularFile(ProgramFolder() + u"\\platform_tests.exe"));
    EXPECT_TRUE(IsFolder(DocumentsFolder())) << testing::PrintToString(W(DocumentsFolder()));
    // The value is set from UTF-8 bytes and must come back as the same characters in UTF-16. An
    // unset variable reads as an empty string, not as an error.
    ScopedEnvironment value("QVRNX_TEST_VALUE", "C:\\\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(EnvironmentValue("QVRNX_TEST_VALUE"), u"C:\\\u65E5\u672C");
    ScopedEnvironment unset("QVRNX_TEST_VALUE", std::nullopt);
    EXPECT_EQ(EnvironmentValue("QVRNX_TEST_VALUE"), u"");
}

}  // namespace
}  // namespace qvrnx::platform
