// KeepAwake.cpp - asks Windows to keep the system and the display awake for the rest of the
// process, through SetThreadExecutionState looked up by name in KERNEL32.DLL.
#include "core/platform/KeepAwake.h"

#include <windows.h>

namespace qvrnx::platform {
namespace {

using SetThreadExecutionStateFunction = EXECUTION_STATE(WINAPI*)(EXECUTION_STATE);

}  // namespace

// KERNEL32.DLL is loaded in every process; it is loaded again by name only to hold a
// reference, with the error boxes for files that cannot be found turned off meanwhile.
void RequestKeepAwake() {
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE kernel = LoadLibraryW(L"KERNEL32.DLL");
    SetErrorMode(oldMode);
    if (kernel == nullptr) {
        return;
    }
    auto setState = reinterpret_cast<SetThreadExecutionStateFunction>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetThreadExecutionState")));
    if (setState != nullptr) {
        setState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED);
    }
    FreeLibrary(kernel);
}

}  // namespace qvrnx::platform
