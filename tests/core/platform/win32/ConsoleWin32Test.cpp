// ConsoleWin32Test.cpp - console text in the ANSI code page of an English session (1252): what
// the code page has is kept, everything else becomes "?" (never a look-alike).
#include "core/platform/Console.h"

#include <gtest/gtest.h>

#include "core/platform/Language.h"
#include "tests/core/platform/win32/Win32TestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::Hex;

TEST(ConsoleWin32Test, EnglishSessionWritesCodePage1252) {
    ASSERT_EQ(GetACP(), 1252u) << "the test runs in an English session (LC_ALL=C.UTF-8)";
    EXPECT_EQ(UiLanguage(), kLanguageEnglishUs);
    EXPECT_EQ(UserDefaultLanguage(), kLanguageEnglishUs);
    struct Case {
        const char* what;
        std::u16string text;
        const char* bytes;
    };
    const Case cases[] = {
        {"ASCII", u"C:\\LOG 1", "43 3A 5C 4C 4F 47 20 31"},
        {"in the code page", u"\u00E9\u00FC", "E9 FC"},
        {"euro sign", u"\u20AC", "80"},
        {"kanji", u"\u65E5\u672C", "3F 3F"},
        {"no look-alike", u"\u0141", "3F"},
        {"supplementary character", u"\U0001F600", "3F"},
        {"lone surrogates",
         u"A\xD800"
         u"B\xDC00",
         "41 3F 42 3F"},
        {"line breaks inside", u"A\nB\r\nC", "41 0D 0A 42 0D 0A 43"},
        {"empty", u"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Hex(ToLocaleCharset(c.text)), c.bytes);
    }
}

}  // namespace
}  // namespace qvrnx::platform
