// WorkFiles.h - UTF-16 little-endian working copies of text files in the work folder.
//
// Every text input is read through a working copy (CR LF line ends, no signature) and every
// text output is written as one first and converted at the end. Failures are reported here;
// callers only see the outcome.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/base/Reporter.h"
#include "core/text/TextEncoding.h"

namespace qvrnx {

// Prefix of every working file's name.
inline constexpr std::u16string_view kWorkFilePrefix = u"EXC";

// Deletes a working file when it goes out of scope, on every path; an empty path deletes
// nothing.
class WorkFileRemover {
  public:
    explicit WorkFileRemover(std::u16string path = {}) : path(std::move(path)) {}
    ~WorkFileRemover();
    WorkFileRemover(const WorkFileRemover&) = delete;
    WorkFileRemover& operator=(const WorkFileRemover&) = delete;

    std::u16string path;
};

// Creates a new, empty, uniquely named file in `workFolder` and returns its path. Returns an
// empty path after reporting 13001 (the folder and the system's error text) when no file
// can be made, or 10107 (the path) when the path is longer than 255 bytes; such a file is
// deleted again.
std::u16string CreateWorkFile(std::u16string_view workFolder, Reporter& reporter);

// Converts `sourcePath` (UTF-8 or Shift-JIS) into a new working file of `workFolder` and
// returns its path in `workPath`; the caller deletes it when done. On failure reports what
// went wrong (13000 for a failed conversion), leaves no working file and empties `workPath`.
// `maxLines` other than 0 converts only the first lines (enough to recognise a file's kind).
bool ReadAsUtf16(std::u16string_view sourcePath, TextEncoding sourceEncoding,
                 std::u16string_view workFolder, Reporter& reporter, std::u16string& workPath,
                 size_t maxLines = 0);

// Converts the finished working file `workPath` into `finalPath`: UTF-8 starting with the
// signature EF BB BF, or Shift-JIS; CR LF line ends. The conversion goes into a new file
// beside `finalPath` that replaces it only when complete: on failure 13000 is reported and an
// earlier final file is left as it was (or absent). The working file itself is not deleted.
bool WriteFromUtf16(TextEncoding finalEncoding, std::u16string_view workPath,
                    std::u16string_view finalPath, Reporter& reporter);

}  // namespace qvrnx
