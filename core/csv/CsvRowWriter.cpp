// CsvRowWriter.cpp - writes the rows of a CSV form into its UTF-16 little-endian working file.
#include "core/csv/CsvRowWriter.h"

#include "core/base/CoreErrors.h"
#include "core/csv/CreateCsvFile.h"
#include "core/text/Utf16Bytes.h"

namespace qvrnx {
namespace {

// A nonzero error number becomes a FileError carrying both the classified cause and the raw
// number; 0 passes silently.
void ThrowIfFailed(int error) {
    if (error != 0) {
        throw FileError(FileCauseFromErrno(error), error);
    }
}

}  // namespace

int CsvRowWriter::Open(std::u16string_view workPath) {
    return file_.CreateForWriting(workPath);
}

// Every field is quoted, even an empty one: the fields {a, empty} give "a","" followed by "\n".
void CsvRowWriter::WriteRow(const CsvRow& fields) {
    std::u16string row;
    for (const std::u16string& field : fields) {
        // The row is non-empty after the first field, because quoting always adds two characters,
        // so a comma goes before every field but the first.
        if (!row.empty()) {
            row += u',';
        }
        row += QuoteCsvField(field);
    }
    row += u'\n';
    WriteUnits(row);
}

void CsvRowWriter::WriteEmptyRow() {
    WriteUnits(u"\n");
}

void CsvRowWriter::Close() {
    ThrowIfFailed(file_.Close());
}

void CsvRowWriter::WriteUnits(std::u16string_view units) {
    std::string bytes;
    // The whole row is turned into bytes and written in one call, so a failure throws before any
    // later row is written.
    AppendUnitBytes(units, false, bytes);
    ThrowIfFailed(file_.Write(bytes.data(), bytes.size()));
}

}  // namespace qvrnx
