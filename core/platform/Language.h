// Language.h - the user's languages: the one of the user interface and the default one.
//
// Languages are Windows language identifiers. Windows gives them itself
// (GetUserDefaultUILanguage, GetUserDefaultLangID); POSIX maps the locale environment
// variables onto 1033, 1041 or kLanguageOther. Callers tell 1033 and 1041 apart from all
// others; any further value is another language.
#pragma once

namespace qvrnx::platform {

inline constexpr int kLanguageEnglishUs = 1033;  // 0x0409
inline constexpr int kLanguageJapanese = 1041;   // 0x0411
// A language that is neither of the two (the one such value the POSIX build gives).
inline constexpr int kLanguageOther = 0;

// Language of the user interface. POSIX: first non-empty of LC_ALL, LC_MESSAGES, LANG.
int UiLanguage();

// The user's default language (dates, times). POSIX: first non-empty of LC_ALL, LC_TIME, LANG.
int UserDefaultLanguage();

}  // namespace qvrnx::platform
