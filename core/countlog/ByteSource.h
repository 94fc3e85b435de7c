// ByteSource.h - where an archive reader takes its bytes from: a file or bytes in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qvrnx {

class ByteSource {
  public:
    virtual ~ByteSource() = default;

    // Copies exactly `size` bytes into `out`. Running out of input throws
    // ArchiveError(EndOfFile); a read fault throws FileError.
    virtual void Read(void* out, size_t size) = 0;
    // Bytes left before the end of the input; lets readers refuse lengths that cannot be
    // satisfied before allocating for them.
    virtual uint64_t Remaining() const = 0;
};

// Reads from bytes in memory that outlive the source.
class MemoryByteSource final : public ByteSource {
  public:
    explicit MemoryByteSource(std::string_view bytes) : bytes_(bytes) {}

    void Read(void* out, size_t size) override;
    uint64_t Remaining() const override { return bytes_.size() - offset_; }

  private:
    std::string_view bytes_;
    size_t offset_ = 0;
};

}  // namespace qvrnx
