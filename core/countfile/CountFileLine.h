// CountFileLine.h - the column rules and keyword tests for the lines of a COUNT information
// file.
//
// Columns count from 0 in UTF-16 units of the working copy. A statement table row holds the
// line-number field in columns 4 to 15, the statement text from column 18 and the count field
// in columns 50 to 64.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qvrnx {

// Which header text the first line of a file carries.
enum class CountHeader { None, Standard, Xcobol };

// Tests `firstLine` against the recognised header texts, in their fixed order.
CountHeader HeaderOf(std::u16string_view firstLine);

// Longest program or unit name taken from a line, in UTF-16 units.
inline constexpr size_t kMaxNameUnits = 511;
// A page header line is looked at through a buffer of 2048 units (its terminator included).
inline constexpr size_t kPageHeaderUnits = 2047;
// Skip looks at raw lines of at most this many units.
inline constexpr size_t kRawLineUnits = 1023;

bool IsPageHeaderLine(std::u16string_view line);
bool IsSectionLine(std::u16string_view line);
bool IsSeparatorLine(std::u16string_view line);

// True when one of the pieces of at most kRawLineUnits units that `line` falls into holds
// the separator.
bool HasSeparatorInRawPieces(std::u16string_view line);

// Blank (space or tab) and white space (blank, CR, LF, vertical tab, form feed).
bool IsBlankUnit(char16_t unit);
bool IsWhiteSpaceUnit(char16_t unit);
// True for an empty text or one of blanks only.
bool IsAllBlank(std::u16string_view text);
std::u16string_view TrimWhiteSpace(std::u16string_view text);
std::u16string_view TrimLeadingWhiteSpace(std::u16string_view text);

// The `index`-th (from 1) token of `text` split at runs of the units in `separators`; empty
// when there are fewer tokens.
std::u16string_view NthToken(std::u16string_view text, int index, std::u16string_view separators);

// The second blank-separated token of the text that starts at `keyword`, or nothing when
// `line` does not hold `keyword`.
std::optional<std::u16string_view> TokenAfterKeyword(std::u16string_view line,
                                                     std::u16string_view keyword);

// The program name of a section line: the second token (separators blank and colon) of the
// text that starts at "PROGRAM-NAME", cut to kMaxNameUnits; nothing when the line has no
// "PROGRAM-NAME".
std::optional<std::u16string> ProgramNameOf(std::u16string_view sectionLine);

// The line-number field of a table row; empty for a row shorter than 16 units.
std::u16string_view LineNumberField(std::u16string_view row);
// The statement text: from column 18 to the end of the row.
std::u16string_view StatementText(std::u16string_view row);
bool IsCopyRow(std::u16string_view lineNumberField);

// A row of at least 18 units whose statement text holds "PROCEDURE DIVISION".
bool IsUnitStart(std::u16string_view row);
// The unit name of a unit start row: the third blank-separated token of the text that starts
// at "PROCEDURE DIVISION", cut to kMaxNameUnits.
std::u16string UnitNameOf(std::u16string_view row);

// The trimmed count field, or nothing when the row has none: a count field needs a row of at
// least 65 units, a non-blank column 64, a blank column 18 and a row that is no unit start.
std::optional<std::u16string_view> CountFieldOf(std::u16string_view row, bool unitStart);

// The run count of a row: its count field as an integer, or -1 when the field is absent or
// empty.
int32_t RunCountOf(std::u16string_view row, bool unitStart);

// The key of a COPY row (its trimmed line-number field) and its statement text (the trimmed
// 30 units from column 18).
std::u16string_view CopyRowKey(std::u16string_view lineNumberField);
std::u16string_view CopyRowStatement(std::u16string_view row);

// Leading white space, then decimal digits up to the first non-digit; 0 when there are none.
// Values beyond the 32-bit range are held at its maximum.
int32_t ParseLineNumber(std::u16string_view field);

// Leading white space, an optional sign, then decimal digits up to the first non-digit; 0 when
// there are none. Values beyond the 32-bit range are held at its limits.
int32_t ParseInteger(std::u16string_view text);

}  // namespace qvrnx
