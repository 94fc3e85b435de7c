// SourceFile.h - the physical lines of a COBOL source or COPY member, and what a COUNT listing
// shows of them: the sequence number of columns 1 to 6 and the statement text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cobtrace/TextEncoding.h"

namespace qvrnx::cobtrace {

// The whole contents of a file; throws CobtraceError when it cannot be read.
std::string ReadFileBytes(const std::string& path);

class SourceFile {
  public:
    // Reads the whole file; throws CobtraceError when it cannot be read.
    static SourceFile Load(const std::string& path);
    // For files already in memory.
    explicit SourceFile(std::string bytes);

    size_t LineCount() const { return starts_.size(); }
    // Physical line `line` (from 1) without its line end; empty beyond the last line.
    std::string_view Line(int line) const;

  private:
    std::string bytes_;
    std::vector<size_t> starts_;
};

// The number in columns 1 to 6: leading blanks skipped, digits up to the first non-digit; 0
// when there are none.
int SequenceNumber(std::string_view line);

// The text of a line as a listing shows it: for fixed format the program text of columns 8
// to 72, for free format the whole line; decoded, tabs made blanks, trimmed.
std::u16string StatementText(std::string_view line, bool fixedFormat, TextEncoding encoding);

// Source files by the name cobc gives them, each read once.
class SourceFileCache {
  public:
    const SourceFile& Get(const std::string& path);

  private:
    std::map<std::string, SourceFile> files_;
};

}  // namespace qvrnx::cobtrace
