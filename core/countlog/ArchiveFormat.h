// ArchiveFormat.h - the tag words and length escapes of the archive stream.
#pragma once

#include <cstdint>

namespace qvrnx::archive {

// Class markers.
inline constexpr uint16_t kNewClassTag = 0xFFFF;
inline constexpr uint16_t kBigIndexTag = 0x7FFF;
inline constexpr uint16_t kClassTagBit = 0x8000;
inline constexpr uint16_t kClassIndexMask = 0x7FFF;
inline constexpr uint32_t kBigClassTagBit = 0x80000000u;

// Text length prefixes.
inline constexpr uint8_t kByteLengthEscape = 0xFF;
inline constexpr uint16_t kUnicodeMark = 0xFFFE;
inline constexpr uint16_t kWordLengthEscape = 0xFFFF;
inline constexpr uint32_t kDwordLengthEscape = 0xFFFFFFFFu;

}  // namespace qvrnx::archive
