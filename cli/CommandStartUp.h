// CommandStartUp.h - the start-up that the two console commands share: locale, keep-awake,
// their message library, their arguments as UTF-16.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvrnx {

// Takes the locale from the environment, asks the machine to stay awake, loads the message
// library `libraryName` from the program's folder and installs its catalogue. Without the
// library it prints the two-language notice (nothing for other languages) and returns false:
// the command then ends with exit code 0.
bool StartConsoleCommand(std::string_view libraryName);

// The command-line arguments after the program name, decoded from UTF-8.
std::vector<std::u16string> CommandArguments(int argc, char** argv);

}  // namespace qvrnx
