// ExclusionMap.h - statements taken out of the coverage figures: statement key -> display text
// of the reason.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace qvrnx {

using ExclusionMap = std::map<std::u16string, std::u16string>;

// The key that links a line to an exclusion entry: the number as six digits with leading
// zeros ("%06d") followed at once by the program name.
std::u16string StatementKey(int32_t number, std::u16string_view programName);

}  // namespace qvrnx
