// LanguageTest.cpp - tests of the locale-name mapping and of which variable decides.
#include "core/platform/Language.h"

#include <gtest/gtest.h>

#include "tests/core/platform/PlatformTestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::ScopedEnvironment;

// Only the exact lowercase prefixes "ja" and "en" count, plus the exact names "C" and "POSIX". "C"
// may carry a codeset suffix, while "POSIX.UTF-8" may not. Case variants such as "JA_JP" or "c"
// and other languages give kLanguageOther. An empty name gives English.
TEST(LanguageTest, LocaleNameMapping) {
    struct Case {
        std::string_view locale;
        int language;
    };
    const Case cases[] = {
        {"ja_JP.UTF-8", kLanguageJapanese},
        {"ja_JP.eucJP", kLanguageJapanese},
        {"ja", kLanguageJapanese},
        {"en_US.UTF-8", kLanguageEnglishUs},
        {"en_GB", kLanguageEnglishUs},
        {"en", kLanguageEnglishUs},
        {"C", kLanguageEnglishUs},
        {"C.UTF-8", kLanguageEnglishUs},
        {"C.utf8", kLanguageEnglishUs},
        {"POSIX", kLanguageEnglishUs},
        {"", kLanguageEnglishUs},
        {"de_DE.UTF-8", kLanguageOther},
        {"fr_FR", kLanguageOther},
        {"JA_JP", kLanguageOther},
        {"Ca", kLanguageOther},
        {"POSIX.UTF-8", kLanguageOther},
        {"c", kLanguageOther},
    };
    for (const Case& c : cases) {
        // Labels any failure in this loop with the locale name being tested.
        SCOPED_TRACE(std::string(c.locale));
        EXPECT_EQ(LanguageFromLocaleName(c.locale), c.language);
    }
}

// The UI language is taken from LC_ALL, then LC_MESSAGES, then LANG; the user default uses LC_TIME
// in place of LC_MESSAGES. An empty value is skipped like an unset one (row 4). With all unset,
// both give English.
TEST(LanguageTest, FirstNonEmptyVariableDecides) {
    using Value = std::optional<std::string>;
    struct Case {
        Value lcAll, lcMessages, lcTime, lang;
        int ui;
        int userDefault;
    };
    const std::nullopt_t unset = std::nullopt;
    const Case cases[] = {
        {"ja_JP.UTF-8", "de_DE", "de_DE", "de_DE", kLanguageJapanese, kLanguageJapanese},
        {"", "ja_JP.UTF-8", "de_DE", "en_US", kLanguageJapanese, kLanguageOther},
        {unset, "de_DE", "ja_JP", "en_US", kLanguageOther, kLanguageJapanese},
        {unset, "", "", "ja_JP.UTF-8", kLanguageJapanese, kLanguageJapanese},
        {unset, unset, unset, "de_DE", kLanguageOther, kLanguageOther},
        {unset, unset, unset, unset, kLanguageEnglishUs, kLanguageEnglishUs},
        {"C.UTF-8", "ja_JP", "ja_JP", "ja_JP", kLanguageEnglishUs, kLanguageEnglishUs},
    };
    for (const Case& c : cases) {
        // The four variables are set for this iteration only. The destructors restore them at the
        // end of each pass, in reverse order.
        ScopedEnvironment lcAll("LC_ALL", c.lcAll);
        ScopedEnvironment lcMessages("LC_MESSAGES", c.lcMessages);
        ScopedEnvironment lcTime("LC_TIME", c.lcTime);
        ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(UiLanguage(), c.ui);
        EXPECT_EQ(UserDefaultLanguage(), c.userDefault);
    }
}

}  // namespace
}  // namespace qvrnx::platform
