// TableNames.h - the fixed parts of the names the table command looks for and makes.
#pragma once

#include <string_view>

namespace qvrnx {

inline constexpr std::u16string_view kCountLogSuffix = u".clg";
inline constexpr std::u16string_view kCopyCountLogSuffix = u"___COPY.clg";
inline constexpr std::u16string_view kSourceSuffix = u".cob";
inline constexpr std::u16string_view kCsvSuffix = u".csv";

// Extensions (without the dot) of the files searched in folders.
inline constexpr std::u16string_view kCountLogExtension = u"clg";
inline constexpr std::u16string_view kSourceExtension = u"cob";
inline constexpr std::u16string_view kExclusionExtension = u"end";

}  // namespace qvrnx
