// FileSystemTest.cpp - tests of file questions, renames, wildcard search and the well-known
// folders, on real files in a scratch folder.
#include "core/platform/FileSystem.h"

#include <gtest/gtest.h>

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>

#include "tests/core/platform/PlatformTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::platform {
namespace {

using testsupport::ReadFileBytes;
using testsupport::ScopedEnvironment;
using testsupport::ScratchFolder;
using testsupport::WriteFileBytes;

// PathExists is true for both files and folders, and exactly one of IsRegularFile and IsFolder
// holds for each. A missing path, or the empty path, is false for all three.
TEST(FileSystemTest, KindsOfPaths) {
    ScratchFolder scratch;
    WriteFileBytes(scratch.At("file.txt"), "x");
    ASSERT_EQ(mkdir(scratch.At("folder").c_str(), 0700), 0);

    EXPECT_TRUE(PathExists(scratch.At16("file.txt")));
    EXPECT_TRUE(IsRegularFile(scratch.At16("file.txt")));
    EXPECT_FALSE(IsFolder(scratch.At16("file.txt")));

    EXPECT_TRUE(PathExists(scratch.At16("folder")));
    EXPECT_TRUE(IsFolder(scratch.At16("folder")));
    EXPECT_FALSE(IsRegularFile(scratch.At16("folder")));

    EXPECT_FALSE(PathExists(scratch.At16("missing")));
    EXPECT_FALSE(IsFolder(scratch.At16("missing")));
    EXPECT_FALSE(IsRegularFile(scratch.At16("missing")));
    EXPECT_FALSE(PathExists(u""));
}

TEST(FileSystemTest, NonAsciiNamesTravelAsUtf8) {
    ScratchFolder scratch;
    // The name is created through the narrow UTF-8 path and then found through a UTF-16 path,
    // which shows UTF-16 names reach the system as UTF-8 bytes.
    WriteFileBytes(scratch.At("\xE6\x97\xA5\xE6\x9C\xAC.clg"), "x");  // 日本.clg
    EXPECT_TRUE(IsRegularFile(scratch.Path16() + u"/\u65E5\u672C.clg"));
}

// RemoveFile gives 0 on success and otherwise the error number, so removing the same file a second
// time gives ENOENT.
TEST(FileSystemTest, RemoveFileReportsTheErrorNumber) {
    ScratchFolder scratch;
    WriteFileBytes(scratch.At("gone"), "x");
    EXPECT_EQ(RemoveFile(scratch.At16("gone")), 0);
    EXPECT_FALSE(PathExists(scratch.At16("gone")));
    EXPECT_EQ(RemoveFile(scratch.At16("gone")), ENOENT);
}

// The rename replaces the existing target and leaves no source behind. Renaming the now missing
// source gives ENOENT instead of success.
TEST(FileSystemTest, RenameReplacesAnExistingTarget) {
    ScratchFolder scratch;
    WriteFileBytes(scratch.At("new"), "new contents");
    WriteFileBytes(scratch.At("old"), "old contents");
    EXPECT_EQ(RenameReplacing(scratch.At16("new"), scratch.At16("old")), 0);
    EXPECT_EQ(ReadFileBytes(scratch.At("old")), "new contents");
    EXPECT_FALSE(PathExists(scratch.At16("new")));
    EXPECT_EQ(RenameReplacing(scratch.At16("new"), scratch.At16("old")), ENOENT);
}

TEST(FileSystemTest, CreateFolderChainMakesEveryMissingLevel) {
    ScratchFolder scratch;
    // a/b must not exist afterwards, so ".." cancels the "b" level rather than leaving a folder
    // behind. A trailing slash is accepted, and calling again on an existing chain gives 0.
    EXPECT_EQ(CreateFolderChain(scratch.At16("a/b/../c/d/")), 0);
    EXPECT_TRUE(IsFolder(scratch.At16("a/c/d")));
    EXPECT_FALSE(PathExists(scratch.At16("a/b")));
    EXPECT_EQ(CreateFolderChain(scratch.At16("a/c/d")), 0);  // already there

    WriteFileBytes(scratch.At("plain"), "x");
    // A file in the middle of the chain gives ENOTDIR, while a file at the last level gives
    // EEXIST.
    EXPECT_EQ(CreateFolderChain(scratch.At16("plain/sub")), ENOTDIR);
    EXPECT_EQ(CreateFolderChain(scratch.At16("plain")), EEXIST);
}

// Matches are sorted by byte value with no case folding or number sorting. So 'B' (0x42) comes
// before '_' (0x5F), which comes before lowercase letters, and "a10" comes before "a2" because '1'
// < '2'. "a.txt" never matches "*.cnt".
TEST(FileSystemTest, WildcardMatchesComeInByteOrder) {
    ScratchFolder scratch;
    for (const char* name : {"b.cnt", "B.cnt", "a2.cnt", "a10.cnt", "_x.cnt", "a.txt", "c.cnt"}) {
        WriteFileBytes(scratch.At(name), "x");
    }
    // The folder part of the pattern is kept as given in every returned path.
    const std::u16string folder = scratch.Path16() + u"/";
    const std::vector<std::u16string> expected = {
        folder + u"B.cnt",  folder + u"_x.cnt", folder + u"a10.cnt",
        folder + u"a2.cnt", folder + u"b.cnt",  folder + u"c.cnt",
    };
    EXPECT_EQ(FindMatchingFiles(folder + u"*.cnt"), expected);
    // '?' matches exactly one character, so "a2.cnt" matches but "a10.cnt" does not. A bracket set
    // picks single letters, and a pattern with no wildcard returns that one file if it exists.
    EXPECT_EQ(FindMatchingFiles(folder + u"a?.cnt"),
              std::vector<std::u16string>{folder + u"a2.cnt"});
    EXPECT_EQ(FindMatchingFiles(folder + u"[bc].cnt"),
              (std::vector<std::u16string>{folder + u"b.cnt", folder + u"c.cnt"}));
    EXPECT_EQ(FindMatchingFiles(folder + u"c.cnt"), std::vector<std::u16string>{folder + u"c.cnt"});
    EXPECT_TRUE(FindMatchingFiles(folder + u"*.none").empty());
    EXPECT_TRUE(FindMatchingFiles(folder + u"missing.cnt").empty());
    EXPECT_TRUE(FindMatchingFiles(u"").empty());
}

// TEMP wins over TMPDIR, and an empty value counts the same as an unset one. When neither gives a
// folder the answer is /tmp.
TEST(FileSystemTest, TemporaryFolderPrefersTempThenTmpdir) {
    struct Case {
        std::optional<std::string> temp, tmpdir;
        std::u16string_view expected;
    };
    const Case cases[] = {
        {"/t1", "/t2", u"/t1"}, {std::nullopt, "/t2", u"/t2"},
        {"", "/t2", u"/t2"},    {std::nullopt, std::nullopt, u"/tmp"},
        {"", "", u"/tmp"},
    };
    for (const Case& c : cases) {
        ScopedEnvironment temp("TEMP", c.temp);
        ScopedEnvironment tmpdir("TMPDIR", c.tmpdir);
        EXPECT_EQ(TemporaryFolder(), c.expected);
    }
}

// Members are built in declaration order, so scratch_ exists before home_ uses its path. They are
// destroyed in reverse order, so the environment is put back before the scratch folder goes.
class DocumentsFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Creates HOME and HOME/.config, where the default user-dirs.dirs is read when
        // XDG_CONFIG_HOME is unset.
        ASSERT_EQ(mkdir(scratch_.At("home").c_str(), 0700), 0);
        ASSERT_EQ(mkdir(scratch_.At("home/.config").c_str(), 0700), 0);
    }
    std::string Home() const { return scratch_.At("home"); }
    void WriteUserDirs(const std::string& folder, const std::string& text) {
        WriteFileBytes(folder + "/user-dirs.dirs", text);
    }

    ScratchFolder scratch_;
    ScopedEnvironment home_{"HOME", scratch_.At("home")};
    // XDG_CONFIG_HOME is given nullopt so that the account running the tests cannot supply its own
    // user-dirs.dirs.
    ScopedEnvironment config_{"XDG_CONFIG_HOME", std::nullopt};
};

TEST_F(DocumentsFolderTest, UserDirsEntryWithHomeExpanded) {
    // Comment lines and other XDG entries are skipped, and "$HOME" in the documents entry is
    // replaced by the HOME value.
    WriteUserDirs(Home() + "/.config",
                  "# written by xdg-user-dirs-update\n"
                  "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    EXPECT_EQ(DocumentsFolder(), Utf8ToUtf16(Home() + "/Papers"));
}

TEST_F(DocumentsFolderTest, UserDirsEntryWithAbsolutePathAndEscapes) {
    // In C++ this literal gives the file line XDG_DOCUMENTS_DIR="/srv/my \"docs\"". The backslash
    // before each inner quote must be dropped, and an absolute path is used as it stands.
    WriteUserDirs(Home() + "/.config", "XDG_DOCUMENTS_DIR=\"/srv/my \\\"docs\\\"\"\n");
    EXPECT_EQ(DocumentsFolder(), u"/srv/my \"docs\"");
}

// Both files exist with different entries, so the answer shows that XDG_CONFIG_HOME's file is read
// instead of HOME/.config's.
TEST_F(DocumentsFolderTest, UserDirsFileFollowsXdgConfigHome) {
    ASSERT_EQ(mkdir(scratch_.At("config").c_str(), 0700), 0);
    WriteUserDirs(scratch_.At("config"), "XDG_DOCUMENTS_DIR=\"$HOME/FromConfigHome\"\n");
    WriteUserDirs(Home() + "/.config", "XDG_DOCUMENTS_DIR=\"$HOME/FromDotConfig\"\n");
    ScopedEnvironment config("XDG_CONFIG_HOME", scratch_.At("config"));
    EXPECT_EQ(DocumentsFolder(), Utf8ToUtf16(Home() + "/FromConfigHome"));
}

TEST_F(DocumentsFolderTest, DocumentsFolderWhenNoUserDirsEntry) {
    // With a user-dirs.dirs that has no documents entry, an existing HOME/Documents folder is
    // chosen.
    WriteUserDirs(Home() + "/.config", "XDG_MUSIC_DIR=\"$HOME/Music\"\n");
    ASSERT_EQ(mkdir((Home() + "/Documents").c_str(), 0700), 0);
    EXPECT_EQ(DocumentsFolder(), Utf8ToUtf16(Home() + "/Documents"));
}

// SetUp made neither a user-dirs.dirs nor a Documents folder, so the answer falls back to HOME
// itself.
TEST_F(DocumentsFolderTest, HomeWhenNothingElse) {
    EXPECT_EQ(DocumentsFolder(), Utf8ToUtf16(Home()));
}

TEST_F(DocumentsFolderTest, EmptyWithoutHome) {
    ScopedEnvironment noHome("HOME", std::nullopt);
    EXPECT_EQ(DocumentsFolder(), u"");
}

TEST(FileSystemTest, ProgramFolderHoldsTheTestProgram) {
    char resolved[PATH_MAX];
    // The QVRNX_BIN_DIR macro is resolved with realpath so that relative parts and links compare
    // equal to ProgramFolder's answer.
    ASSERT_NE(realpath(QVRNX_BIN_DIR, resolved), nullptr);
    EXPECT_EQ(ProgramFolder(), Utf8ToUtf16(resolved));
}

// The value is stored as UTF-8 bytes and must come back as UTF-16. Once the variable is gone the
// answer is the empty string.
TEST(FileSystemTest, EnvironmentValueIsUtf16) {
    ScopedEnvironment set("QVRNX_TEST_VALUE", "caf\xC3\xA9");
    EXPECT_EQ(EnvironmentValue("QVRNX_TEST_VALUE"), u"caf\u00E9");
    ScopedEnvironment unset("QVRNX_TEST_VALUE", std::nullopt);
    EXPECT_EQ(EnvironmentValue("QVRNX_TEST_VALUE"), u"");
}

}  // namespace
}  // namespace qvrnx::platform
