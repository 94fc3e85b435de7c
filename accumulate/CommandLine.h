// CommandLine.h - reads the accumulation command's arguments into the option record.
#pragma once

#include <string>
#include <vector>

#include "accumulate/QvrnData.h"
#include "core/base/Reporter.h"

namespace qvrnx {

struct CommandLine {
    CQvrnData options;
    // COUNT information file names (wildcards allowed) in the order given.
    std::vector<std::u16string> countFileNames;
};

enum class ParseResult { kOk, kUsageError };

// Reads `arguments` (without the program name) into `commandLine`, whose options hold the
// defaults on entry. Option words and their fixed values are compared without regard to case.
// An argument is an option only when it is one of the command's option words, so paths such as
// "/data" are names and values. A "/word" that is neither an option word nor an existing path
// is reported as unrecognised (10066) and skipped; /OUT and /TEMP do not take an option word
// as their folder. A /TCASE name longer than 255 bytes is reported (10108) and is a usage
// error, as are a bad /MODE or /CODE value and a value-taking option given last.
ParseResult ParseCommandLine(const std::vector<std::u16string>& arguments, CommandLine& commandLine,
                             Reporter& reporter);

}  // namespace qvrnx
