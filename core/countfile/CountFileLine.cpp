// CountFileLine.cpp - the column rules and keyword tests for the lines of a COUNT information
// file.
#include "core/countfile/CountFileLine.h"

#include <array>
#include <limits>

namespace qvrnx {
namespace {

// Pairs a text that may appear in the first line with the header kind it stands for.
struct HeaderText {
    std::u16string_view text;
    CountHeader header;
};

// Tried in this order; the first one found decides.
constexpr std::array<HeaderText, 5> kHeaderTexts{{
    {u"COBOLZ2 COUNT INFORMATION", CountHeader::Standard},
    {u"ZelCOBOL COUNT INFORMATION", CountHeader::Standard},
    {u"COBOLZ1 COUNT INFORMATION", CountHeader::Standard},
    {u"COBOL  COUNT INFORMATION", CountHeader::Standard},
    {u"XCOBOL COUNT INFORMATION", CountHeader::Xcobol},
}};

// Any line containing this is treated as a page header; every header text contains it too.
constexpr std::u16string_view kPageHeaderKeyword = u"COUNT INFORMATION";
constexpr std::u16string_view kSectionKeyword = u"STATEMENT EXECUTION COUNT";
// The separator is matched with its surrounding blanks, so dashes inside a statement do not count.
constexpr std::u16string_view kSeparator = u" ------------ ";
constexpr std::u16string_view kProgramNameKeyword = u"PROGRAM-NAME";
constexpr std::u16string_view kUnitStartKeyword = u"PROCEDURE DIVISION";

// All columns are 0-based: the line-number field spans 4 to 15, the statement starts at 18, and
// the count field spans 50 to 64.
constexpr size_t kLineNumberColumn = 4;
constexpr size_t kLineNumberWidth = 12;
constexpr size_t kStatementColumn = 18;
constexpr size_t kCopyStatementWidth = 30;
constexpr size_t kCountColumn = 50;
constexpr size_t kCountWidth = 15;
// 50 + 15 - 1 = 64; a count row must reach this column.
constexpr size_t kCountLastColumn = kCountColumn + kCountWidth - 1;

bool Contains(std::u16string_view text, std::u16string_view part) {
    return text.find(part) != std::u16string_view::npos;
}

bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

// Names are cut to at most kMaxNameUnits units.
std::u16string CutName(std::u16string_view name) {
    return std::u16string(name.substr(0, kMaxNameUnits));
}

// Digits from `text` up to the first non-digit, held at `limit`.
int64_t DigitsValue(std::u16string_view text, int64_t limit) {
    // Stops at the first non-digit, so "123A" gives 123 and text starting with a non-digit gives
    // 0; checking after each digit keeps the int64 from overflowing, since a value is at most
    // limit * 10 + 9 before the check.
    int64_t value = 0;
    for (char16_t unit : text) {
        if (!IsDigit(unit)) {
            break;
        }
        value = value * 10 + (unit - u'0');
        if (value > limit) {
            return limit;
        }
    }
    return value;
}

}  // namespace

CountHeader HeaderOf(std::u16string_view firstLine) {
    // The texts are tried in array order and the first contained in the line decides; all but the
    // last give Standard.
    for (const HeaderText& header : kHeaderTexts) {
        if (Contains(firstLine, header.text)) {
            return header.header;
        }
    }
    return CountHeader::None;
}

bool IsPageHeaderLine(std::u16string_view line) {
    return Contains(line, kPageHeaderKeyword);
}

bool IsSectionLine(std::u16string_view line) {
    return Contains(line, kSectionKeyword);
}

bool IsSeparatorLine(std::u16string_view line) {
    return Contains(line, kSeparator);
}

bool HasSeparatorInRawPieces(std::u16string_view line) {
    // The line is checked in pieces of kRawLineUnits units, so a separator is found only when it
    // lies wholly within one piece.
    for (size_t start = 0; start < line.size(); start += kRawLineUnits) {
        if (IsSeparatorLine(line.substr(start, kRawLineUnits))) {
            return true;
        }
    }
    return false;
}

bool IsBlankUnit(char16_t unit) {
    return unit == u' ' || unit == u'\t';
}

bool IsWhiteSpaceUnit(char16_t unit) {
    return IsBlankUnit(unit) || unit == u'\r' || unit == u'\n' || unit == u'\v' || unit == u'\f';
}

// An empty text counts as all blank.
bool IsAllBlank(std::u16string_view text) {
    for (char16_t unit : text) {
        if (!IsBlankUnit(unit)) {
            return false;
        }
    }
    return true;
}

std::u16string_view TrimLeadingWhiteSpace(std::u16string_view text) {
    size_t first = 0;
    while (first < text.size() && IsWhiteSpaceUnit(text[first])) {
        ++first;
    }
    return text.substr(first);
}

std::u16string_view TrimWhiteSpace(std::u16string_view text) {
    text = TrimLeadingWhiteSpace(text);
    size_t length = text.size();
    while (length > 0 && IsWhiteSpaceUnit(text[length - 1])) {
        --length;
    }
    return text.substr(0, length);
}

// Tokens are 1-based and a run of separators counts as one; e.g. index 2 of "PROGRAM-NAME : ABC"
// with separators " :" is "ABC". Fewer tokens than `index` give an empty view.
std::u16string_view NthToken(std::u16string_view text, int index, std::u16string_view separators) {
    size_t position = 0;
    for (int token = 1;; ++token) {
        position = text.find_first_not_of(separators, position);
        if (position == std::u16string_view::npos) {
            return {};
        }
        size_t end = text.find_first_of(separators, position);
        if (end == std::u16string_view::npos) {
            end = text.size();
        }
        if (token == index) {
            return text.substr(position, end - position);
        }
        position = end;
    }
}

std::optional<std::u16string_view> TokenAfterKeyword(std::u16string_view line,
                                                     std::u16string_view keyword) {
    const size_t start = line.find(keyword);
    if (start == std::u16string_view::npos) {
        return std::nullopt;
    }
    // The search restarts at the keyword, so token 2 is the word after the keyword's first word;
    // nullopt means the keyword is absent, unlike an empty token.
    return NthToken(line.substr(start), 2, u" ");
}

std::optional<std::u16string> ProgramNameOf(std::u16string_view sectionLine) {
    const size_t start = sectionLine.find(kProgramNameKeyword);
    if (start == std::u16string_view::npos) {
        return std::nullopt;
    }
    // The colon is a separator too, so "PROGRAM-NAME: ABC" and "PROGRAM-NAME : ABC" both give
    // "ABC".
    return CutName(NthToken(sectionLine.substr(start), 2, u" :"));
}

std::u16string_view LineNumberField(std::u16string_view row) {
    // A row too short for the whole field gives an empty field, which IsCopyRow never takes as a
    // COPY row.
    if (row.size() < kLineNumberColumn + kLineNumberWidth) {
        return {};
    }
    return row.substr(kLineNumberColumn, kLineNumberWidth);
}

std::u16string_view StatementText(std::u16string_view row) {
    // A row that ends at or before the statement column has no statement text.
    if (row.size() <= kStatementColumn) {
        return {};
    }
    return row.substr(kStatementColumn);
}

// A COPY row is told by a '-' anywhere in its line-number field.
bool IsCopyRow(std::u16string_view lineNumberField) {
    return Contains(lineNumberField, u"-");
}

bool IsUnitStart(std::u16string_view row) {
    return row.size() >= kStatementColumn && Contains(StatementText(row), kUnitStartKeyword);
}

std::u16string UnitNameOf(std::u16string_view row) {
    const std::u16string_view statement = StatementText(row);
    const size_t start = statement.find(kUnitStartKeyword);
    if (start == std::u16string_view::npos) {
        return {};
    }
    // Token 3 counted from "PROCEDURE" is the word after "DIVISION"; a row without the keyword
    // gives an empty name.
    return CutName(NthToken(statement.substr(start), 3, u" "));
}

std::optional<std::u16string_view> CountFieldOf(std::u16string_view row, bool unitStart) {
    // A count exists only when the row reaches column 64 with a non-blank there (counts are
    // right-aligned), column 18 is blank, and the row is not a unit start.
    if (row.size() <= kCountLastColumn || IsBlankUnit(row[kCountLastColumn]) ||
        !IsBlankUnit(row[kStatementColumn]) || unitStart) {
        return std::nullopt;
    }
    return TrimWhiteSpace(row.substr(kCountColumn, kCountWidth));
}

int32_t RunCountOf(std::u16string_view row, bool unitStart) {
    const std::optional<std::u16string_view> field = CountFieldOf(row, unitStart);
    // -1 means no count, both when no field exists and when the trimmed field is empty.
    if (!field || field->empty()) {
        return -1;
    }
    return ParseInteger(*field);
}

std::u16string_view CopyRowKey(std::u16string_view lineNumberField) {
    return TrimWhiteSpace(lineNumberField);
}

std::u16string_view CopyRowStatement(std::u16string_view row) {
    // Only the first 30 units of the statement are kept, then trimmed.
    return TrimWhiteSpace(StatementText(row).substr(0, kCopyStatementWidth));
}

int32_t ParseLineNumber(std::u16string_view field) {
    // Takes leading white space and then digits only, with no sign; values beyond the int32 range
    // are held at its maximum.
    return static_cast<int32_t>(
        DigitsValue(TrimLeadingWhiteSpace(field), std::numeric_limits<int32_t>::max()));
}

int32_t ParseInteger(std::u16string_view text) {
    text = TrimLeadingWhiteSpace(text);
    bool negative = false;
    // A sign followed by a blank yields 0, since DigitsValue stops at the blank: "- 5" gives 0.
    if (!text.empty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text.remove_prefix(1);
    }
    if (negative) {
        // The limit 2147483648 lets "-2147483648" come out exactly; larger magnitudes are held at
        // the int32 minimum.
        const int64_t limit = -static_cast<int64_t>(std::numeric_limits<int32_t>::min());
        return static_cast<int32_t>(-DigitsValue(text, limit));
    }
    return static_cast<int32_t>(DigitsValue(text, std::numeric_limits<int32_t>::max()));
}

}  // namespace qvrnx
