// TraceFileReader.h - the lines of a trace file, read in one streaming pass through a buffer of
// fixed size, so that traces of any length are read in bounded memory.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/File.h"

namespace qvrnx::cobtrace {

class TraceFileReader {
  public:
    // Opens the file; throws CobtraceError when it cannot be opened.
    explicit TraceFileReader(const std::string& path, size_t bufferSize = 1 << 20);

    // The next line without its line end (LF, or CR LF); false at the end of the file. The view
    // stays valid until the next call. Throws CobtraceError for a line longer than the buffer,
    // for a last line without a line end (a trace cut short) and for a read error.
    bool Next(std::string_view& line);

    // Number of the line last returned, from 1.
    size_t LineNumber() const { return lineNumber_; }
    const std::string& Path() const { return path_; }

  private:
    bool Refill();

    std::string path_;
    platform::File file_;
    std::vector<char> buffer_;
    size_t start_ = 0;
    size_t end_ = 0;
    bool endOfFile_ = false;
    size_t lineNumber_ = 0;
};

}  // namespace qvrnx::cobtrace
