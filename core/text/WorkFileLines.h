// WorkFileLines.h - reads a UTF-16 little-endian working file line by line.
//
// The file is read in 32 KB blocks; only the block being cut into lines is held. A line
// ends at LF, and a CR directly before the LF is dropped; the rest after the last LF is the
// last line when it is not empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/File.h"

namespace qvrnx {

class WorkFileLines {
  public:
    // 0, or the operating system's error number.
    int Open(std::u16string_view path);

    // The next line without its line end. False at the end of the file or after a read
    // error (then Error() is not 0).
    bool ReadLine(std::u16string& line);

    // The error number of the last failed read, or 0.
    int Error() const { return error_; }

    // Bytes taken by the lines read so far (line ends included), and the file's length when
    // it was opened.
    int64_t BytesRead() const { return bytesRead_; }
    int64_t Length() const { return length_; }

    // 0, or the error number of the close.
    int Close();

  private:
    bool FillBlock();
    // Appends the units up to the next LF of the block to `line`; true when the LF was found
    // (and taken).
    bool TakeUnitsUpToLf(std::u16string& line);

    platform::File file_;
    std::vector<unsigned char> block_;
    size_t position_ = 0;
    size_t size_ = 0;
    bool atEnd_ = false;
    int error_ = 0;
    int64_t bytesRead_ = 0;
    int64_t length_ = 0;
};

}  // namespace qvrnx
