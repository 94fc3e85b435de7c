// TableLog.h - CVKTABLog, the log lines of one table command run and the log file
// "qvk7ttab.log".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvrnx {

class CVKTABLog {
  public:
    static constexpr std::u16string_view kLogFileName = u"qvk7ttab.log";

    // Adds one line; lines are kept in memory until WriteFile.
    void AddLine(std::u16string_view line) { lines_.emplace_back(line); }
    const std::vector<std::u16string>& Lines() const { return lines_; }

    // The log file's path; empty means no log file is written.
    void SetPath(std::u16string_view path) { path_ = path; }
    const std::u16string& Path() const { return path_; }

    // Appends to the log file the two bytes FF FE, then every line in UTF-16 little-endian,
    // each ended by CR LF; the file is made when absent. Only a regular file of this user is
    // written, never through a symbolic link. 0, or the error number of the failed step.
    // Does nothing without a path.
    int WriteFile() const;

    // The bytes WriteFile appends for this run.
    std::string RunBytes() const;

  private:
    std::vector<std::u16string> lines_;
    std::u16string path_;
};

// The log file's path in `temporaryFolder`, which is made when missing. Empty when the folder
// cannot be made.
std::u16string PrepareLogPath(std::u16string_view temporaryFolder);

}  // namespace qvrnx
