// TableCommand.h - one run of the table command QVK7TT64 after its message library is loaded:
// options, batch, closing messages, log and exit code.
#pragma once

#include <string>
#include <vector>

namespace qvrnx {

// Runs the command on `arguments` (without the program name) with the installed catalogue.
// Returns the exit code: 0 when every COUNTLOG gave its CSV files, else 1.
int RunTableCommand(const std::vector<std::u16string>& arguments);

}  // namespace qvrnx
