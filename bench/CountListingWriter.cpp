// CountListingWriter.cpp - the page layout of generated COUNT information files.
#include "bench/CountListingWriter.h"

#include <string_view>

namespace qvrnx::bench {
namespace {

// Zero-based columns: the line field fills 4 to 15, the text starts at 18 and may use up to 32
// units, and the count fills 50 to 64.
constexpr size_t kLineFieldStart = 4;
constexpr size_t kLineFieldWidth = 12;
constexpr size_t kTextStart = 18;
constexpr size_t kCountStart = 50;
constexpr size_t kCountWidth = 15;

constexpr std::u16string_view kHeading =
    u"     LINE-NUMBER  STATEMENT                         EXECUTION COUNT";
constexpr std::u16string_view kSeparator =
    u"    ------------  ------------------------------  ---------------";

std::u16string Number(uint64_t value) {
    std::u16string text;
    // A do-while loop, so 0 gives "0" rather than an empty string; 405 builds "5", then "05", then
    // "405".
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value != 0);
    return text;
}

void PadRightTo(std::u16string& text, size_t width) {
    // It only pads and never cuts, so text already past `width` is left as it is.
    if (text.size() < width) {
        text.append(width - text.size(), u' ');
    }
}

std::u16string AlignedRight(std::u16string_view text, size_t width) {
    std::u16string aligned;
    // Text longer than `width` is kept whole, so an over-long line field pushes the statement text
    // to the right.
    if (text.size() < width) {
        aligned.assign(width - text.size(), u' ');
    }
    aligned += text;
    return aligned;
}

}  // namespace

std::u16string FormatCountRow(const SyntheticRow& row) {
    std::u16string line(kLineFieldStart, u' ');
    line += AlignedRight(row.lineField, kLineFieldWidth);
    PadRightTo(line, kTextStart);
    // The statement text is cut to 32 units so that it ends before the count column.
    line += std::u16string_view(row.text).substr(0, kCountStart - kTextStart);
    // Unit-start rows and rows with a negative count get no count column.
    if (row.runCount >= 0 && !row.unitStart) {
        PadRightTo(line, kCountStart);
        line += AlignedRight(Number(static_cast<uint64_t>(row.runCount)), kCountWidth);
    }
    return line;
}

void CountListingWriter::WritePageHeader(const SyntheticProgram& program) {
    // `page_` is never reset, so page numbers run on across all programs in the file.
    ++page_;
    std::u16string header = u"COBOLZ2 COUNT INFORMATION          DATE ";
    header += program.date;
    header += u"  TIME ";
    header += program.time;
    header += u"          PAGE ";
    header += AlignedRight(Number(static_cast<uint64_t>(page_)), 4);
    file_.WriteLine(header);
    file_.WriteLine(u"");
}

void CountListingWriter::WriteTableHeading() {
    file_.WriteLine(kHeading);
    file_.WriteLine(kSeparator);
}

void CountListingWriter::WritePageFooter() {
    file_.WriteLine(u"");
    file_.WriteLine(u"                              - " + Number(static_cast<uint64_t>(page_)) +
                    u" -");
}

void CountListingWriter::WriteRow(const SyntheticRow& row) {
    file_.WriteLine(FormatCountRow(row));
    ++rowsWritten_;
}

// Only non-unit-start rows count as statements, and a row counts as executed when its count is
// above 0. Rows with counts 3, 0 and -1 plus one unit start give 3 statements and 1 executed.
void CountListingWriter::WriteTotals(const SyntheticProgram& program) {
    uint64_t statements = 0;
    uint64_t executed = 0;
    for (const SyntheticRow& row : program.rows) {
        if (!row.unitStart) {
            ++statements;
            executed += row.runCount > 0 ? 1 : 0;
        }
    }
    file_.WriteLine(kSeparator);
    file_.WriteLine(u"    TOTAL STATEMENTS " + AlignedRight(Number(statements), 6) +
                    u"    EXECUTED " + AlignedRight(Number(executed), 6));
}

void CountListingWriter::WriteProgram(const SyntheticProgram& program) {
    WritePageHeader(program);
    // The program-name line appears only on the program's first page.
    file_.WriteLine(u"STATEMENT EXECUTION COUNT     PROGRAM-NAME : " + program.name);
    file_.WriteLine(u"");
    WriteTableHeading();
    int32_t rowsOnPage = 0;
    for (const SyntheticRow& row : program.rows) {
        // A page is closed only when another row is due, so a program of exactly `rowsPerPage_`
        // rows fits on one page. With 2 rows per page, 5 rows fill pages of 2, 2 and 1.
        if (rowsOnPage == rowsPerPage_) {
            WritePageFooter();
            WritePageHeader(program);
            WriteTableHeading();
            rowsOnPage = 0;
        }
        WriteRow(row);
        ++rowsOnPage;
    }
    // The totals follow the last row on the final page, before its footer.
    WriteTotals(program);
    WritePageFooter();
}

}  // namespace qvrnx::bench
