// ReplacingFileSink.cpp - buffered writing of archive bytes to a replacing file.
#include "core/countlog/ReplacingFileSink.h"

#include <algorithm>
#include <cstring>

#include "core/base/CoreErrors.h"

namespace qvrnx {
namespace {

// Zero passes through; any other errno value becomes a FileError that records the stage it failed
// at.
void ThrowOnError(int error, FileStage stage) {
    if (error != 0) {
        throw FileError(FileCauseFromErrno(error), error, stage);
    }
}

}  // namespace

ReplacingFileSink::ReplacingFileSink(std::u16string_view target) {
    ThrowOnError(writer_.Begin(target), FileStage::Open);
}

void ReplacingFileSink::Write(const void* data, size_t size) {
    const auto* source = static_cast<const unsigned char*>(data);
    while (size > 0) {
        // The buffer is flushed only when full, so the writer gets 4096-byte blocks and one
        // shorter tail at Commit.
        if (used_ == buffer_.size()) {
            Flush();
        }
        const size_t chunk = std::min(size, buffer_.size() - used_);
        std::memcpy(buffer_.data() + used_, source, chunk);
        used_ += chunk;
        source += chunk;
        size -= chunk;
    }
}

void ReplacingFileSink::Commit() {
    // The buffered tail must reach the file before the writer's Commit puts it in place of the
    // target, or the target would lose those bytes.
    Flush();
    ThrowOnError(writer_.Commit(), FileStage::ReadWrite);
}

void ReplacingFileSink::Flush() {
    // An empty buffer skips the call, so no zero-length write reaches the writer.
    if (used_ == 0) {
        return;
    }
    ThrowOnError(writer_.Write(buffer_.data(), used_), FileStage::ReadWrite);
    used_ = 0;
}

}  // namespace qvrnx
