// CommandStartUp.cpp - the start-up that the two console commands share.
#include "cli/CommandStartUp.h"

#include <memory>

#include "cli/MissingLibraryNotice.h"
#include "core/base/Unicode.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageCatalogue.h"
#include "core/platform/Console.h"
#include "core/platform/InterruptCleanup.h"
#include "core/platform/KeepAwake.h"
#include "core/platform/Language.h"
#include "core/platform/ResourceLibrary.h"

namespace qvrnx {

bool StartConsoleCommand(std::string_view libraryName) {
    // The locale is set first, before any text is converted or written, and the catalogue is
    // loaded only after the keep-awake and interrupt-cleanup requests are in place.
    platform::InitialiseLocale();
    platform::RequestKeepAwake();
    platform::RemoveTemporaryFilesOnInterrupt();
    std::unique_ptr<MessageCatalogue> catalogue = MessageCatalogue::Load(libraryName);
    // With no catalogue nothing can be formatted through it, so the notice comes from
    // MissingLibraryNotice's built-in texts and names the library's file name on this platform.
    if (!catalogue) {
        const std::u16string notice = MissingLibraryNotice(
            platform::UserDefaultLanguage(), platform::ResourceLibrary::FileName(libraryName));
        platform::WriteOutputLine(notice);
        return false;
    }
    // The installed catalogue takes ownership, and from here on messages are formatted through it.
    InstallCatalogue(std::move(catalogue));
    return true;
}

int EndConsoleCommand(int exitCode) {
    // Only a success is turned into 1; any other exit code, such as 3, is returned unchanged even
    // when output failed.
    if (platform::StandardOutputFailed() && exitCode == 0) {
        return 1;
    }
    return exitCode;
}

std::vector<std::u16string> CommandArguments(int argc, char** argv) {
    std::vector<std::u16string> arguments;
    // Starts at 1 to skip the program name, so an argc of 1 gives an empty list.
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(Utf8ToUtf16(argv[i]));
    }
    return arguments;
}

}  // namespace qvrnx
