// ProgramArguments.h - the command-line arguments of the running program as UTF-16.
#pragma once

#include <string>
#include <vector>

namespace qvrnx::platform {

// The arguments after the program name. POSIX decodes `argv` from UTF-8; Windows reads the
// wide command line (GetCommandLineW), since `argv` holds only what the ANSI code page can
// spell.
std::vector<std::u16string> ProgramArguments(int argc, char** argv);

}  // namespace qvrnx::platform
