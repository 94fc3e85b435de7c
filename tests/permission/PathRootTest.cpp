// PathRootTest.cpp - the library's ygetdirn and ysch, called through its C entries.
#include <gtest/gtest.h>

#include <string>

#include "permission/aclmendmd.h"

namespace {

// Table tests for the library's ygetdirn and ysch, called through their C entries. ygetdirn gives
// the root of a path (a UNC share, a drive with a backslash, or "/") and returns its length. ysch
// gives the byte index of the nth occurrence of a character, or -1 when there is none.
struct RootCase {
    const char* path;
    const char* root;
};

TEST(AclmendPathRoot, RootOfEachKindOfPath) {
    // A UNC root needs a separator after the share, and a drive root needs a letter, a colon and a
    // backslash. Anything else, including "C:/" and a relative path, has no root.
    const RootCase cases[] = {
        {"\\\\server\\share\\folder\\file", "\\\\server\\share\\"},
        {"\\\\server\\share\\", "\\\\server\\share\\"},
        {"\\\\server\\share", ""},  // no separator after the share
        {"\\\\server", ""},
        {"C:\\Program Files\\x", "C:\\"},
        {"c:\\", "c:\\"},
        {"C:relative", ""},
        {"C:/forward", ""},
        {"1:\\x", ""},
        {"/opt/app/lib", "/"},
        {"/", "/"},
        {"relative/path", ""},
        {"", ""},
    };
    for (const RootCase& c : cases) {
        // The buffer is filled with text first, to show that an empty root overwrites it.
        char root[64] = "garbage";
        const int length = ygetdirn(c.path, root, sizeof root);
        EXPECT_STREQ(root, c.root) << c.path;
        EXPECT_EQ(length, static_cast<int>(std::string(c.root).size())) << c.path;
    }
}

TEST(AclmendPathRoot, RootIsCutToTheBufferAndMayBeOnlyMeasured) {
    char root[5];
    // The length returned is the full root's, 15, even though only 4 characters and the terminator
    // fit in the buffer.
    EXPECT_EQ(ygetdirn("\\\\server\\share\\x", root, sizeof root), 15);
    EXPECT_STREQ(root, "\\\\se");
    // A null buffer with size 0 only measures the root.
    EXPECT_EQ(ygetdirn("C:\\x", nullptr, 0), 3);
    // A null path gives 0 and leaves the buffer empty.
    EXPECT_EQ(ygetdirn(nullptr, root, sizeof root), 0);
    EXPECT_STREQ(root, "");
}

struct OccurrenceCase {
    const char* text;
    char character;
    int occurrence;
    int index;
};

TEST(AclmendPathRoot, NthOccurrenceOfACharacter) {
    // Occurrences count from 1 and the index from 0. An occurrence of 0 or less, or one past the
    // last, gives -1. The multibyte case shows that the index counts bytes: three bytes come
    // before '/'.
    const OccurrenceCase cases[] = {
        {"a\\b\\c\\", '\\', 1, 1},  {"a\\b\\c\\", '\\', 2, 3}, {"a\\b\\c\\", '\\', 3, 5},
        {"a\\b\\c\\", '\\', 4, -1}, {"a\\b", '\\', 0, -1},     {"a\\b", '\\', -1, -1},
        {"", 'x', 1, -1},           {"xxx", 'x', 3, 2},        {"\xE6\x97\xA5/", '/', 1, 3},
    };
    for (const OccurrenceCase& c : cases) {
        EXPECT_EQ(ysch(c.text, c.character, c.occurrence), c.index)
            << c.text << " " << c.character << " " << c.occurrence;
    }
    EXPECT_EQ(ysch(nullptr, 'x', 1), -1);
}

}  // namespace
