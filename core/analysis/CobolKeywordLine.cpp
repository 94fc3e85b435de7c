// CobolKeywordLine.cpp - the keyword rule for fixed-format COBOL source lines and the number in
// columns 1 to 6.
#include "core/analysis/CobolKeywordLine.h"

#include <algorithm>
#include <optional>

#include "core/base/AsciiCase.h"

namespace qvrnx {
namespace {

constexpr size_t kNumberColumns = 6;
constexpr size_t kIndicatorIndex = 6;  // column 7
constexpr size_t kTextIndex = 7;       // column 8
// The keyword test looks at no more of a line than 512 UTF-16 units holding at most 512
// non-zero bytes (1,024 bytes).
constexpr size_t kKeywordAreaUnits = 512;
constexpr size_t kKeywordAreaNonZeroBytes = 512;

constexpr std::u16string_view kBlanksAndStops = u" .";
constexpr std::u16string_view kBlanks = u" ";

// Walks a text token by token; each call names its own delimiters. A token ends at the next
// delimiter, which is consumed with it.
class TokenCursor {
  public:
    explicit TokenCursor(std::u16string_view text) : rest_(text) {}

    std::optional<std::u16string_view> Next(std::u16string_view delimiters) {
        const size_t start = rest_.find_first_not_of(delimiters);
        if (start == std::u16string_view::npos) {
            rest_ = {};
            return std::nullopt;
        }
        const size_t end = rest_.find_first_of(delimiters, start);
        const std::u16string_view token = rest_.substr(start, end - start);
        rest_ = end == std::u16string_view::npos ? std::u16string_view{} : rest_.substr(end + 1);
        return token;
    }

  private:
    std::u16string_view rest_;
};

size_t NonZeroBytes(char16_t unit) {
    return static_cast<size_t>((unit & 0xFF) != 0) + static_cast<size_t>((unit >> 8) != 0);
}

// The start of the line that the keyword test reads: at most 512 units, and it stops before
// the unit that holds the 513th non-zero byte of the line's UTF-16 form.
std::u16string_view KeywordArea(std::u16string_view line) {
    size_t bytes = 0;
    size_t kept = 0;
    while (kept < line.size() && kept < kKeywordAreaUnits) {
        bytes += NonZeroBytes(line[kept]);
        if (bytes > kKeywordAreaNonZeroBytes) {
            break;
        }
        ++kept;
    }
    return line.substr(0, kept);
}

std::u16string WithoutQuotes(std::u16string_view name) {
    std::u16string cleaned;
    for (const char16_t unit : name) {
        if (unit != u'"' && unit != u'\'') {
            cleaned.push_back(unit);
        }
    }
    return cleaned;
}

// The name on a PROGRAM-ID line, from the tokens after "PROGRAM-ID" and `second`: the
// second token, unless the third (split at blanks only) is AS and a fourth follows.
std::u16string ProgramNameAfter(std::u16string_view second, TokenCursor& tokens) {
    std::u16string_view name = second;
    const auto third = tokens.Next(kBlanks);
    if (third && EqualsIgnoringCase(*third, u"AS")) {
        if (const auto fourth = tokens.Next(kBlanksAndStops)) {
            name = *fourth;
        }
    }
    return WithoutQuotes(name);
}

}  // namespace

int32_t ReadColumnNumber(std::u16string_view line) {
    const std::u16string_view columns = line.substr(0, std::min(line.size(), kNumberColumns));
    size_t at = 0;
    while (at < columns.size() && columns[at] == u' ') {
        ++at;
    }
    int32_t number = 0;
    for (; at < columns.size() && columns[at] >= u'0' && columns[at] <= u'9'; ++at) {
        number = number * 10 + (columns[at] - u'0');
    }
    return number;
}

CobolKeywordLine ReadKeywordLine(std::u16string_view line) {
    CobolKeywordLine result;
    if (line.size() <= kIndicatorIndex || line[kIndicatorIndex] != u' ') {
        return result;
    }
    const std::u16string_view area = KeywordArea(line);
    if (area.size() <= kTextIndex) {
        return result;
    }
    TokenCursor tokens(area.substr(kTextIndex));
    const auto first = tokens.Next(kBlanksAndStops);
    const auto second = tokens.Next(kBlanksAndStops);
    if (!first || !second) {
        return result;
    }
    if (EqualsIgnoringCase(*first, u"PROGRAM-ID")) {
        result.keyword = CobolKeyword::ProgramId;
        result.programName = ProgramNameAfter(*second, tokens);
    } else if (EqualsIgnoringCase(*first, u"PROCEDURE") &&
               EqualsIgnoringCase(*second, u"DIVISION")) {
        result.keyword = CobolKeyword::ProcedureDivision;
    } else if (EqualsIgnoringCase(*first, u"END") && EqualsIgnoringCase(*second, u"PROGRAM")) {
        result.keyword = CobolKeyword::EndProgram;
    }
    return result;
}

}  // namespace qvrnx
