// Utf8Decoder.cpp - the UTF-8 to UTF-16 decoding used by the text file converters.
#include "core/text/Utf8Decoder.h"

namespace qvrnx {
namespace {

// Written for every four- to six-byte sequence in place of its value.
constexpr char16_t kLongSequenceUnit = 0xFEFF;

// Length of the sequence that `lead` starts, or 0 when it starts none.
size_t SequenceLength(unsigned char lead) {
    // Only the lead byte is examined. A continuation byte (10xxxxxx), FE or FF returns 0. Example:
    // E3 masks to E0, giving length 3.
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    if ((lead & 0xFC) == 0xF8) {
        return 5;
    }
    if ((lead & 0xFE) == 0xFC) {
        return 6;
    }
    return 0;
}

// Continuation bytes contribute only their low six bits. Example: C3 A9 gives (0x03 << 6) | 0x29 =
// 0xE9.
char16_t SequenceValue(const unsigned char* sequence, size_t length) {
    switch (length) {
        case 1:
            return sequence[0];
        case 2:
            return static_cast<char16_t>(((sequence[0] & 0x1F) << 6) | (sequence[1] & 0x3F));
        case 3:
            return static_cast<char16_t>(((sequence[0] & 0x0F) << 12) |
                                         ((sequence[1] & 0x3F) << 6) | (sequence[2] & 0x3F));
        default:
            return kLongSequenceUnit;
    }
}

void PutUnit(unsigned char* out, char16_t unit, bool littleEndian) {
    const auto low = static_cast<unsigned char>(unit & 0xFF);
    const auto high = static_cast<unsigned char>(unit >> 8);
    out[0] = littleEndian ? low : high;
    out[1] = littleEndian ? high : low;
}

}  // namespace

int DecodeUtf8(const unsigned char* bytes, size_t count, unsigned char* out, size_t& outSize,
               bool littleEndian) {
    const size_t capacity = outSize;
    size_t written = 0;
    size_t position = 0;
    int result = kDecodeOk;
    while (position < count) {
        const size_t length = SequenceLength(bytes[position]);
        // position < count, so count - position cannot wrap. A length beyond it means the sequence
        // is cut off by the end of the input.
        if (length == 0 || length > count - position) {
            result = kDecodeMalformed;
            break;
        }
        // Room is checked before each unit, so outSize never exceeds the capacity given.
        if (capacity - written < 2) {
            result = kDecodeBufferTooSmall;
            break;
        }
        PutUnit(out + written, SequenceValue(bytes + position, length), littleEndian);
        written += 2;
        position += length;
    }
    outSize = written;
    return result;
}

}  // namespace qvrnx
