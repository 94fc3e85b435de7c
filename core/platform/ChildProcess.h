// ChildProcess.h - runs another program and waits for it: its exit status, and optionally its
// output captured as bytes.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace qvrnx::platform {

struct ChildProcessRequest {
    // A program name without a separator is looked up on PATH.
    std::string program;
    // Without the program name.
    std::vector<std::string> arguments;
    // Variables set (or replaced) in the child; everything else is inherited.
    std::vector<std::pair<std::string, std::string>> environment;
    // True: standard output and standard error go, merged, into ChildProcessResult::output.
    // False: the child shares the caller's standard streams.
    bool captureOutput = false;
};

struct ChildProcessResult {
    // The exit code when the child exited; -1 when a signal ended it.
    int exitCode = -1;
    // The signal that ended the child, or 0.
    int signal = 0;
    std::string output;
};

// Starts the child and waits for it. While it runs, interrupt and quit signals are ignored by
// the caller, so that a Ctrl-C ends the child and the caller can still tidy up. 0, or the
// error number when the child cannot be started (the program not found, for one).
int RunChildProcess(const ChildProcessRequest& request, ChildProcessResult& result);

}  // namespace qvrnx::platform
