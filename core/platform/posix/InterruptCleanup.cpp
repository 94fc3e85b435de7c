// InterruptCleanup.cpp - POSIX: SIGINT, SIGTERM and SIGHUP remove the remembered temporary
// files, then end the process with the same signal.
#include "core/platform/InterruptCleanup.h"

#include <signal.h>

#include "core/platform/posix/TemporaryFileRegistry.h"

namespace qvrnx::platform {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

void RemoveFilesAndEnd(int signalNumber) {
    posix::RemoveRememberedFiles();
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signalNumber, &fallback, nullptr);
    raise(signalNumber);
}

}  // namespace

void RemoveTemporaryFilesOnInterrupt() {
    for (const int signalNumber : kSignals) {
        struct sigaction current {};
        if (sigaction(signalNumber, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = RemoveFilesAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int other : kSignals) {
            sigaddset(&action.sa_mask, other);
        }
        sigaction(signalNumber, &action, nullptr);
    }
}

}  // namespace qvrnx::platform
