// CountPageLayout.cpp - page headers, headings, rows, totals and footers of a COUNT file.
#include "cobtrace/CountPageLayout.h"

#include <cstdio>

#include "core/base/Unicode.h"

namespace qvrnx::cobtrace {
namespace {

constexpr std::u16string_view kHeaderText = u"COBOL  COUNT INFORMATION";
// The DATE field starts at index 35 once the header text is padded with spaces, and PAGE follows
// 40 columns later, at index 75.
constexpr size_t kHeaderDateColumn = 35;
constexpr std::u16string_view kSectionText = u"STATEMENT EXECUTION COUNT     PROGRAM-NAME : ";
constexpr std::u16string_view kHeadings =
    u"     LINE-NUMBER  STATEMENT                         EXECUTION COUNT";
constexpr std::u16string_view kSeparator =
    u"    ------------  ------------------------------  ---------------";
constexpr std::u16string_view kUnitStartText = u"PROCEDURE DIVISION ";
constexpr std::u16string_view kLineEnd = u"\r\n";

constexpr size_t kLineFieldColumn = 4;
constexpr size_t kLineFieldWidth = 12;
constexpr size_t kStatementColumn = 18;
constexpr size_t kCountColumn = 50;

// Every format gets both numbers, and a format with a single conversion uses only the first.
// snprintf cuts output beyond 95 characters, and the ASCII result is then widened to UTF-16.
std::u16string Format(const char* format, unsigned long long first, unsigned long long second = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, first, second);
    return Utf8ToUtf16(text);
}

// Pads with spaces and never truncates: a line already at or past `column` stays as it is, so an
// overlong field pushes the fields after it to the right.
void PadTo(std::u16string& line, size_t column) {
    if (line.size() < column) {
        line.append(column - line.size(), u' ');
    }
}

class PageWriter {
  public:
    PageWriter(std::u16string& out, size_t rowsPerPage) : out_(out), rowsPerPage_(rowsPerPage) {}

    // The page and row counters carry across calls, so page numbers run on through all sections of
    // the file while each section still starts on a fresh page.
    void WriteSection(const ListingSection& section) {
        section_ = &section;
        WritePageHeader();
        Line(u"");
        Line(std::u16string(kSectionText) + section.programName);
        Line(u"");
        WriteHeadings();
        for (const ListingRow& row : section.rows) {
            // The break is checked before a row is written, so a page breaks only when another row
            // follows: with 50 per page, 50 rows fit on one page and row 51 opens page 2. The
            // separator and TOTAL lines are not counted as rows.
            if (rowsOnPage_ == rowsPerPage_) {
                WritePageFooter();
                WritePageHeader();
                Line(u"");
                WriteHeadings();
            }
            WriteRow(row);
        }
        Line(kSeparator);
        Line(Format("    TOTAL STATEMENTS %6llu    EXECUTED %6llu", section.statements,
                    section.executed));
        WritePageFooter();
    }

  private:
    void Line(std::u16string_view text) {
        out_ += text;
        out_ += kLineEnd;
    }

    void WritePageHeader() {
        std::u16string header(kHeaderText);
        PadTo(header, kHeaderDateColumn);
        header += u"DATE " + section_->date + u"  TIME " + section_->time;
        // With a 10-character date and an 8-character time the text ends at index 65 and is padded
        // to 75; longer values push PAGE to the right.
        PadTo(header, kHeaderDateColumn + 40);
        header += Format("PAGE %4llu", ++page_);
        Line(header);
    }

    void WriteHeadings() {
        Line(kHeadings);
        Line(kSeparator);
        rowsOnPage_ = 0;
    }

    void WritePageFooter() {
        Line(u"");
        Line(std::u16string(30, u' ') + Format("- %llu -", page_));
    }

    // Example: lineField "1-25" gets 4 + 8 spaces, so it ends at index 15; a field over 12
    // characters is not cut and shifts the rest. Statement text starts at 19, the count fills
    // indices 50 to 64, and unit starts carry no count.
    void WriteRow(const ListingRow& row) {
        std::u16string line(kLineFieldColumn, u' ');
        if (row.lineField.size() < kLineFieldWidth) {
            line.append(kLineFieldWidth - row.lineField.size(), u' ');
        }
        line += row.lineField;
        PadTo(line, kStatementColumn);
        if (row.unitStart) {
            line += std::u16string(kUnitStartText) + row.text;
        } else {
            line += u' ';
            line += row.text;
            PadTo(line, kCountColumn);
            line += Format("%15llu", row.count);
        }
        Line(line);
        ++rowsOnPage_;
    }

    std::u16string& out_;
    size_t rowsPerPage_;
    const ListingSection* section_ = nullptr;
    unsigned long long page_ = 0;
    size_t rowsOnPage_ = 0;
};

}  // namespace

std::u16string LayOutCountFile(const std::vector<ListingSection>& sections, size_t rowsPerPage) {
    std::u16string out;
    // Zero stands for the default page length.
    PageWriter writer(out, rowsPerPage == 0 ? kRowsPerPage : rowsPerPage);
    for (const ListingSection& section : sections) {
        writer.WriteSection(section);
    }
    return out;
}

}  // namespace qvrnx::cobtrace
