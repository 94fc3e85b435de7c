// ReplacingFileWriter.h - writes a file under a temporary sibling name and renames it over the
// target only when complete, so a failed or interrupted write never destroys an existing file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/platform/File.h"

namespace qvrnx::platform {

class ReplacingFileWriter {
  public:
    ReplacingFileWriter() = default;
    // Abandons (removes) the temporary file when Commit did not succeed.
    ~ReplacingFileWriter();
    ReplacingFileWriter(const ReplacingFileWriter&) = delete;
    ReplacingFileWriter& operator=(const ReplacingFileWriter&) = delete;

    // Creates the temporary sibling of `target` in the target's folder. 0 or an error number.
    int Begin(std::u16string_view target);
    // 0 or an error number; after a failed write, Commit fails with the same error.
    int Write(const void* data, size_t size);
    // Flushes, closes and renames the temporary file over the target. 0 or an error number;
    // on failure the temporary file is removed and the target is untouched.
    int Commit();
    // Removes the temporary file; the target is untouched.
    void Abandon();

  private:
    File file_;
    std::u16string target_;
    std::u16string temporary_;
    int writeError_ = 0;
};

}  // namespace qvrnx::platform
