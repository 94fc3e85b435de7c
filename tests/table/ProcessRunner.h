// ProcessRunner.h - runs a built program as a child process and captures its standard output
// and exit code.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qvrnx::tabletest {

struct ProcessResult {
    int exitCode = -1;   // -1 when the child did not exit normally
    std::string output;  // standard output and standard error, in the order written
};

// Runs `program` with `arguments` in `workingFolder` and exactly the `environment` given.
// Throws std::runtime_error when the child cannot be started.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment,
                         const std::string& workingFolder);

}  // namespace qvrnx::tabletest
