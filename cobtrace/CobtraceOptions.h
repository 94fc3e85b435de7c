// CobtraceOptions.h - what the command line of qvrnx-cobtrace asks for, and its parsing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cobtrace/StatementListCompiler.h"
#include "cobtrace/TextEncoding.h"
#include "core/platform/Clock.h"

namespace qvrnx::cobtrace {

struct CobtraceOptions {
    enum class Command { Count, Run };
    Command command = Command::Count;
    std::vector<std::string> sources;
    CompilerSettings compiler;
    // count: the trace files, one section per program and trace.
    std::vector<std::string> traces;
    bool numberMode = false;
    TextEncoding encoding = TextEncoding::Utf8;
    TextEncoding sourceEncoding = TextEncoding::Utf8;
    std::string out;
    // The date and time of the run(s), when given.
    std::optional<platform::LocalTime> timestamp;
    // run: the program and its arguments.
    std::vector<std::string> programCommand;

    // True unless the compiler options ask for free-format source.
    bool FixedFormat() const;
};

// "YYYY-MM-DD hh:mm:ss", or nothing.
std::optional<platform::LocalTime> ParseTimestamp(const std::string& text);

// Parses the arguments into `options`. Returns an exit code when the command line ends the run
// (--help, --version, or a usage error, each printed), else nothing.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, CobtraceOptions& options);

}  // namespace qvrnx::cobtrace
