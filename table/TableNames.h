// TableNames.h - the fixed parts of the names the table command looks for and makes.
#pragma once

#include <string_view>

namespace qvrnx {

// COUNTLOG file names are in core/countlog/CountLogNames.h.
inline constexpr std::u16string_view kSourceSuffix = u".cob";
inline constexpr std::u16string_view kCsvSuffix = u".csv";

// Extensions (without the dot) of the files searched in folders.
inline constexpr std::u16string_view kSourceExtension = u"cob";
inline constexpr std::u16string_view kExclusionExtension = u"end";

}  // namespace qvrnx
