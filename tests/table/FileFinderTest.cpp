// FileFinderTest.cpp - the order in which files are found under a folder tree.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "table/FileFinder.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

using testsupport::ScratchFolder;

std::vector<std::string> Relative(const ScratchFolder& folder, const FoundFiles& found) {
    // Every call through this helper also checks that no folder was unreadable.
    EXPECT_TRUE(found.unreadable.empty());
    std::vector<std::string> names;
    for (const std::u16string& path : found.paths) {
        // Strips the scratch folder path and one separator: with Path() "/s", "/s/top/b.clg"
        // becomes "top/b.clg".
        names.push_back(Utf16ToUtf8(path).substr(folder.Path().size() + 1));
    }
    return names;
}

class FileFinderTree : public ::testing::Test {
  protected:
    void SetUp() override {
        // Files that match "clg" lie at three depths; notes.txt, a.cob and x.clgz do not match,
        // and folder.clg is a folder that must not be listed.
        for (const char* name : {"top/b.clg", "top/A.CLG", "top/notes.txt", "top/a.cob",
                                 "top/x.clgz", "top/sub1/deep/d.clg", "top/sub1/c.Clg",
                                 "top/sub2/e.clg", "top/sub2/f.cob", "top/sub2/deeper/g.clg"}) {
            folder_.Write(name, "x");
        }
        folder_.MakeFolder("top/folder.clg");
    }
    ScratchFolder folder_;
};

TEST_F(FileFinderTree, OwnFilesFirstThenSubfoldersLevelByLevel) {
    // The expected order is breadth-first: top's own files, then the files directly in sub1 and
    // sub2, then those in deep and deeper.
    const std::vector<std::string> expected = {"top/A.CLG",           "top/b.clg",
                                               "top/sub1/c.Clg",      "top/sub2/e.clg",
                                               "top/sub1/deep/d.clg", "top/sub2/deeper/g.clg"};
    EXPECT_EQ(Relative(folder_, FindFilesByExtension(folder_.At16("top"), {u"clg"}, true)),
              expected);
}

TEST_F(FileFinderTree, WithoutSubfoldersOnlyTheFolderItself) {
    // The extension is given as "CLG" yet b.clg is found, so matching ignores case; sub1/c.Clg is
    // missing because subfolders are off.
    const std::vector<std::string> expected = {"top/A.CLG", "top/b.clg"};
    EXPECT_EQ(Relative(folder_, FindFilesByExtension(folder_.At16("top"), {u"CLG"}, false)),
              expected);
}

TEST_F(FileFinderTree, EachExtensionInTurnWithinAFolder) {
    // Within each folder, every .cob file comes before every .clg file, following the order of the
    // extension list rather than name order.
    const std::vector<std::string> expected = {
        "top/a.cob",      "top/A.CLG",      "top/b.clg",           "top/sub1/c.Clg",
        "top/sub2/f.cob", "top/sub2/e.clg", "top/sub1/deep/d.clg", "top/sub2/deeper/g.clg"};
    EXPECT_EQ(Relative(folder_, FindFilesByExtension(folder_.At16("top"), {u"cob", u"clg"}, true)),
              expected);
}

TEST(FileFinder, FolderNameWithPatternCharacters) {
    ScratchFolder folder;
    // The brackets and asterisk in the folder name must be taken literally, not as a pattern.
    folder.Write("a[1]*/x.end", "x");
    const std::vector<std::string> expected = {"a[1]*/x.end"};
    EXPECT_EQ(Relative(folder, FindFilesByExtension(folder.At16("a[1]*"), {u"end"}, true)),
              expected);
}

TEST(FileFinder, MissingFolderGivesNothingAndIsTold) {
    ScratchFolder folder;
    // Relative is not used here, because it expects no unreadable folders.
    const FoundFiles found = FindFilesByExtension(folder.At16("none"), {u"clg"}, true);
    EXPECT_TRUE(found.paths.empty());
    ASSERT_EQ(found.unreadable.size(), 1u);
    EXPECT_EQ(found.unreadable[0].path, folder.At16("none"));
    EXPECT_EQ(found.unreadable[0].error, ENOENT);
}

// Links back up the tree and to a folder already searched: each folder is searched once, so
// the search ends and finds every file once.
TEST_F(FileFinderTree, LinkedFoldersAreSearchedOnce) {
    // sub1/up loops back to top, deeper/again loops back to sub2, and sub3 is a second way into
    // sub2.
    std::filesystem::create_directory_symlink(folder_.At("top"), folder_.At("top/sub1/up"));
    std::filesystem::create_directory_symlink(folder_.At("top/sub2"),
                                              folder_.At("top/sub2/deeper/again"));
    std::filesystem::create_directory_symlink(folder_.At("top/sub2"), folder_.At("top/sub3"));
    const std::vector<std::string> expected = {"top/A.CLG",           "top/b.clg",
                                               "top/sub1/c.Clg",      "top/sub2/e.clg",
                                               "top/sub1/deep/d.clg", "top/sub2/deeper/g.clg"};
    EXPECT_EQ(Relative(folder_, FindFilesByExtension(folder_.At16("top"), {u"clg"}, true)),
              expected);
}

TEST(FileFinder, HiddenEntriesAreLeftOut) {
    ScratchFolder folder;
    // A dot file and every file inside a dot folder are both skipped.
    folder.Write("top/.hidden.clg", "x");
    folder.Write("top/.cache/x.clg", "x");
    folder.Write("top/shown.clg", "x");
    EXPECT_EQ(Relative(folder, FindFilesByExtension(folder.At16("top"), {u"clg"}, true)),
              std::vector<std::string>{"top/shown.clg"});
}

}  // namespace
}  // namespace qvrnx
