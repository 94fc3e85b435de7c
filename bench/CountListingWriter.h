// CountListingWriter.h - writes generated programs as a COUNT information file: page headers,
// program sections, statement tables broken into pages, footers.
#pragma once

#include <cstdint>
#include <string>

#include "bench/EncodedTextFile.h"
#include "bench/SyntheticProgram.h"

namespace qvrnx::bench {

class CountListingWriter {
  public:
    // `rowsPerPage` statement rows fill one page before the table goes on on the next one.
    CountListingWriter(EncodedTextFile& file, int32_t rowsPerPage)
        : file_(file), rowsPerPage_(rowsPerPage < 1 ? 1 : rowsPerPage) {}

    // One program section: its first page, its statement table and the closing lines.
    void WriteProgram(const SyntheticProgram& program);

    uint64_t RowsWritten() const { return rowsWritten_; }

  private:
    void WritePageHeader(const SyntheticProgram& program);
    void WriteTableHeading();
    void WritePageFooter();
    void WriteRow(const SyntheticRow& row);
    void WriteTotals(const SyntheticProgram& program);

    EncodedTextFile& file_;
    int32_t rowsPerPage_;
    int32_t page_ = 0;
    uint64_t rowsWritten_ = 0;
};

// The row as listed: line-number field right-aligned in columns 4 to 15, text from column 18,
// count right-aligned ending in column 64.
std::u16string FormatCountRow(const SyntheticRow& row);

}  // namespace qvrnx::bench
