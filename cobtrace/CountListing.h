// CountListing.h - the content of a COUNT information file before it is laid out in pages:
// one section per program and trace, with one row per PROCEDURE DIVISION and per statement.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cobtrace/CompiledSource.h"
#include "cobtrace/SourceFile.h"
#include "cobtrace/TextEncoding.h"
#include "core/platform/Clock.h"

namespace qvrnx::cobtrace {

struct ListingRow {
    // The line-number field: the sequence number (NUMBER) or the physical line (NONUMBER) of
    // the source, or "n-m" for line m of the member of the n-th COPY statement.
    std::u16string lineField;
    // The statement text, or the unit's name for a unit start.
    std::u16string text;
    bool unitStart = false;
    uint64_t count = 0;
};

struct ListingSection {
    std::u16string programName;
    std::u16string date;  // YYYY-MM-DD
    std::u16string time;  // hh:mm:ss
    std::vector<ListingRow> rows;
    uint64_t statements = 0;
    uint64_t executed = 0;
};

struct ListingOptions {
    // NUMBER mode: lines by the sequence numbers of columns 1 to 6.
    bool numberMode = false;
    bool fixedFormat = true;
    TextEncoding sourceEncoding = TextEncoding::Utf8;
    // The encoding of the COUNT file, which decides how statement texts are fitted.
    TextEncoding outputEncoding = TextEncoding::Utf8;
};

// A statement text as a row shows it: fitted to the COUNT file's encoding, cut to the 29
// columns from 19 to 47, and changed where it would read as a unit start ("PROCEDURE
// DIVISION" becomes "PROCEDURE-DIVISION") or as a table separator (" ------------ " gets a
// "=" for its first hyphen).
std::u16string ListedStatementText(std::u16string_view text, TextEncoding encoding);

// The section of one source for one run. `counts` are the source's counts ([unit][statement]).
// Throws CobtraceError, naming the file and line, when NUMBER mode meets a line without a
// sequence number or a sequence number that does not ascend.
ListingSection BuildListingSection(const CompiledSource& source,
                                   const std::vector<std::vector<uint64_t>>& counts,
                                   SourceFileCache& files, const ListingOptions& options,
                                   const platform::LocalTime& runTime);

}  // namespace qvrnx::cobtrace
