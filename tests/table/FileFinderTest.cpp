// FileFinderTest.cpp - the order in which files are found under a folder tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "table/FileFinder.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

using testsupport::ScratchFolder;

std::vector<std::string> Relative(const ScratchFolder& folder,
                                  const std::vector<std::u16string>& paths) {
    std::vector<std::string> names;
    for (const std::u16string& path : paths) {
        names.push_back(Utf16ToUtf8(path).substr(folder.Path().size() + 1));
    }
    return names;
}

class FileFinderTree : public ::testing::Test {
  protected:
    void SetUp() override {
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
    const std::vector<std::string> expected = {"top/A.CLG",           "top/b.clg",
                                               "top/sub1/c.Clg",      "top/sub2/e.clg",
                                               "top/sub1/deep/d.clg", "top/sub2/deeper/g.clg"};
    EXPECT_EQ(Relative(folder_, FindFilesByExtension(folder_.At16("top"), {u"clg"}, true)),
              expected);
}

TEST_F(FileFinderTree, WithoutSubfoldersOnlyTheFolderItself) {
    const std::vector<std::string> expected = {"top/A.CLG", "top/b.clg"};
    EXPECT_EQ(Relative(folder_, FindFilesByExtension(folder_.At16("top"), {u"CLG"}, false)),
              expected);
}

TEST_F(FileFinderTree, EachExtensionInTurnWithinAFolder) {
    const std::vector<std::string> expected = {
        "top/a.cob",      "top/A.CLG",      "top/b.clg",           "top/sub1/c.Clg",
        "top/sub2/f.cob", "top/sub2/e.clg", "top/sub1/deep/d.clg", "top/sub2/deeper/g.clg"};
    EXPECT_EQ(Relative(folder_, FindFilesByExtension(folder_.At16("top"), {u"cob", u"clg"}, true)),
              expected);
}

TEST(FileFinder, FolderNameWithPatternCharacters) {
    ScratchFolder folder;
    folder.Write("a[1]*/x.end", "x");
    const std::vector<std::string> expected = {"a[1]*/x.end"};
    EXPECT_EQ(Relative(folder, FindFilesByExtension(folder.At16("a[1]*"), {u"end"}, true)),
              expected);
}

TEST(FileFinder, MissingFolderGivesNothing) {
    ScratchFolder folder;
    EXPECT_TRUE(FindFilesByExtension(folder.At16("none"), {u"clg"}, true).empty());
}

}  // namespace
}  // namespace qvrnx
