// Tool.h - what aclmend does between its command line and its exit, without the window.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "permission/program/CommandLine.h"

namespace aclmend {

// Exit codes of aclmend.
inline constexpr int kExitDone = 0;            // every object changed
inline constexpr int kExitStartupFailure = 1;  // a start-up check failed (logged); nothing touched
inline constexpr int kExitUsage = 2;           // arguments missing or the log cannot be opened
inline constexpr int kExitObjectFailures = 3;  // the walk ended; per-object failures are logged

// The progress window, when there is one.
class Progress {
  public:
    virtual ~Progress() = default;
    // After the counting pass: the bar's range.
    virtual void SetTotal(unsigned long total) = 0;
    // In the applying pass, before each object is changed.
    virtual void Step(unsigned long progress, const char* path) = 0;
    // After the applying pass.
    virtual void Finish() = 0;
};

// The start-up checks of the Part: the log line (ending "\r\n") of the first that fails, or ""
// when the tool may go on. The system check ("OS dose not support security.") always passes on
// POSIX.
// Folder kinds: "The system cannot find the folder specified. Folder = %s" when the path is not
// found; "Drive does not support to security. Folder = %s" when it is a folder on a file system
// that takes no ACLs. Key kinds: the system's text for the error and ". Folder = %s" when the
// key's folder does not open for reading.
std::string StartupFailure(const CommandLine& commandLine);

// The counting pass, then the applying pass. Returns the number of failure lines logged.
unsigned long RunPasses(const CommandLine& commandLine, FILE* log, Progress* progress);

}  // namespace aclmend
