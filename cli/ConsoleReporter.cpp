// ConsoleReporter.cpp - prints reported messages on standard output, one line each.
#include "cli/ConsoleReporter.h"

#include "core/messages/InstalledCatalogue.h"
#include "core/platform/Console.h"

namespace qvrnx {

void ConsoleReporter::Report(const Message& message) {
    platform::WriteOutputLine(FormatMessageText(message));
}

}  // namespace qvrnx
