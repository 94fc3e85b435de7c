// CountFileLines.h - reads the UTF-16 working copy of a COUNT information file line by line,
// keeping its position for the progress display.
//
// A line ends at LF; a CR directly before the LF is dropped; the rest after the last LF is the
// last line when it is not empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/WorkFileLines.h"

namespace qvrnx {

class Progress;

class CountFileLines {
  public:
    // `progress` (may be null) receives the progress in thousandths after every line read.
    explicit CountFileLines(Progress* progress = nullptr) : progress_(progress) {}

    // Opens the working copy for reading (others may read, nobody may write): 0 or the
    // operating system's error number.
    int Open(std::u16string_view path);

    // The next line without its line end; false at the end of the file. A read fault throws
    // FileError.
    bool ReadLine(std::u16string& line);

    // Passes over lines up to and including the next one that holds the separator (looked for
    // in raw pieces of at most 1023 units): true when one was found, false at the end of the
    // file.
    bool SkipToSeparator();

    // Bytes taken so far, and the length of the file (0 when unknown).
    int64_t Position() const { return lines_.BytesRead(); }
    int64_t Length() const { return lines_.Length(); }

  private:
    void ReportProgress() const;

    WorkFileLines lines_;
    Progress* progress_;
};

}  // namespace qvrnx
