// Language.cpp - the user's languages from the POSIX locale environment variables.
#include "core/platform/Language.h"

#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "core/platform/posix/LocaleName.h"

namespace qvrnx::platform {
namespace {

// Returns the first variable that is set and not empty, or an empty view when none is; an empty
// name counts as a portable locale, and so as English.
std::string_view FirstNonEmptyVariable(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0')
            return value;
    }
    return {};
}

bool IsPortableLocale(std::string_view locale) {
    // "C.UTF-8" matches through the "C." prefix, but "Cx" does not.
    return locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX";
}

}  // namespace

int posix::LanguageFromLocaleName(std::string_view locale) {
    if (locale.starts_with("ja"))
        return kLanguageJapanese;
    if (locale.starts_with("en") || IsPortableLocale(locale))
        return kLanguageEnglishUs;
    return kLanguageOther;
}

int UiLanguage() {
    // LC_ALL overrides LC_MESSAGES, which overrides LANG; with only LC_MESSAGES="ja_JP.UTF-8" set,
    // the result is Japanese.
    return posix::LanguageFromLocaleName(FirstNonEmptyVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

int UserDefaultLanguage() {
    return posix::LanguageFromLocaleName(FirstNonEmptyVariable({"LC_ALL", "LC_TIME", "LANG"}));
}

}  // namespace qvrnx::platform
