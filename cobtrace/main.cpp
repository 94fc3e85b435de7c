// main.cpp - qvrnx-cobtrace: COUNT information files from GnuCOBOL traces. Every failure
// arrives here as one CobtraceError and is printed once.
#include <iostream>
#include <new>

#include "cobtrace/CobtraceError.h"
#include "cobtrace/CobtraceOptions.h"
#include "cobtrace/Commands.h"
#include "cobtrace/Messages.h"

int main(int argc, char** argv) {
    using namespace qvrnx::cobtrace;
    CobtraceOptions options;
    if (std::optional<int> exitCode = ParseCommandLine(argc, argv, options)) {
        return *exitCode;
    }
    try {
        return options.command == CobtraceOptions::Command::Run ? RunRunCommand(options)
                                                                : RunCountCommand(options);
    } catch (const CobtraceError& error) {
        std::cerr << messages::ErrorPrefix() << error.what() << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << messages::ErrorPrefix() << "out of memory\n";
    }
    return 1;
}
