// Utf16Bytes.h - UTF-16 units to and from bytes of either byte order.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx {

// The units held by `bytes`; an odd last byte is ignored.
std::u16string UnitsFromBytes(std::string_view bytes, bool bigEndian);

// Appends each unit of `units` as two bytes in the given byte order.
void AppendUnitBytes(std::u16string_view units, bool bigEndian, std::string& out);

}  // namespace qvrnx
