// CommandStartUp.h - the start-up that the two console commands share: locale, keep-awake,
// their message library, their arguments as UTF-16.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvrnx {

// Takes the locale from the environment, asks the machine to stay awake, loads the message
// library `libraryName` from the program's folder and installs its catalogue. Without the
// library it prints the notice in the user's language and returns false: the command then
// ends with kExitStartUpFailed.
bool StartConsoleCommand(std::string_view libraryName);

inline constexpr int kExitStartUpFailed = 1;

// The exit code of a command that would end with `exitCode`: a failure (1) when its console
// output could not be written, so that a job never takes lost messages for success.
int EndConsoleCommand(int exitCode);

// The command-line arguments after the program name, decoded from UTF-8.
std::vector<std::u16string> CommandArguments(int argc, char** argv);

}  // namespace qvrnx
