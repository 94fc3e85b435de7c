// ExclusionWorkCopy.h - an exclusion file read line by line through its UTF-16 working copy,
// which is deleted again whatever happens.
#pragma once

#include <string>
#include <string_view>

#include "core/base/Reporter.h"
#include "core/text/TextEncoding.h"
#include "core/text/WorkFileLines.h"
#include "core/text/WorkFiles.h"

namespace qvrnx {

class ExclusionWorkCopy {
  public:
    explicit ExclusionWorkCopy(Reporter& reporter) : reporter_(reporter) {}
    ExclusionWorkCopy(const ExclusionWorkCopy&) = delete;
    ExclusionWorkCopy& operator=(const ExclusionWorkCopy&) = delete;

    // Converts `path` (UTF-8 or Shift-JIS) into a working copy in `workFolder` and opens it.
    // False after the conversion reported its failure, or after reporting 10023 with the
    // working copy's name and the cause text.
    bool Open(std::u16string_view path, TextEncoding encoding, std::u16string_view workFolder);

    // The next line; false at the end of the file or after a read error (see ReadFailed).
    bool ReadLine(std::u16string& line) { return reader_.ReadLine(line); }
    bool ReadFailed() const { return reader_.Error() != 0; }
    // Reports 10053 with the working copy's name and the cause text of the read error.
    void ReportReadError() const;

  private:
    Reporter& reporter_;
    // Declared before the reader, so the copy is closed before it is deleted.
    WorkFileRemover workCopy_;
    WorkFileLines reader_;
};

}  // namespace qvrnx
