// CatalogueParser.cpp - reads the plain-text catalogue source of a message library.
#include "core/messages/CatalogueParser.h"

#include "core/base/Unicode.h"
#include "core/platform/Language.h"

namespace qvrnx {

namespace {

// With kLongestId, "123456" is refused for its length before conversion, which keeps the int
// arithmetic small. "99999" converts but is refused as above 65535.
constexpr int kLargestId = 65535;
constexpr std::size_t kLongestId = 5;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// This lets files with CRLF line ends parse like files with LF only.
std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

std::string_view WithoutLeadingBlanks(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && IsBlank(line[start]))
        ++start;
    return line.substr(start);
}

// Takes the decimal id from the front of `rest`; empty when there is none or it is too large.
std::optional<int> TakeId(std::string_view& rest) {
    std::size_t length = 0;
    while (length < rest.size() && IsDigit(rest[length]))
        ++length;
    // No digit at all, or six or more digits, means the line is not an entry.
    if (length == 0 || length > kLongestId)
        return std::nullopt;
    int id = 0;
    for (std::size_t i = 0; i < length; ++i)
        id = id * 10 + (rest[i] - '0');
    if (id > kLargestId)
        return std::nullopt;
    rest.remove_prefix(length);
    return id;
}

// Takes " en" or " ja" from the front of `rest`.
std::optional<CatalogueLanguage> TakeLanguage(std::string_view& rest) {
    // Needs a space and then two characters. "ena" passes here and leaves "a", which
    // ParseCatalogueLine then refuses because it does not start with a space.
    if (rest.size() < 3 || rest[0] != ' ')
        return std::nullopt;
    const std::string_view tag = rest.substr(1, 2);
    std::optional<CatalogueLanguage> language;
    if (tag == "en")
        language = CatalogueLanguage::English;
    if (tag == "ja")
        language = CatalogueLanguage::Japanese;
    if (language)
        rest.remove_prefix(3);
    return language;
}

// Turns "\n" into a line break and "\\" into a backslash; any other backslash stays.
std::string Unescape(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash as the last character has nothing after it and is kept as it is.
        const bool escape = text[i] == '\\' && i + 1 < text.size();
        if (escape && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else if (escape && text[i + 1] == '\\') {
            result += '\\';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

}  // namespace

CatalogueLanguage CatalogueLanguageFor(int uiLanguage) {
    // Only the Japanese language constant selects Japanese. Every other value, including unknown
    // ones, falls back to English.
    return uiLanguage == platform::kLanguageJapanese ? CatalogueLanguage::Japanese
                                                     : CatalogueLanguage::English;
}

std::optional<CatalogueEntry> ParseCatalogueLine(std::string_view line) {
    // Blanks may come before the id and before "#". Blanks inside the text are kept.
    std::string_view rest = WithoutLeadingBlanks(WithoutCarriageReturn(line));
    if (rest.empty() || rest.front() == '#')
        return std::nullopt;
    const std::optional<int> id = TakeId(rest);
    if (!id)
        return std::nullopt;
    const std::optional<CatalogueLanguage> language = TakeLanguage(rest);
    if (!language)
        return std::nullopt;
    // After the language only the end of the line or a space may follow. "7 en" gives an entry
    // with empty text.
    if (!rest.empty() && rest.front() != ' ')
        return std::nullopt;
    // Only one space is dropped: "7 en  Hi" gives the text " Hi".
    if (!rest.empty())
        rest.remove_prefix(1);
    return CatalogueEntry{*id, *language, Utf8ToUtf16(Unescape(rest))};
}

std::vector<CatalogueEntry> ParseCatalogueEntries(std::string_view source) {
    if (source.starts_with(kByteOrderMark))
        source.remove_prefix(kByteOrderMark.size());
    std::vector<CatalogueEntry> entries;
    while (!source.empty()) {
        // For a last line without a line end, find gives npos, substr takes the whole rest, and
        // the line below then empties the source.
        const std::size_t end = source.find('\n');
        const std::string_view line = source.substr(0, end);
        if (std::optional<CatalogueEntry> entry = ParseCatalogueLine(line)) {
            entries.push_back(std::move(*entry));
        }
        source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    }
    return entries;
}

CatalogueTexts ParseCatalogue(std::string_view source, CatalogueLanguage language) {
    CatalogueTexts texts;
    for (CatalogueEntry& entry : ParseCatalogueEntries(source)) {
        // Entries of the other language are parsed and then dropped.
        if (entry.language == language)
            texts[entry.id] = std::move(entry.text);
    }
    return texts;
}

}  // namespace qvrnx
