// ByteSink.h - where an archive writer puts its bytes: a string in memory or a file.
#pragma once

#include <cstddef>
#include <string>

namespace qvrnx {

class ByteSink {
  public:
    virtual ~ByteSink() = default;

    // Takes all `size` bytes; a write fault throws FileError.
    virtual void Write(const void* data, size_t size) = 0;
};

// Appends to a string that outlives the sink.
class StringByteSink final : public ByteSink {
  public:
    explicit StringByteSink(std::string& bytes) : bytes_(bytes) {}

    void Write(const void* data, size_t size) override {
        bytes_.append(static_cast<const char*>(data), size);
    }

  private:
    std::string& bytes_;
};

}  // namespace qvrnx
