// EncodedTextFile.h - a text file written line by line from UTF-16, in Shift-JIS (code page
// 932) or UTF-8 without signature, every line ended by CR LF.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/platform/CodePage.h"
#include "core/platform/File.h"
#include "core/text/TextEncoding.h"

namespace qvrnx::bench {

class EncodedTextFile {
  public:
    EncodedTextFile() = default;
    ~EncodedTextFile();
    EncodedTextFile(const EncodedTextFile&) = delete;
    EncodedTextFile& operator=(const EncodedTextFile&) = delete;

    // Creates or truncates the file: 0, or the system's error number (-1 when the platform has
    // no code page 932 converter).
    int Create(std::u16string_view path, TextEncoding encoding);

    // Buffers the line; the first write error is kept for Close.
    void WriteLine(std::u16string_view line);

    // Writes what is buffered and closes the file: 0 or the first error met.
    int Close();

    uint64_t BytesWritten() const { return bytesWritten_; }

  private:
    void Flush();

    platform::File file_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::unique_ptr<platform::CodePageConverter> toCp932_;
    std::u16string pending_;
    std::string encoded_;
    uint64_t bytesWritten_ = 0;
    int error_ = 0;
};

}  // namespace qvrnx::bench
