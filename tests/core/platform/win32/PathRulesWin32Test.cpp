// PathRulesWin32Test.cpp - Windows path spelling: drive letters, UNC roots, "/" read as "\",
// canonical forms, splitting, joining and the names Windows refuses.
#include "core/platform/PathRules.h"

#include <gtest/gtest.h>

#include "core/base/AsciiCase.h"

#include "tests/core/platform/win32/Win32TestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::W;
using testsupport::WindowsScratch;

TEST(PathRulesWin32Test, TheSeparatorIsTheBackslash) {
    EXPECT_EQ(kPathSeparator, u'\\');
}

// A path is absolute only with a drive letter and a separator, or a UNC server and share. A root
// is a path that is nothing but a root: "C:", "\\", "C:\\" (even with doubled separators), or a
// server and share with or without a trailing separator. A digit before the colon is no drive
// letter.
TEST(PathRulesWin32Test, AbsolutePathsAndRoots) {
    struct Case {
        std::u16string_view path;
        bool absolute;
        bool root;
    };
    const Case cases[] = {
        {u"C:\\", true, true},
        {u"C:/", true, true},
        {u"c:\\\\", true, true},
        {u"C:", false, true},
        {u"\\", false, true},
        {u"C:\\LOG", true, false},
        {u"C:\\LOG\\", true, false},
        {u"C:/LOG/RUN", true, false},
        {u"\\\\server\\share", true, true},
        {u"\\\\server\\share\\", true, true},
        {u"//server/share/", true, true},
        {u"\\\\server\\share\\LOG", true, false},
        {u"\\LOG", false, false},
        {u"C:LOG", false, false},
        {u"LOG", false, false},
        {u"1:\\LOG", false, false},
        {u"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(W(c.path)));
        EXPECT_EQ(IsAbsolutePath(c.path), c.absolute);
        EXPECT_EQ(IsDriveRoot(c.path), c.root);
    }
}

// A work folder must be on a drive: a UNC path names none.
TEST(PathRulesWin32Test, OnlyDriveLetterPathsNameTheirDrive) {
    // A drive letter counts even without a separator ("C:TEMP"). UNC paths, paths starting at the
    // root of the current drive and bare names do not name a drive.
    EXPECT_TRUE(NamesItsDrive(u"C:\\TEMP"));
    EXPECT_TRUE(NamesItsDrive(u"d:/temp"));
    EXPECT_TRUE(NamesItsDrive(u"C:TEMP"));
    EXPECT_FALSE(NamesItsDrive(u"\\\\server\\share\\TEMP"));
    EXPECT_FALSE(NamesItsDrive(u"\\TEMP"));
    EXPECT_FALSE(NamesItsDrive(u"TEMP"));
}

TEST(PathRulesWin32Test, CanonicalForms) {
    struct Case {
        std::u16string_view path;
        std::u16string_view canonical;
    };
    // ".." never climbs above a drive or share root ("C:\\..\\.." gives "C:\\"), but in a relative
    // path the extra ".." are kept ("a\\..\\..\\b" gives "..\\b"). A share root gains a trailing
    // "\\", other paths lose theirs, "/" becomes "\\" and "C:a\\..\\b" stays drive-relative as
    // "C:b".
    const Case cases[] = {
        {u"C:\\LOG\\.\\A\\..\\B", u"C:\\LOG\\B"},
        {u"C:/LOG//B/", u"C:\\LOG\\B"},
        {u"C:\\..\\..", u"C:\\"},
        {u"C:\\", u"C:\\"},
        {u"C:\\LOG\\..", u"C:\\"},
        {u"\\\\srv\\share\\a\\..\\..\\b", u"\\\\srv\\share\\b"},
        {u"\\\\srv\\share", u"\\\\srv\\share\\"},
        {u"//srv/share/a/./b", u"\\\\srv\\share\\a\\b"},
        {u"a\\..\\..\\b", u"..\\b"},
        {u"a\\.", u"a"},
        {u".", u"."},
        {u"\\a\\..\\..", u"\\"},
        {u"C:a\\..\\b", u"C:b"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(W(c.path)));
        EXPECT_EQ(Canonicalize(c.path), c.canonical);
    }
}

TEST(PathRulesWin32Test, SplitsFolderNameAndExtension) {
    struct Case {
        std::u16string_view path;
        std::u16string_view folder;
        std::u16string_view name;
        std::u16string_view extension;
    };
    // The folder keeps its trailing separator and its spelling, "/" included. The extension starts
    // at the last dot of the last component only: "x.tar.gz" splits into "x.tar" and ".gz", and
    // the dot in "LOG.D" gives no extension.
    const Case cases[] = {
        {u"C:\\LOG\\PAYROLL.clg", u"C:\\LOG\\", u"PAYROLL", u".clg"},
        {u"C:/LOG/x.tar.gz", u"C:/LOG/", u"x.tar", u".gz"},
        {u"C:PAYROLL.clg", u"C:", u"PAYROLL", u".clg"},
        {u"\\\\srv\\share\\RUN", u"\\\\srv\\share\\", u"RUN", u""},
        {u"C:\\LOG.D\\RUN", u"C:\\LOG.D\\", u"RUN", u""},
        {u"name", u"", u"name", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(W(c.path)));
        const PathParts parts = SplitPath(c.path);
        EXPECT_EQ(parts.folder, c.folder);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.extension, c.extension);
    }
}

TEST(PathRulesWin32Test, JoinsWithOneSeparator) {
    // Any separators where the two parts meet collapse to one "\\". Separators inside the folder
    // keep their spelling ("C:/LOG/" gives "C:/LOG\\X.clg"). An empty folder gives the name alone.
    EXPECT_EQ(JoinPath(u"C:\\LOG", u"X.clg"), u"C:\\LOG\\X.clg");
    EXPECT_EQ(JoinPath(u"C:\\LOG\\\\", u"\\X.clg"), u"C:\\LOG\\X.clg");
    EXPECT_EQ(JoinPath(u"C:\\", u"X.clg"), u"C:\\X.clg");
    EXPECT_EQ(JoinPath(u"C:/LOG/", u"X.clg"), u"C:/LOG\\X.clg");
    EXPECT_EQ(JoinPath(u"\\\\srv\\share\\", u"X"), u"\\\\srv\\share\\X");
    EXPECT_EQ(JoinPath(u"", u"X.clg"), u"X.clg");
}

TEST(PathRulesWin32Test, ForbiddenCharactersAfterTheFirstTwo) {
    struct Case {
        std::u16string_view path;
        bool forbidden;
    };
    // The first two characters are never checked, so a drive colon, a UNC "\\\\" and the "|" in
    // "a|" all pass. After them, "/" is refused as well as : * ? " < > |.
    const Case cases[] = {
        {u"C:\\LOG\\A.clg", false},
        {u"\\\\srv\\share\\A", false},
        {u"C:\\LOG\\A*.clg", true},
        {u"C:\\LOG\\A?.clg", true},
        {u"C:\\LOG/A.clg", true},
        {u"C:\\A:B", true},
        {u"C:\\A\"B", true},
        {u"C:\\A<B", true},
        {u"C:\\A>B", true},
        {u"C:\\A|B", true},
        {u"a|", false},
        {u"C:", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(W(c.path)));
        EXPECT_EQ(HasForbiddenNameCharacters(c.path), c.forbidden);
    }
}

// A program or test case name becomes part of a file name: it may not leave the folder, hold
// what Windows refuses in names, or name a device (the file would go to the device).
TEST(PathRulesWin32Test, NamesUsableInFileNames) {
    struct Case {
        std::u16string_view name;
        bool usable;
    };
    // Device names are refused without regard to case, and also with an extension or a trailing
    // space ("NUL.txt", "AUX "). Longer names, "COM0" and a bare "LPT" stay usable. Separators,
    // control characters, "." and ".." are refused.
    const Case cases[] = {
        {u"PAYROLL", true},  {u"A.B", true},   {u"COM0", true},         {u"CONSOLE", true},
        {u"NULL", true},     {u"LPT", true},   {u"\u65E5\u672C", true}, {u".", false},
        {u"..", false},      {u"A\\B", false}, {u"A/B", false},         {u"A:B", false},
        {u"A*B", false},     {u"A?B", false},  {u"A\"B", false},        {u"A<B", false},
        {u"A>B", false},     {u"A|B", false},  {u"A\u0001B", false},    {u"CON", false},
        {u"con", false},     {u"Nul", false},  {u"NUL.txt", false},     {u"AUX ", false},
        {u"PRN.a.b", false}, {u"COM1", false}, {u"lpt9", false},        {u"CONIN$", false},
        {u"CONOUT$", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(W(c.name)));
        EXPECT_EQ(IsUsableInFileName(c.name), c.usable);
    }
}

// The current folder of the process is changed for one test and restored afterwards.
class CurrentFolderTest : public ::testing::Test {
  protected:
    // before_ is declared after scratch_, so the current folder is read after the scratch folder
    // exists and before the process switches into it.
    CurrentFolderTest() : before_(CurrentFolder()) {
        EXPECT_TRUE(SetCurrentDirectoryW(W(scratch_.Path()).c_str()));
    }
    // The destructor body runs before scratch_ is destroyed, so the process has already left the
    // scratch folder by then, and later tests see the original folder.
    ~CurrentFolderTest() override { SetCurrentDirectoryW(W(before_).c_str()); }

    WindowsScratch scratch_;
    std::u16string before_;
};

TEST_F(CurrentFolderTest, RelativePathsAreQualifiedAgainstTheCurrentFolder) {
    const std::u16string current = CurrentFolder();
    ASSERT_TRUE(EqualsIgnoringCase(current, scratch_.Path()));
    const std::u16string drive = current.substr(0, 2);
    // SplitPath keeps the trailing separator of the folder, so parent + "X" has exactly one
    // separator.
    const std::u16string parent = SplitPath(current).folder;

    // A relative path is put under the current folder with "/" turned into "\\", and ".." is
    // resolved. "\\X" goes to the root of the current drive, and an empty path gives the current
    // folder. Absolute paths come back unchanged, not canonicalized, as "D:\\LOG\\..\\X" shows.
    EXPECT_EQ(MakeAbsolute(u"A\\B"), current + u"\\A\\B");
    EXPECT_EQ(MakeAbsolute(u"A/B"), current + u"\\A\\B");
    EXPECT_EQ(MakeAbsolute(u"..\\X"), parent + u"X");
    EXPECT_EQ(MakeAbsolute(u"\\X"), drive + u"\\X");
    EXPECT_EQ(MakeAbsolute(u""), current);
    EXPECT_EQ(MakeAbsolute(u"D:\\LOG\\..\\X"), u"D:\\LOG\\..\\X");
    EXPECT_EQ(MakeAbsolute(u"\\\\srv\\share\\X"), u"\\\\srv\\share\\X");
}

}  // namespace
}  // namespace qvrnx::platform
