// TemporaryFileWin32Test.cpp - work files from the system's temporary file service:
// "EXC" + hexadecimal number + ".tmp", new and empty.
#include "core/platform/TemporaryFile.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "core/platform/FileSystem.h"
#include "tests/core/platform/win32/Win32TestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::ReadAll;
using testsupport::WindowsScratch;

// Returns the part after the last backslash, in UTF-8. Without a backslash, rfind gives npos, and
// npos + 1 wraps to 0, so the whole path is used.
std::string FileNameOf(const std::u16string& path) {
    return Utf16ToUtf8(path.substr(path.rfind(u'\\') + 1));
}

TEST(TemporaryFileWin32Test, NewEmptyFilesNamedByTheSystem) {
    WindowsScratch scratch;
    std::set<std::u16string> paths;
    // Twenty calls in a row must give twenty distinct paths, checked through the set size. Each
    // file lies directly in the scratch folder, is named EXC, one to four hex digits and ".tmp",
    // and exists empty.
    for (int i = 0; i < 20; ++i) {
        std::u16string path;
        ASSERT_EQ(CreateUniqueFile(scratch.Path(), u"EXC", path), 0);
        // The path begins with the folder and exactly one backslash.
        EXPECT_EQ(path.substr(0, scratch.Path().size() + 1), scratch.Path() + u"\\");
        EXPECT_TRUE(std::regex_match(FileNameOf(path), std::regex("EXC[0-9A-Fa-f]{1,4}\\.tmp")))
            << FileNameOf(path);
        EXPECT_TRUE(IsRegularFile(path));
        EXPECT_EQ(ReadAll(path), "");
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), 20u);
}

TEST(TemporaryFileWin32Test, OnlyTheFirstThreeCharactersOfThePrefixCount) {
    WindowsScratch scratch;
    std::u16string path;
    // A folder given with a trailing backslash still works, and of "EXCLUDED" only "EXC" reaches
    // the name.
    ASSERT_EQ(CreateUniqueFile(scratch.Path() + u"\\", u"EXCLUDED", path), 0);
    EXPECT_TRUE(std::regex_match(FileNameOf(path), std::regex("EXC[0-9A-Fa-f]{1,4}\\.tmp")))
        << FileNameOf(path);
    EXPECT_EQ(RemoveFile(path), 0);
    EXPECT_FALSE(PathExists(path));
}

TEST(TemporaryFileWin32Test, AMissingFolderGivesTheErrorAndNoPath) {
    WindowsScratch scratch;
    std::u16string path = u"unchanged";
    EXPECT_NE(CreateUniqueFile(scratch.At(u"missing"), u"EXC", path), 0);
    // On failure the output path keeps its earlier value.
    EXPECT_EQ(path, u"unchanged");
}

}  // namespace
}  // namespace qvrnx::platform
