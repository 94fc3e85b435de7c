// CsvRowWriter.h - writes the rows of a CSV form into its UTF-16 little-endian working file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/platform/File.h"

namespace qvrnx {

// The fields of one row, unquoted.
using CsvRow = std::vector<std::u16string>;

class CsvRowWriter {
  public:
    // Opens the working file for writing (an existing one is emptied): 0 or the error number.
    int Open(std::u16string_view workPath);

    // Writes the fields, each in double quotes, separated by "," and ended by "\n". A failed
    // write throws FileError.
    void WriteRow(const CsvRow& fields);
    // Writes "\n" alone.
    void WriteEmptyRow();

    // Closes the working file; a failure throws FileError.
    void Close();

  private:
    void WriteUnits(std::u16string_view units);

    platform::File file_;
};

}  // namespace qvrnx
