// LocaleName.h - the language a POSIX locale name stands for.
#pragma once

#include <string_view>

namespace qvrnx::platform::posix {

// Maps a locale name: "ja*" -> 1041; "en*", "C", "C.*", "POSIX" or empty -> 1033; else
// kLanguageOther.
int LanguageFromLocaleName(std::string_view locale);

}  // namespace qvrnx::platform::posix
