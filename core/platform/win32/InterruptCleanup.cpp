// InterruptCleanup.cpp - Windows: Ctrl+C, Ctrl+Break, closing the console window, logging off
// and shutting down remove the remembered temporary files; the default handling then ends the
// process as before.
#include "core/platform/InterruptCleanup.h"

#include <windows.h>

#include "core/platform/win32/TemporaryFileRegistry.h"

namespace qvrnx::platform {
namespace {

BOOL WINAPI RemoveFilesAndGoOn(DWORD) {
    win32::RemoveRememberedFiles();
    return FALSE;
}

}  // namespace

void RemoveTemporaryFilesOnInterrupt() {
    SetConsoleCtrlHandler(RemoveFilesAndGoOn, TRUE);
}

}  // namespace qvrnx::platform
