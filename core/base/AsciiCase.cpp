// AsciiCase.cpp - comparing texts without regard to the case of ASCII letters.
#include "core/base/AsciiCase.h"

#include <algorithm>

namespace qvrnx {

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char16_t x, char16_t y) { return UpperAscii(x) == UpperAscii(y); });
}

}  // namespace qvrnx
