// ExclusionHeader.h - the header line of exclusion statement number direction files: the one
// the writer puts first and the two forms the readers accept.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx {

// The title, one blank and the file-kind name of the installed catalogue's language.
std::u16string WrittenExclusionHeader();

// True when `line`, trimmed of surrounding white space, equals without regard to case the
// Japanese or the English header, whatever the installed language.
bool IsExclusionHeader(std::u16string_view line);

}  // namespace qvrnx
