// InstalledCatalogue.h - the message catalogue of the running program.
//
// A program installs its catalogue once at start-up; every part of it then reads the texts
// from here. This is the program's one piece of global state.
#pragma once

#include <memory>
#include <string>

#include "core/base/Reporter.h"
#include "core/messages/MessageCatalogue.h"

namespace qvrnx {

// Makes `catalogue` the running program's catalogue, replacing any earlier one (null removes
// it).
void InstallCatalogue(std::unique_ptr<MessageCatalogue> catalogue);

// The installed catalogue; an empty one (every text empty) while none is installed.
const MessageCatalogue& Catalogue();

// A reported message as text, through the installed catalogue.
std::u16string FormatMessageText(const Message& message);

}  // namespace qvrnx
