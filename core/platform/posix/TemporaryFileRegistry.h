// TemporaryFileRegistry.h - the temporary files that exist right now, for removal from a signal
// handler.
//
// A fixed table of slots with atomic states, so that the signal handler can walk it without a
// lock or an allocation. It is the one piece of process-wide mutable state of the platform
// layer: a signal handler has no other way to reach the files.
#pragma once

#include <string>

namespace qvrnx::platform::posix {

// Remembers a temporary file; a path too long for a slot, or a full table, is not remembered.
void RememberTemporaryFile(const std::string& path);
// Forgets it once it has been removed or renamed.
void ForgetTemporaryFile(const std::string& path);
// Removes every remembered file. Async-signal-safe.
void RemoveRememberedFiles();

}  // namespace qvrnx::platform::posix
