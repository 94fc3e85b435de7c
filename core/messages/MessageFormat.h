// MessageFormat.h - fills the inserts of a catalogue text.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qvrnx {

// Replaces every "%1" by `insert1` and every "%2" by `insert2`, wherever they stand, in one
// pass (an insert that itself holds "%1" or "%2" is not replaced again). Any other "%" stays.
std::u16string FormatInserts(std::u16string_view text, std::u16string_view insert1,
                             std::u16string_view insert2 = {});

// printf-style formatting of a text with one string argument: "%s" becomes `value` and "%%"
// becomes "%"; any other "%" stays.
std::u16string FormatStringArgument(std::u16string_view text, std::u16string_view value);

// printf-style formatting of a text with whole numbers: each "%d" in turn becomes the next of
// `values` in decimal (with a "-" when negative) and "%%" becomes "%"; a "%d" beyond the values
// and any other "%" stay as they are.
std::u16string FormatIntegers(std::u16string_view text, std::initializer_list<int32_t> values);

}  // namespace qvrnx
