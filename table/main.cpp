// main.cpp - QVK7TT64, the table command: start-up and exit code.
#include <memory>
#include <string>
#include <vector>

#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/MissingLibraryNotice.h"
#include "core/platform/Console.h"
#include "core/platform/KeepAwake.h"
#include "core/platform/Language.h"
#include "core/platform/ResourceLibrary.h"
#include "core/text/Unicode.h"
#include "table/TableCommand.h"

namespace {

constexpr char kMessageLibrary[] = "QVK7TRC3";

std::vector<std::u16string> ArgumentsOf(int argc, char** argv) {
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(qvrnx::Utf8ToUtf16(argv[i]));
    }
    return arguments;
}

// Without its library the command has no texts: it prints the built-in notice and ends.
int ReportMissingLibrary() {
    const std::u16string notice =
        qvrnx::MissingLibraryNotice(qvrnx::platform::UserDefaultLanguage(),
                                    qvrnx::platform::ResourceLibrary::FileName(kMessageLibrary));
    if (!notice.empty()) {
        qvrnx::platform::WriteOutputLine(notice);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qvrnx::platform::InitialiseLocale();
    qvrnx::platform::RequestKeepAwake();
    std::unique_ptr<qvrnx::MessageCatalogue> catalogue =
        qvrnx::MessageCatalogue::Load(kMessageLibrary);
    if (!catalogue) {
        return ReportMissingLibrary();
    }
    qvrnx::InstallCatalogue(std::move(catalogue));
    return qvrnx::RunTableCommand(ArgumentsOf(argc, argv));
}
