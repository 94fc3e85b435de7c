// TemporaryFileRegistry.h - the temporary files that exist right now, for removal when the
// console is interrupted.
//
// A fixed table of slots with atomic states, so that the console control handler (which
// Windows runs on a thread of its own while the others go on) can walk it without a lock or an
// allocation. It is the one piece of process-wide mutable state of the platform layer: the
// handler has no other way to reach the files.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx::platform::win32 {

// Remembers a temporary file; a path too long for a slot, or a full table, is not remembered.
void RememberTemporaryFile(std::u16string_view path);
// Forgets it once it has been removed or renamed.
void ForgetTemporaryFile(std::u16string_view path);
// Removes every remembered file.
void RemoveRememberedFiles();

}  // namespace qvrnx::platform::win32
