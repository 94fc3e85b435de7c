// MessageCatalogue.h - the texts of one message library in the user's language.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/base/Reporter.h"
#include "core/messages/CatalogueParser.h"

namespace qvrnx {

class MessageCatalogue {
  public:
    MessageCatalogue() = default;
    explicit MessageCatalogue(CatalogueTexts texts) : texts_(std::move(texts)) {}

    // Loads the message library `libraryName` ("QVK7TRC2") from the running program's folder
    // (or from `folder`) and takes the half of its catalogue for `uiLanguage`. Null when the
    // library cannot be loaded.
    static std::unique_ptr<MessageCatalogue> Load(std::string_view libraryName, int uiLanguage,
                                                  std::u16string_view folder = {});
    // As above, in the user interface language of the running program.
    static std::unique_ptr<MessageCatalogue> Load(std::string_view libraryName);

    bool Contains(int id) const { return texts_.contains(id); }
    std::size_t Size() const { return texts_.size(); }

    // The text of `id`; empty when the catalogue has no such entry.
    const std::u16string& Text(int id) const;

    // The text of `id` with "%1" and "%2" replaced by the inserts.
    std::u16string Format(int id, std::u16string_view insert1 = {},
                          std::u16string_view insert2 = {}) const;

    // The text of `id` with its printf-style "%s" filled with `name` (message 10041).
    std::u16string FormatWithName(int id, std::u16string_view name) const;

    // A reported message as text: message 10041 takes its first insert as the "%s" name,
    // every other message is formatted with its two inserts.
    std::u16string Format(const Message& message) const;

  private:
    CatalogueTexts texts_;
};

}  // namespace qvrnx
