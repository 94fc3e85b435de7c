// ByteSource.cpp - reading archive bytes from memory.
#include "core/countlog/ByteSource.h"

#include <cstring>

#include "core/base/CoreErrors.h"

namespace qvrnx {

void MemoryByteSource::Read(void* out, size_t size) {
    if (size > Remaining()) {
        throw ArchiveError(ArchiveCause::EndOfFile);
    }
    if (size != 0) {
        std::memcpy(out, bytes_.data() + offset_, size);
    }
    offset_ += size;
}

}  // namespace qvrnx
