// MessageCatalogue.cpp - the texts of one message library in the user's language.
#include "core/messages/MessageCatalogue.h"

#include "core/messages/MessageFormat.h"
#include "core/messages/MessageIds.h"
#include "core/platform/Language.h"
#include "core/platform/ResourceLibrary.h"

namespace qvrnx {

namespace {
// Joins the subject of a batch message to its text (a full-width colon).
constexpr std::u16string_view kSubjectSeparator = u"\uFF1A";
}  // namespace

// Returns null only when the resource library cannot be loaded; otherwise the library's catalogue
// text is parsed, keeping the entries that CatalogueLanguageFor picks for `uiLanguage`.
std::unique_ptr<MessageCatalogue> MessageCatalogue::Load(std::string_view libraryName,
                                                         int uiLanguage,
                                                         std::u16string_view folder) {
    // The library is a local owner, so it is freed when Load returns; the catalogue keeps only the
    // parsed strings moved into it.
    const std::unique_ptr<platform::ResourceLibrary> library =
        platform::ResourceLibrary::Load(libraryName, folder);
    if (!library)
        return nullptr;
    return std::make_unique<MessageCatalogue>(
        ParseCatalogue(library->CatalogueText(), CatalogueLanguageFor(uiLanguage)));
}

std::unique_ptr<MessageCatalogue> MessageCatalogue::Load(std::string_view libraryName) {
    return Load(libraryName, platform::UiLanguage());
}

const std::u16string& MessageCatalogue::Text(int id) const {
    // A function-local static gives missing ids a reference that stays valid for the caller; only
    // Contains tells a missing entry from an empty one.
    static const std::u16string kNoText;
    const auto found = texts_.find(id);
    return found == texts_.end() ? kNoText : found->second;
}

std::u16string MessageCatalogue::Format(int id, std::u16string_view insert1,
                                        std::u16string_view insert2) const {
    return FormatInserts(Text(id), insert1, insert2);
}

std::u16string MessageCatalogue::FormatWithName(int id, std::u16string_view name) const {
    return FormatStringArgument(Text(id), name);
}

// Message 10041 fills its "%s" from insert1 and ignores insert2. A subject "A" with text "B" gives
// "A：B", joined by the full-width colon.
std::u16string MessageCatalogue::Format(const Message& message) const {
    std::u16string text = message.id == msg::kProgramStartFailed
                              ? FormatWithName(message.id, message.insert1)
                              : Format(message.id, message.insert1, message.insert2);
    // An empty subject gets no separator, so the text comes back as formatted.
    if (message.subject.empty()) {
        return text;
    }
    return message.subject + std::u16string(kSubjectSeparator) + text;
}

}  // namespace qvrnx
