// Utf16Bytes.cpp - UTF-16 units to and from bytes of either byte order.
#include "core/text/Utf16Bytes.h"

#include <bit>
#include <cstring>

namespace qvrnx {

std::u16string UnitsFromBytes(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // i + 1 < size stops before an odd last byte. Example: 30 42 gives 0x3042 when big-endian and
    // 0x4230 when little-endian.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(bigEndian ? static_cast<char16_t>((first << 8) | second)
                                  : static_cast<char16_t>((second << 8) | first));
    }
    return units;
}

void AppendUnitBytes(std::u16string_view units, bool bigEndian, std::string& out) {
    const size_t first = out.size();
    out.resize(first + units.size() * 2);
    char* bytes = out.data() + first;
    // On a little-endian host the units are already stored low byte first, so little-endian output
    // is a plain copy.
    if (!bigEndian && std::endian::native == std::endian::little) {
        std::memcpy(bytes, units.data(), units.size() * 2);
        return;
    }
    // lowAt is where each unit's low byte goes: offset 0 for little-endian, 1 for big-endian.
    const int lowAt = bigEndian ? 1 : 0;
    for (char16_t unit : units) {
        bytes[lowAt] = static_cast<char>(unit & 0xFF);
        bytes[1 - lowAt] = static_cast<char>(unit >> 8);
        bytes += 2;
    }
}

}  // namespace qvrnx
