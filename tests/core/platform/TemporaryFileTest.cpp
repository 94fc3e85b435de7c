// TemporaryFileTest.cpp - tests of uniquely named work files.
#include "core/platform/TemporaryFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <set>

#include "tests/core/platform/PlatformTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::platform {
namespace {

using testsupport::ScratchFolder;

// Twenty calls in one folder must give twenty distinct paths. Each path is the folder, "/" and the
// prefix, followed by at least one more character. Each file must be a new, empty regular file
// that only its owner may read and write (mode 0600).
TEST(TemporaryFileTest, NewEmptyPrivateFilesWithThePrefix) {
    ScratchFolder scratch;
    std::set<std::u16string> paths;
    for (int i = 0; i < 20; ++i) {
        std::u16string path;
        ASSERT_EQ(CreateUniqueFile(scratch.Path16(), u"EXC", path), 0);
        const std::u16string start = scratch.Path16() + u"/EXC";
        EXPECT_EQ(path.substr(0, start.size()), start);
        EXPECT_GT(path.size(), start.size());
        struct stat info;
        ASSERT_EQ(stat(Utf16ToUtf8(path).c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
        EXPECT_EQ(info.st_size, 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        paths.insert(path);
    }
    EXPECT_EQ(paths.size(), 20u);
}

TEST(TemporaryFileTest, FolderWithTrailingSeparator) {
    ScratchFolder scratch;
    std::u16string path;
    ASSERT_EQ(CreateUniqueFile(scratch.Path16() + u"/", u"EXC", path), 0);
    // A folder given with a trailing "/" still gives exactly one separator before the prefix: the
    // first folder-length-plus-four characters are the folder, "/" and "EXC".
    EXPECT_EQ(path.substr(0, scratch.Path16().size() + 4), scratch.Path16() + u"/EXC");
}

TEST(TemporaryFileTest, MissingFolderGivesTheErrorNumber) {
    ScratchFolder scratch;
    std::u16string path = u"unchanged";
    // On failure the errno value comes back, here ENOENT, and the output path keeps its old value.
    EXPECT_EQ(CreateUniqueFile(scratch.At16("missing"), u"EXC", path), ENOENT);
    EXPECT_EQ(path, u"unchanged");
}

}  // namespace
}  // namespace qvrnx::platform
