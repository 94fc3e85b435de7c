// VerdictTest.cpp - which rights the folder walk gives: extension and folder-name exemptions,
// FULL inherited downwards, CRYP everywhere.
#include <gtest/gtest.h>

#include <string>

#include "permission/engine/Verdict.h"

namespace aclmend {
namespace {

// Checks the pure functions that choose READ, CRYP or FULL for each folder and file of a walk. The
// inputs are the parent's rights as an int, the cryp flag and the lists of exempt extensions and
// folder names. The tables show the precedence: a FULL parent first, then cryp, then the lists,
// and READ otherwise. kNone is the parent value used for the base object.
constexpr int kNone = 0;
constexpr int kFullParent = static_cast<int>(Rights::kFull);
constexpr int kReadParent = static_cast<int>(Rights::kRead);
constexpr int kCrypParent = static_cast<int>(Rights::kCryp);

const char* const kExtensions[] = {"log", "TMP", "d"};
const char* const kFolderNames[] = {"cache", "Var/Spool", "LOGS"};
// Each list is given as a count followed by its array. The mixed case and the "Var/Spool" entry
// show that matching ignores case and can span two path components.
const ExemptionLists kLists{3, kExtensions, 3, kFolderNames};

struct FolderCase {
    int parent;
    bool cryp;
    const char* below;
    Rights expected;
};

TEST(AclmendVerdict, FoldersByParentCrypAndWholeNameComponents) {
    const FolderCase cases[] = {
        {kNone, false, "", Rights::kRead},  // the base folder
        {kNone, false, "/", Rights::kRead},
        {kReadParent, false, "/cache", Rights::kFull},
        {kReadParent, false, "/CACHE", Rights::kFull},       // any case
        {kReadParent, false, "cache", Rights::kFull},        // with or without a leading "/"
        {kReadParent, false, "/a/b/Cache", Rights::kFull},   // at any depth
        {kReadParent, false, "/cache/more", Rights::kFull},  // (the walk inherits FULL anyway)
        {kReadParent, false, "/mycache", Rights::kRead},     // whole components only
        {kReadParent, false, "/cachey", Rights::kRead},
        {kReadParent, false, "/ca/che", Rights::kRead},
        {kReadParent, false, "/var/spool", Rights::kFull},  // a listed name with a separator
        {kReadParent, false, "/x/var/spool/y", Rights::kFull},
        {kReadParent, false, "/var/spooler", Rights::kRead},
        {kReadParent, false, "/logs", Rights::kFull},
        {kReadParent, false, "/log", Rights::kRead},
        {kReadParent, false, "/other", Rights::kRead},
        {kFullParent, false, "/other", Rights::kFull},  // FULL goes down
        {kFullParent, true, "/other", Rights::kFull},   // even over CRYP
        {kReadParent, true, "/other", Rights::kCryp},
        {kReadParent, true, "/cache", Rights::kCryp},  // CRYP before the lists
        {kCrypParent, true, "/x", Rights::kCryp},
        {kNone, true, "", Rights::kCryp},
    };
    // The same scratch string is passed to every FolderVerdict call in turn.
    std::string scratch;
    for (const FolderCase& c : cases) {
        EXPECT_EQ(FolderVerdict(c.parent, c.cryp, c.below, kLists, scratch), c.expected)
            << "parent " << c.parent << " cryp " << c.cryp << " below \"" << c.below << "\"";
    }
}

struct FileCase {
    int parent;
    bool cryp;
    const char* name;
    Rights expected;
};

TEST(AclmendVerdict, FilesByFolderCrypAndExtension) {
    // Only the part after the last dot is compared, ignoring case, so "a.log.gz" is READ and
    // ".log" has the extension log.
    const FileCase cases[] = {
        {kReadParent, false, "a.log", Rights::kFull},
        {kReadParent, false, "a.LOG", Rights::kFull},
        {kReadParent, false, "a.Log", Rights::kFull},
        {kReadParent, false, "a.tmp", Rights::kFull},  // listed as "TMP"
        {kReadParent, false, "archive.tar.d", Rights::kFull},
        {kReadParent, false, "a.log.gz", Rights::kRead},  // the last extension counts
        {kReadParent, false, "a.logs", Rights::kRead},
        {kReadParent, false, "log", Rights::kRead},   // no extension
        {kReadParent, false, ".log", Rights::kFull},  // the part after the dot
        {kReadParent, false, "a.", Rights::kRead},
        {kReadParent, false, "a.txt", Rights::kRead},
        {kFullParent, false, "a.txt", Rights::kFull},  // in a FULL folder
        {kReadParent, true, "a.log", Rights::kCryp},
        {kFullParent, true, "a.txt", Rights::kFull},
        {kNone, false, "a.log", Rights::kFull},  // a file named as the base
        {kNone, false, "a.txt", Rights::kRead},
    };
    for (const FileCase& c : cases) {
        EXPECT_EQ(FileVerdict(c.parent, c.cryp, c.name, kLists), c.expected)
            << "parent " << c.parent << " cryp " << c.cryp << " name \"" << c.name << "\"";
    }
}

TEST(AclmendVerdict, WithoutListsEverythingIsRead) {
    std::string scratch;
    // A default-constructed ExemptionLists exempts nothing.
    const ExemptionLists none;
    EXPECT_EQ(FolderVerdict(kReadParent, false, "/cache", none, scratch), Rights::kRead);
    EXPECT_EQ(FileVerdict(kReadParent, false, "a.log", none), Rights::kRead);
}

TEST(AclmendVerdict, AnEmptyListedExtensionMatchesNamesWithoutOne) {
    // An empty listed extension matches a name with no dot at all.
    const char* const extensions[] = {""};
    const ExemptionLists lists{1, extensions, 0, nullptr};
    EXPECT_EQ(FileVerdict(kReadParent, false, "Makefile", lists), Rights::kFull);
    EXPECT_EQ(FileVerdict(kReadParent, false, "a.c", lists), Rights::kRead);
}

TEST(AclmendVerdict, ExtensionIsThePartAfterTheLastDot) {
    // A trailing dot gives an empty extension, while a leading dot starts the extension.
    EXPECT_EQ(Extension("a.b.c"), "c");
    EXPECT_EQ(Extension("abc"), "");
    EXPECT_EQ(Extension("abc."), "");
    EXPECT_EQ(Extension(".profile"), "profile");
}

}  // namespace
}  // namespace aclmend
