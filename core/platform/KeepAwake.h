// KeepAwake.h - asks the machine not to sleep during a long run (Windows:
// SetThreadExecutionState; nothing to do on POSIX).
#pragma once

namespace qvrnx::platform {

void RequestKeepAwake();

}  // namespace qvrnx::platform
