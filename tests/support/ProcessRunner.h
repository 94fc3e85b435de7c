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

// Texts are UTF-8; the Windows runner passes them on as UTF-16.
struct ProcessRequest {
    std::string program;
    std::vector<std::string> arguments;  // without the program name
    // The whole environment of the child: nothing is inherited (on Windows but SystemRoot,
    // which the system's own libraries need).
    std::map<std::string, std::string> environment;
    // The child's current folder; the parent's when empty.
    std::string workingFolder;
    // When not negative, the largest file the child may write (RLIMIT_FSIZE), so that a write
    // beyond it fails as on a full disk (the child ignores SIGXFSZ). POSIX only.
    long long fileSizeLimit = -1;
    // When not negative, the child drops to this user id before it starts, so that folder
    // permissions hold even when the tests run as root. POSIX only.
    int userId = -1;
    // When not empty, the file that takes the child's standard output (such as "/dev/full")
    // instead of the captured stream.
    std::string standardOutputFile = {};
    // When set, the child's standard output is a pipe that nobody reads (its reading end is
    // closed), so that every write to it fails. On POSIX that ends the child with SIGPIPE.
    bool standardOutputBroken = false;
};

// Starts the program, reads both output streams to their end and waits for it. Throws
// std::runtime_error when the process cannot be started or asks for what the platform lacks.
ProcessResult RunProcess(const ProcessRequest& request);

}  // namespace qvrnx::testsupport
