// InstalledCatalogue.cpp - the message catalogue of the running program.
#include "core/messages/InstalledCatalogue.h"

namespace qvrnx {

namespace {

std::unique_ptr<MessageCatalogue>& InstalledSlot() {
    // As a function-local static it is created on first use, whatever the order in which other
    // statics start up.
    static std::unique_ptr<MessageCatalogue> installed;
    return installed;
}

}  // namespace

void InstallCatalogue(std::unique_ptr<MessageCatalogue> catalogue) {
    // Replacing the catalogue destroys the previous one, so references returned by earlier
    // Catalogue() calls no longer refer to a live object.
    InstalledSlot() = std::move(catalogue);
}

const MessageCatalogue& Catalogue() {
    static const MessageCatalogue kEmpty;
    const std::unique_ptr<MessageCatalogue>& installed = InstalledSlot();
    // Before anything is installed, or after installing null, the empty default catalogue answers.
    return installed ? *installed : kEmpty;
}

std::u16string FormatMessageText(const Message& message) {
    return Catalogue().Format(message);
}

}  // namespace qvrnx
