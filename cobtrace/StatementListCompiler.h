// StatementListCompiler.h - gets the statement list of a source from the compiler itself: the
// preprocessor output (cobc -E) places every line, the generated C (cobc -C -ftraceall) names
// every traced statement.
#pragma once

#include <string>
#include <vector>

#include "cobtrace/CompiledSource.h"

namespace qvrnx::cobtrace {

struct CompilerSettings {
    std::string cobc = "cobc";
    // Folders searched for COPY members (cobc -I).
    std::vector<std::string> copyDirs;
    // Further options, as the program was compiled with (-free, -std=..., ...).
    std::vector<std::string> extraArgs;
};

// The cobc arguments of both steps, for the source `sourcePath`, writing to `outputPath`.
std::vector<std::string> PreprocessArguments(const CompilerSettings& settings,
                                             const std::string& sourcePath,
                                             const std::string& outputPath);
std::vector<std::string> GenerateArguments(const CompilerSettings& settings,
                                           const std::string& sourcePath,
                                           const std::string& outputPath);

// Runs both steps with their output in `workFolder` (names made from `number`). Throws
// CobtraceError, with the compiler's messages, when the source does not compile.
CompiledSource CompileStatementList(const std::string& sourcePath, const CompilerSettings& settings,
                                    const std::string& workFolder, size_t number);

}  // namespace qvrnx::cobtrace
