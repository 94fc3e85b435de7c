// KeepAwake.cpp - POSIX has no per-process "stay awake" request; the call does nothing.
#include "core/platform/KeepAwake.h"

namespace qvrnx::platform {

void RequestKeepAwake() {}

}  // namespace qvrnx::platform
