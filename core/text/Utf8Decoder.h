// Utf8Decoder.h - the UTF-8 to UTF-16 decoding used by the text file converters.
//
// It follows its own rules for odd input rather than the Unicode ones: continuation bytes
// are not checked, and four- to six-byte sequences each become the one unit 0xFEFF.
#pragma once

#include <cstddef>

namespace qvrnx {

inline constexpr int kDecodeOk = 0;
inline constexpr int kDecodeBufferTooSmall = 1;
inline constexpr int kDecodeMalformed = -1;

// Decodes `count` bytes into 16-bit units written to `out` in the given byte order.
// `outSize` is the capacity of `out` in bytes on entry and the number of bytes written on
// return. Returns kDecodeOk, kDecodeBufferTooSmall when a unit does not fit, or
// kDecodeMalformed for a lead byte that starts no sequence or a sequence cut off by the end
// of the input; on failure `outSize` holds the bytes written before it.
int DecodeUtf8(const unsigned char* bytes, size_t count, unsigned char* out, size_t& outSize,
               bool littleEndian);

}  // namespace qvrnx
