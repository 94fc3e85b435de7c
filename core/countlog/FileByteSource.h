// FileByteSource.h - reads archive bytes from an open file through a 4096-byte buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/countlog/ByteSource.h"
#include "core/platform/File.h"

namespace qvrnx {

class FileByteSource final : public ByteSource {
  public:
    static constexpr size_t kBufferSize = 4096;

    // `file` is open for reading at its start and outlives the source. Throws FileError when
    // the file's size cannot be taken.
    explicit FileByteSource(platform::File& file);

    void Read(void* out, size_t size) override;
    uint64_t Remaining() const override { return remaining_; }

  private:
    void Refill();

    platform::File& file_;
    uint64_t remaining_;
    std::array<unsigned char, kBufferSize> buffer_{};
    size_t bufferStart_ = 0;
    size_t bufferEnd_ = 0;
};

}  // namespace qvrnx
