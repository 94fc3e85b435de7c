// IntegerFormat.cpp - printf-style formatting of a catalogue text with two integers.
#include "accumulate/IntegerFormat.h"

#include <string>

namespace qvrnx {
namespace {

std::u16string Decimal(int32_t value) {
    // to_string yields only ASCII digits and '-', so widening each char to char16_t keeps the text
    // unchanged.
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::u16string FormatTwoIntegers(std::u16string_view text, int32_t first, int32_t second) {
    const std::u16string values[] = {Decimal(first), Decimal(second)};
    std::u16string result;
    std::size_t used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' that ends the text is not a directive and is copied as it is.
        const bool directive = text[i] == u'%' && i + 1 < text.size();
        if (directive && text[i + 1] == u'%') {
            result.push_back(u'%');
            ++i;
        } else if (directive && text[i + 1] == u'd' && used < 2) {
            result.append(values[used++]);
            ++i;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

}  // namespace qvrnx
