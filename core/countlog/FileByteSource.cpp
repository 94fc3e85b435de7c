// FileByteSource.cpp - buffered reading of archive bytes from a file.
#include "core/countlog/FileByteSource.h"

#include <algorithm>
#include <cstring>

#include "core/base/CoreErrors.h"

namespace qvrnx {
namespace {

// A negative size means the size could not be taken, so it is thrown as a generic FileError before
// it could wrap into a huge unsigned remaining count.
uint64_t SizeOf(const platform::File& file) {
    const int64_t size = file.Size();
    if (size < 0) {
        throw FileError(FileCause::Generic);
    }
    return static_cast<uint64_t>(size);
}

}  // namespace

FileByteSource::FileByteSource(platform::File& file) : file_(file), remaining_(SizeOf(file)) {}

void FileByteSource::Read(void* out, size_t size) {
    // The request is checked against what is left before anything is copied: with 10 bytes left,
    // asking for 12 throws and leaves `out` untouched.
    if (size > remaining_) {
        throw ArchiveError(ArchiveCause::EndOfFile);
    }
    auto* target = static_cast<unsigned char*>(out);
    while (size > 0) {
        if (bufferStart_ == bufferEnd_) {
            Refill();
        }
        // Each pass takes what the buffer holds, up to what is still wanted: with 100 buffered and
        // 300 asked, 100 are copied, then a refill supplies the other 200.
        const size_t chunk = std::min(size, bufferEnd_ - bufferStart_);
        std::memcpy(target, buffer_.data() + bufferStart_, chunk);
        bufferStart_ += chunk;
        target += chunk;
        size -= chunk;
        remaining_ -= chunk;
    }
}

void FileByteSource::Refill() {
    size_t got = 0;
    if (const int error = file_.Read(buffer_.data(), buffer_.size(), got)) {
        throw FileError(FileCauseFromErrno(error), error);
    }
    // Zero bytes while `remaining_` still promised more means the file ended early, which is
    // reported as the archive's end.
    if (got == 0) {
        throw ArchiveError(ArchiveCause::EndOfFile);
    }
    bufferStart_ = 0;
    bufferEnd_ = got;
}

}  // namespace qvrnx
