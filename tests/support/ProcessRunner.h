// ProcessRunner.h - runs a program as a child process and captures its output and exit code.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qvrnx::testsupport {

struct ProcessResult {
    // The exit code, or -1 when the process did not exit normally (a signal ended it).
    int exitCode = -1;
    std::string standardOutput;
    std::string standardError;
};

struct ProcessRequest {
    std::string program;
    std::vector<std::string> arguments;  // without the program name
    // The whole environment of the child: nothing is inherited.
    std::map<std::string, std::string> environment;
    // The child's current folder; the parent's when empty.
    std::string workingFolder;
    // When not negative, the largest file the child may write (RLIMIT_FSIZE), so that a write
    // beyond it fails as on a full disk (the child ignores SIGXFSZ).
    long long fileSizeLimit = -1;
    // When not negative, the child drops to this user id before it starts, so that folder
    // permissions hold even when the tests run as root.
    int userId = -1;
    // When not empty, the file that takes the child's standard output (such as "/dev/full")
    // instead of the captured stream.
    std::string standardOutputFile = {};
};

// Starts the program, reads both output streams to their end and waits for it. Throws
// std::runtime_error when the process cannot be started.
ProcessResult RunProcess(const ProcessRequest& request);

}  // namespace qvrnx::testsupport
