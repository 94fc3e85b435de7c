// ReplacingFileSink.h - writes archive bytes through a 4096-byte buffer to a file that replaces
// its target only once it is complete.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/countlog/ByteSink.h"
#include "core/platform/ReplacingFileWriter.h"

namespace qvrnx {

class ReplacingFileSink final : public ByteSink {
  public:
    static constexpr size_t kBufferSize = 4096;

    // Creates the temporary sibling of `target`; failure throws FileError at the open stage.
    explicit ReplacingFileSink(std::u16string_view target);

    void Write(const void* data, size_t size) override;
    // Writes what is buffered and puts the file in place of the target; failure throws
    // FileError. Without a successful Commit the target stays as it was.
    void Commit();

  private:
    void Flush();

    platform::ReplacingFileWriter writer_;
    std::array<unsigned char, kBufferSize> buffer_{};
    size_t used_ = 0;
};

}  // namespace qvrnx
