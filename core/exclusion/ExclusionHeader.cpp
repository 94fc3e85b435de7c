// ExclusionHeader.cpp - the header line of exclusion statement number direction files.
#include "core/exclusion/ExclusionHeader.h"
#include "core/base/AsciiCase.h"

#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"

namespace qvrnx {
namespace {

// Used when the running program's catalogue lacks the header texts, so that every program
// can read the files.
constexpr std::u16string_view kTitle = u"LUMORAN QV-RUNTALLIX";
// The English name is the fallback for both the written header and the accepted English form. The
// Japanese name is compared as it stands, with no catalogue lookup.
constexpr std::u16string_view kEnglishName = u"Exclusion Statement Number Direction File";
constexpr std::u16string_view kJapaneseName = u"除外文番号指示ファイル";

// Returns the installed catalogue's text for `id` when the catalogue holds it, and otherwise
// `fallback`.
std::u16string CatalogueTextOr(int id, std::u16string_view fallback) {
    const MessageCatalogue& catalogue = Catalogue();
    return catalogue.Contains(id) ? catalogue.Text(id) : std::u16string(fallback);
}

std::u16string Title() {
    return CatalogueTextOr(msg::kExclusionHeaderTitle, kTitle);
}

std::u16string JoinHeader(std::u16string_view title, std::u16string_view name) {
    std::u16string header(title);
    header += u' ';
    header += name;
    return header;
}

// Besides the ASCII blanks and controls, the ideographic space U+3000 is treated as white space,
// so a header padded with full-width blanks still matches.
bool IsWhiteSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f' ||
           c == u'\u3000';
}

std::u16string_view Trim(std::u16string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

// The name comes from kExclusionHeaderName, while IsExclusionHeader compares against
// kExclusionHeaderNameEnglish and the Japanese constant.
std::u16string WrittenExclusionHeader() {
    return JoinHeader(Title(), CatalogueTextOr(msg::kExclusionHeaderName, kEnglishName));
}

// The title is looked up once and joined to each name. Only surrounding white space is trimmed, so
// the title and the name must be separated by exactly one blank.
bool IsExclusionHeader(std::u16string_view line) {
    const std::u16string_view trimmed = Trim(line);
    const std::u16string title = Title();
    return EqualsIgnoringCase(trimmed, JoinHeader(title, kJapaneseName)) ||
           EqualsIgnoringCase(
               trimmed,
               JoinHeader(title, CatalogueTextOr(msg::kExclusionHeaderNameEnglish, kEnglishName)));
}

}  // namespace qvrnx
