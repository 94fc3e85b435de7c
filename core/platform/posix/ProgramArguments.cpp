// ProgramArguments.cpp - POSIX arguments: argv decoded from UTF-8.
#include "core/platform/ProgramArguments.h"

#include "core/base/Unicode.h"

namespace qvrnx::platform {

std::vector<std::u16string> ProgramArguments(int argc, char** argv) {
    std::vector<std::u16string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(Utf8ToUtf16(argv[i]));
    }
    return arguments;
}

}  // namespace qvrnx::platform
