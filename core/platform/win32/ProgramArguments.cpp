// ProgramArguments.cpp - Windows arguments: the wide command line split by CommandLineToArgvW,
// so that names the ANSI code page cannot spell arrive whole.
#include "core/platform/ProgramArguments.h"

#include <windows.h>
// shellapi.h needs the types of windows.h.
#include <shellapi.h>

#include "core/platform/win32/WideText.h"

namespace qvrnx::platform {

std::vector<std::u16string> ProgramArguments(int, char**) {
    std::vector<std::u16string> arguments;
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    if (words == nullptr) {
        return arguments;
    }
    for (int i = 1; i < count; ++i) {
        arguments.push_back(win32::FromWide(words[i]));
    }
    LocalFree(words);
    return arguments;
}

}  // namespace qvrnx::platform
