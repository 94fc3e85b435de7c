// ByteLength.h - the byte length that every "exceeds 255 bytes" limit measures.
#pragma once

#include <cstddef>
#include <string_view>

namespace qvrnx {

// Longest name, in bytes as GetByteLength counts them, that files, folders and test cases
// may have.
inline constexpr size_t kMaxNameBytes = 255;

// Each UTF-16 unit below 129 (up to U+0080) counts 1 byte, every other unit 2.
size_t GetByteLength(std::u16string_view text);

// True when `name` is longer than kMaxNameBytes bytes: the one check behind every "exceeds 255
// bytes" message.
bool ExceedsNameLimit(std::u16string_view name);

}  // namespace qvrnx
