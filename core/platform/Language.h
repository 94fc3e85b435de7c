// Language.h - the user's languages, from the locale environment variables.
#pragma once

#include <string_view>

namespace qvrnx::platform {

inline constexpr int kLanguageEnglishUs = 1033;  // 0x0409
inline constexpr int kLanguageJapanese = 1041;   // 0x0411
// Any language that is neither of the two (there is only one such value in this build).
inline constexpr int kLanguageOther = 0;

// Maps a locale name: "ja*" -> 1041; "en*", "C", "C.*", "POSIX" or empty -> 1033; else other.
int LanguageFromLocaleName(std::string_view locale);

// Language of the user interface: first non-empty of LC_ALL, LC_MESSAGES, LANG.
int UiLanguage();

// The user's default language (dates, times): first non-empty of LC_ALL, LC_TIME, LANG.
int UserDefaultLanguage();

}  // namespace qvrnx::platform
