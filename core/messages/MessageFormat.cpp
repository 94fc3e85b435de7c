// MessageFormat.cpp - fills the inserts of a catalogue text.
#include "core/messages/MessageFormat.h"

#include <optional>
#include <vector>

#include "core/base/DecimalText.h"

namespace qvrnx {

namespace {

// Copies `text`, replacing each "%" + c for which `expand(c)` gives a value by that value;
// every other character is copied as it stands.
template <typename Expand>
std::u16string ExpandPercentSequences(std::u16string_view text, Expand expand) {
    std::u16string result;
    // This is only a first guess; the result grows past it when an insert is longer than the "%"
    // pair it replaces.
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        std::optional<std::u16string_view> value;
        // A "%" in the last position has no following character, so it is copied as it stands.
        if (text[i] == u'%' && i + 1 < text.size())
            value = expand(text[i + 1]);
        if (value) {
            result += *value;
            // This skips the character after "%", so a pair is used once and the value put in is
            // never scanned again. For example, FormatInserts("%1%2", "%2", "b") gives "%2b".
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

std::u16string FormatInserts(std::u16string_view text, std::u16string_view insert1,
                             std::u16string_view insert2) {
    return ExpandPercentSequences(text, [&](char16_t c) -> std::optional<std::u16string_view> {
        if (c == u'1')
            return insert1;
        if (c == u'2')
            return insert2;
        return std::nullopt;
    });
}

std::u16string FormatStringArgument(std::u16string_view text, std::u16string_view value) {
    return ExpandPercentSequences(text, [&](char16_t c) -> std::optional<std::u16string_view> {
        if (c == u's')
            return value;
        // A "%%" pair is taken before "%s" can be matched, so "%%s" gives "%s" and not "%"
        // followed by `value`.
        if (c == u'%')
            return u"%";
        return std::nullopt;
    });
}

std::u16string FormatIntegers(std::u16string_view text, std::initializer_list<int32_t> values) {
    // Every number is turned into text before expansion starts, so the views that the lambda hands
    // out stay alive while they are copied.
    std::vector<std::u16string> digits;
    for (const int32_t value : values) {
        digits.push_back(DecimalText(value));
    }
    // Each "%d" takes the next number in order; once all are used, a "%d" stays as it is. For
    // example, "%d of %d" with {3} gives "3 of %d".
    auto next = digits.begin();
    return ExpandPercentSequences(text, [&](char16_t c) -> std::optional<std::u16string_view> {
        if (c == u'd' && next != digits.end())
            return *next++;
        if (c == u'%')
            return u"%";
        return std::nullopt;
    });
}

}  // namespace qvrnx
