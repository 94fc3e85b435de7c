// ExclusionLines.cpp - markers and statement lines of exclusion files.
#include "core/exclusion/ExclusionLines.h"

namespace qvrnx {
namespace {

constexpr std::u16string_view kMarkerStart = u"******[";
constexpr std::u16string_view kMarkerDelimiters = u"*[]";
constexpr size_t kMarkerTokenSpan = 1023;

// A unit such as 'A' (0x0041) has one non-zero byte and counts 1, while U+3042 has two and counts
// 2.
size_t NonZeroBytes(char16_t unit) {
    return ((unit & 0x00FF) != 0 ? 1 : 0) + ((unit & 0xFF00) != 0 ? 1 : 0);
}

}  // namespace

// For "******[PAYROLL]******" the token starts at index 7 and ends at the "]" at index 14, giving
// "PAYROLL". For "X ******[A]" the first non-delimiter is the "X", so the result is "X ".
std::optional<std::u16string> MarkerProgramId(std::u16string_view line) {
    if (line.find(kMarkerStart) == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::u16string_view span = line.substr(0, kMarkerTokenSpan);
    const size_t begin = span.find_first_not_of(kMarkerDelimiters);
    if (begin == std::u16string_view::npos) {
        return std::nullopt;
    }
    const size_t end = span.find_first_of(kMarkerDelimiters, begin);
    return std::u16string(span.substr(begin, end - begin));
}

// Only blanks and tabs are skipped. A sign counts as a non-digit, so "-5" gives 0, and " 120ab"
// gives 120.
int32_t ReadNumberField(std::u16string_view field) {
    size_t position = 0;
    while (position < field.size() && (field[position] == u' ' || field[position] == u'\t')) {
        ++position;
    }
    int32_t value = 0;
    for (; position < field.size() && field[position] >= u'0' && field[position] <= u'9';
         ++position) {
        value = value * 10 + (field[position] - u'0');
    }
    return value;
}

// Characters are first capped at 512, then non-zero bytes are counted. Example: 300 kanji reach
// 512 bytes after 256 characters, the 257th makes 514, and the reason is cut to 256 characters.
std::u16string_view CutReason(std::u16string_view reason) {
    reason = reason.substr(0, kMaximumReasonLength);
    size_t bytes = 0;
    for (size_t index = 0; index < reason.size(); ++index) {
        bytes += NonZeroBytes(reason[index]);
        if (bytes > kMaximumReasonLength) {
            return reason.substr(0, index);
        }
    }
    return reason;
}

}  // namespace qvrnx
