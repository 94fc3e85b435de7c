// JapaneseSessionTest.cpp - the user's languages and the console code page in a Japanese session
// (run with LC_ALL=ja_JP.UTF-8, which wine turns into language 1041 and ANSI code page 932).
#include <gtest/gtest.h>

#include "core/platform/Console.h"
#include "core/platform/Language.h"
#include "tests/core/platform/win32/Win32TestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::Hex;

TEST(JapaneseSessionPlatformTest, LanguagesAndCodePage932) {
    ASSERT_EQ(GetACP(), 932u) << "the test runs in a Japanese session (LC_ALL=ja_JP.UTF-8)";
    EXPECT_EQ(UiLanguage(), kLanguageJapanese);
    EXPECT_EQ(UserDefaultLanguage(), kLanguageJapanese);
    struct Case {
        const char* what;
        std::u16string text;
        const char* bytes;
    };
    const Case cases[] = {
        {"kanji", u"\u65E5\u672C", "93 FA 96 7B"},
        {"half-width katakana", u"\uFF71", "B1"},
        {"ASCII", u"C:\\LOG", "43 3A 5C 4C 4F 47"},
        {"no form in code page 932", u"\u00E9", "3F"},
        {"supplementary character", u"\U0001F600", "3F"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Hex(ToLocaleCharset(c.text)), c.bytes);
    }
}

}  // namespace
}  // namespace qvrnx::platform
