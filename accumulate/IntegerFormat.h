// IntegerFormat.h - printf-style formatting of a catalogue text with two integers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qvrnx {

// The first "%d" becomes `first`, the second "%d" becomes `second` (in decimal, with a "-" when
// negative) and "%%" becomes "%"; a further "%d" and any other "%" stay as they are.
std::u16string FormatTwoIntegers(std::u16string_view text, int32_t first, int32_t second);

}  // namespace qvrnx
