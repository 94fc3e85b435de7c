// CountPageLayout.h - lays listing sections out as the pages of a COUNT information file.
#pragma once

#include <string>
#include <vector>

#include "cobtrace/CountListing.h"

namespace qvrnx::cobtrace {

// Statement rows on one page before the table goes on on the next.
inline constexpr size_t kRowsPerPage = 50;

// The whole file as UTF-16 lines, each ended by CR LF. Every section starts a page: page
// header (header text, DATE, TIME, PAGE), the section line with PROGRAM-NAME, the column
// headings and the separator, then the rows: the line-number field right-aligned in columns
// 4 to 15, the statement text from column 19 (a unit start from column 18) and the count
// right-aligned in columns 50 to 64. A full page ends with a blank line and the page footer;
// the next page repeats header, headings and separator. A section ends with the separator,
// the TOTAL STATEMENTS line, a blank line and the footer.
std::u16string LayOutCountFile(const std::vector<ListingSection>& sections,
                               size_t rowsPerPage = kRowsPerPage);

}  // namespace qvrnx::cobtrace
