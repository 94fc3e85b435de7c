// SystemErrorText.cpp - strerror texts in the language and character set of the user's
// locale (taken from the environment), as UTF-16.
#include "core/platform/SystemErrorText.h"

#include <langinfo.h>
#include <locale.h>
#include <string.h>

#include <string>
#include <string_view>

#include "core/base/Unicode.h"
#include "core/platform/posix/Iconv.h"

namespace qvrnx::platform {
namespace {

constexpr char16_t kUndecodable = 0xFFFD;

locale_t UserLocale() {
    // An empty name takes the locale from the LC_ALL, LC_* and LANG variables. When that locale
    // cannot be made, "C" is tried, and a null result leads to the "error N" text.
    locale_t locale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0)) {
        locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    }
    return locale;
}

std::u16string DecodeCharset(std::string_view text, std::string_view codeset) {
    if (codeset == "UTF-8")
        return Utf8ToUtf16(text);
    // Converts from the locale's codeset to UTF-16 in native byte order; if iconv cannot open that
    // pair, the text is decoded as UTF-8.
    posix::IconvConversion conversion(posix::NativeUtf16Name(), std::string(codeset).c_str());
    if (!conversion.IsValid())
        return Utf8ToUtf16(text);
    std::string units;
    // Input that does not convert adds one U+FFFD to the output.
    conversion.ConvertAll(text, units, [](std::string_view, std::string& to) {
        posix::AppendUnitBytes(kUndecodable, to);
        return size_t{1};
    });
    std::u16string decoded;
    posix::AppendUtf16Units(units, decoded);
    return decoded;
}

}  // namespace

std::u16string SystemErrorText(int error) {
    locale_t locale = UserLocale();
    if (locale == static_cast<locale_t>(0))
        return Utf8ToUtf16("error " + std::to_string(error));
    // Both strings come from the locale object, so they are decoded before freelocale.
    std::u16string text = DecodeCharset(strerror_l(error, locale), nl_langinfo_l(CODESET, locale));
    freelocale(locale);
    return text;
}

}  // namespace qvrnx::platform
