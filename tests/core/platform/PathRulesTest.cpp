// PathRulesTest.cpp - tests of the POSIX path spelling rules.
#include "core/base/AsciiCase.h"
#include "core/platform/PathRules.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/core/platform/PlatformTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::platform {
namespace {

using testsupport::ScratchFolder;

// Any leading slash makes a path absolute. Only a path made of slashes alone counts as the root,
// so "/." is absolute but not the root. Drive-letter spellings and a leading space are neither.
TEST(PathRulesTest, AbsoluteAndRoot) {
    struct Case {
        std::u16string_view path;
        bool absolute;
        bool root;
    };
    const Case cases[] = {
        {u"/", true, true},        {u"//", true, true},      {u"///", true, true},
        {u"/home", true, false},   {u"/home/", true, false}, {u"home", false, false},
        {u"./home", false, false}, {u"", false, false},      {u"C:\\", false, false},
        {u"C:", false, false},     {u" /", false, false},    {u"/.", true, false},
    };
    for (const Case& c : cases) {
        // Labels a failure with the path in UTF-8.
        SCOPED_TRACE(Utf16ToUtf8(c.path));
        EXPECT_EQ(IsAbsolutePath(c.path), c.absolute);
        EXPECT_EQ(IsDriveRoot(c.path), c.root);
    }
}

// Canonicalisation works on the text alone. ".." at the root stays at the root ("/../a" gives
// "/a"), but leading ".." is kept in a relative path ("a/../.." gives ".."). A relative path that
// collapses to nothing gives ".". Names such as ".b", "..c" or "..." are ordinary components.
TEST(PathRulesTest, CanonicalFormIsLexical) {
    struct Case {
        std::u16string_view path;
        std::u16string_view canonical;
    };
    const Case cases[] = {
        {u"/", u"/"},
        {u"//", u"/"},
        {u"/..", u"/"},
        {u"/../..", u"/"},
        {u"/../a", u"/a"},
        {u"a//b/./c/", u"a/b/c"},
        {u"/a//b/./c/", u"/a/b/c"},
        {u"/a/b/../c", u"/a/c"},
        {u"/a/b/../../..", u"/"},
        {u"/a/./", u"/a"},
        {u"..", u".."},
        {u"../a", u"../a"},
        {u"a/../..", u".."},
        {u"a/..", u"."},
        {u".", u"."},
        {u"./a", u"a"},
        {u"a/.b/..c/...", u"a/.b/..c/..."},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.path));
        EXPECT_EQ(Canonicalize(c.path), c.canonical);
    }
}

// The extension starts at the last dot of the last component, and the folder keeps its trailing
// slash. A dot in the folder is not an extension, a name that starts with a dot is all extension,
// and a trailing dot gives the extension ".".
TEST(PathRulesTest, SplitIntoFolderNameAndExtension) {
    struct Case {
        std::u16string_view path;
        std::u16string_view folder, name, extension;
    };
    const Case cases[] = {
        {u"/data/PAYROLL.clg", u"/data/", u"PAYROLL", u".clg"},
        {u"/data/a.b.CBL", u"/data/", u"a.b", u".CBL"},
        {u"/data/PAYROLL", u"/data/", u"PAYROLL", u""},
        {u"/data.d/PAYROLL", u"/data.d/", u"PAYROLL", u""},
        {u"PAYROLL.clg", u"", u"PAYROLL", u".clg"},
        {u"/data/", u"/data/", u"", u""},
        {u"/", u"/", u"", u""},
        {u"/data/.hidden", u"/data/", u"", u".hidden"},
        {u"/data/name.", u"/data/", u"name", u"."},
        {u"", u"", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.path));
        PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.extension, c.extension);
    }
}

// Extra slashes on both sides of the join are dropped, and a folder of slashes alone joins as the
// root. An empty folder yields the name alone; an empty name leaves the trailing slash.
TEST(PathRulesTest, JoinUsesExactlyOneSeparator) {
    struct Case {
        std::u16string_view folder, name, joined;
    };
    const Case cases[] = {
        {u"/data", u"A.clg", u"/data/A.clg"},
        {u"/data/", u"A.clg", u"/data/A.clg"},
        {u"/data//", u"/A.clg", u"/data/A.clg"},
        {u"/", u"A.clg", u"/A.clg"},
        {u"//", u"A.clg", u"/A.clg"},
        {u"rel", u"A.clg", u"rel/A.clg"},
        {u"", u"A.clg", u"A.clg"},
        {u"/data", u"", u"/data/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.folder) + " + " + Utf16ToUtf8(c.name));
        EXPECT_EQ(JoinPath(c.folder, c.name), c.joined);
    }
}

// Checking starts at the third character. In "*?/rest" both marks sit at positions 0 and 1 and are
// passed over, while in "ab*" the star is third and counts. The forbidden set is * ? " < > |;
// colon and backslash pass.
TEST(PathRulesTest, ForbiddenCharactersCountFromTheThirdCharacter) {
    struct Case {
        std::u16string_view path;
        bool forbidden;
    };
    const Case cases[] = {
        {u"/data/a*.clg", true}, {u"/data/a?.clg", true}, {u"/data/a\".clg", true},
        {u"/data/a<.clg", true}, {u"/data/a>.clg", true}, {u"/data/a|.clg", true},
        {u"*?/rest", false},     {u"ab*", true},          {u"/data/a:b.clg", false},
        {u"/data/a\\b", false},  {u"/data/plain", false}, {u"", false},
        {u"a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.path));
        EXPECT_EQ(HasForbiddenNameCharacters(c.path), c.forbidden);
    }
}

TEST(PathRulesTest, NamesFromFilesThatWouldLeaveTheirFolderAreNotUsable) {
    struct Case {
        std::u16string_view name;
        bool usable;
    };
    // A name is unusable if it is "." or "..", or if it contains a slash or a NUL. "..." and
    // non-ASCII names stay usable. The NUL case gives its length, 3, because a view built from the
    // bare literal would stop at the NUL.
    const Case cases[] = {
        {u"PAYROLL", true},   {u"売上集計", true},
        {u"A.B", true},       {u"...", true},
        {u"-", true},         {u".", false},
        {u"..", false},       {u"../../ESCAPED", false},
        {u"SUB/PROG", false}, {u"/", false},
        {u"PROG/", false},    {std::u16string_view(u"A\0B", 3), false},
        {u"A:B\\C", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Utf16ToUtf8(c.name));
        EXPECT_EQ(IsUsableInFileName(c.name), c.usable);
    }
}

TEST(PathRulesTest, CaseInsensitiveComparisonFoldsAsciiOnly) {
    EXPECT_TRUE(EqualsIgnoringCase(u".CLG", u".clg"));
    EXPECT_TRUE(EqualsIgnoringCase(u"NoNumber", u"NONUMBER"));
    EXPECT_FALSE(EqualsIgnoringCase(u".clg", u".clgx"));
    EXPECT_FALSE(EqualsIgnoringCase(u"a", u"b"));
    // U+00E9 and U+00C9 differ by 0x20 just as ASCII case pairs do, yet they must not compare
    // equal. '@' and '`' differ by 0x20 too.
    EXPECT_FALSE(EqualsIgnoringCase(u"\u00E9", u"\u00C9"));
    EXPECT_FALSE(EqualsIgnoringCase(u"@", u"`"));  // neighbours of the letter ranges
}

TEST(PathRulesTest, MakeAbsoluteJoinsRelativePathsToTheCurrentFolder) {
    ScratchFolder scratch;
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    // The expected folder is read back with getcwd after the chdir, not taken from the scratch
    // path. It is spelled the way the system reports the current folder, which can differ when the
    // scratch path passes through a symbolic link.
    ASSERT_EQ(chdir(scratch.Path().c_str()), 0);
    char current[4096];
    ASSERT_NE(getcwd(current, sizeof current), nullptr);
    const std::u16string here = Utf8ToUtf16(current);

    EXPECT_EQ(CurrentFolder(), here);
    EXPECT_EQ(MakeAbsolute(u"sub/A.clg"), here + u"/sub/A.clg");
    // An empty relative path yields the current folder itself, with no trailing slash.
    EXPECT_EQ(MakeAbsolute(u""), here);
    EXPECT_EQ(MakeAbsolute(u"/abs/A.clg"), u"/abs/A.clg");
    // Restores the test program's current folder for the tests that run after this one.
    ASSERT_EQ(chdir(previous), 0);
}

}  // namespace
}  // namespace qvrnx::platform
