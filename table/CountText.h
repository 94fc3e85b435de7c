// CountText.h - fills a printf-style text that holds counts as "%d".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace qvrnx {

// Replaces each "%d" of `text` in turn by the next count in decimal, and "%%" by "%"; any
// other "%" stays. A "%d" without a count left is removed.
std::u16string FormatCounts(std::u16string_view text, std::initializer_list<int32_t> counts);

}  // namespace qvrnx
