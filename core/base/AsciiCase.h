// AsciiCase.h - comparing texts without regard to the case of ASCII letters, as option words,
// file extensions, COBOL keywords and program names are compared.
#pragma once

#include <string_view>

namespace qvrnx {

// `unit` with a-z made A-Z; every other unit as it is.
constexpr char16_t UpperAscii(char16_t unit) {
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

// True when both texts have the same length and the same units once a-z are made A-Z.
bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b);

}  // namespace qvrnx
