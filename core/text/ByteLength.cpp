// ByteLength.cpp - the byte length that every "exceeds 255 bytes" limit measures.
#include "core/text/ByteLength.h"

namespace qvrnx {

size_t GetByteLength(std::u16string_view text) {
    size_t length = 0;
    for (char16_t unit : text) {
        length += unit < 129 ? 1 : 2;
    }
    return length;
}

bool ExceedsNameLimit(std::u16string_view name) {
    return GetByteLength(name) > kMaxNameBytes;
}

}  // namespace qvrnx
