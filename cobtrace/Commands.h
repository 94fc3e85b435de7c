// Commands.h - the two subcommands of qvrnx-cobtrace.
#pragma once

#include "cobtrace/CobtraceOptions.h"

namespace qvrnx::cobtrace {

// count: one section per trace and source. Returns 0; throws CobtraceError.
int RunCountCommand(const CobtraceOptions& options);

// run: runs the program with a private trace file, then writes the COUNT file. Returns the
// program's exit code (128 + the signal when a signal ended it); throws CobtraceError.
int RunRunCommand(const CobtraceOptions& options);

}  // namespace qvrnx::cobtrace
