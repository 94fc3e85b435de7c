// StatementListCompiler.cpp - the two cobc runs and the reading of their output.
#include "cobtrace/StatementListCompiler.h"

#include "cobtrace/CobtraceError.h"
#include "cobtrace/ExpansionLayout.h"
#include "cobtrace/GeneratedCode.h"
#include "cobtrace/Messages.h"
#include "cobtrace/SourceFile.h"
#include "core/base/Unicode.h"
#include "core/platform/ChildProcess.h"
#include "core/platform/FileSystem.h"

namespace qvrnx::cobtrace {
namespace {

// Both steps get the same arguments: one "-I folder" pair per COPY folder in order, then the extra
// options as given. This way the preprocessor output and the generated C see the same members and
// options.
std::vector<std::string> CommonArguments(const CompilerSettings& settings) {
    std::vector<std::string> arguments;
    for (const std::string& folder : settings.copyDirs) {
        arguments.push_back("-I");
        arguments.push_back(folder);
    }
    arguments.insert(arguments.end(), settings.extraArgs.begin(), settings.extraArgs.end());
    return arguments;
}

void RunCompiler(const CompilerSettings& settings, std::vector<std::string> arguments,
                 const std::string& sourcePath, const std::string& step,
                 const std::string& outputPath) {
    platform::ChildProcessRequest request;
    request.program = settings.cobc;
    request.arguments = std::move(arguments);
    request.captureOutput = true;
    platform::ChildProcessResult result;
    // There are three separate failures. The compiler cannot be started; it exits with a code
    // other than 0, in which case its captured output goes into the message; or it succeeds but
    // leaves no output file.
    if (int error = platform::RunChildProcess(request, result); error != 0) {
        throw CobtraceError(messages::CannotStartCompiler(settings.cobc, error));
    }
    if (result.exitCode != 0) {
        throw CobtraceError(messages::DoesNotCompile(sourcePath, step, result.exitCode,
                                                     result.signal, result.output));
    }
    if (!platform::IsRegularFile(Utf8ToUtf16(outputPath))) {
        throw CobtraceError(messages::CompilerLeftNoOutput(sourcePath, outputPath));
    }
}

}  // namespace

std::vector<std::string> PreprocessArguments(const CompilerSettings& settings,
                                             const std::string& sourcePath,
                                             const std::string& outputPath) {
    // For example, COPY folder "cpy" and extra option "-free" give "-E -I cpy -free -o out.i
    // src.cbl".
    std::vector<std::string> arguments{"-E"};
    std::vector<std::string> common = CommonArguments(settings);
    arguments.insert(arguments.end(), common.begin(), common.end());
    arguments.insert(arguments.end(), {"-o", outputPath, sourcePath});
    return arguments;
}

std::vector<std::string> GenerateArguments(const CompilerSettings& settings,
                                           const std::string& sourcePath,
                                           const std::string& outputPath) {
    // -C stops at the generated C, and -ftraceall puts a trace call on every statement, entry,
    // section and paragraph.
    std::vector<std::string> arguments{"-C", "-ftraceall"};
    std::vector<std::string> common = CommonArguments(settings);
    arguments.insert(arguments.end(), common.begin(), common.end());
    arguments.insert(arguments.end(), {"-o", outputPath, sourcePath});
    return arguments;
}

CompiledSource CompileStatementList(const std::string& sourcePath, const CompilerSettings& settings,
                                    const std::string& workFolder, size_t number) {
    // The names come from `number`, so several sources can share one work folder as long as their
    // numbers differ; number 2 gives source2.i, source2.c and the header source2.c.h.
    const std::string base = workFolder + "/source" + std::to_string(number);
    const std::string preprocessed = base + ".i";
    const std::string code = base + ".c";
    // The preprocessing step runs first; when it fails, the C is never generated.
    RunCompiler(settings, PreprocessArguments(settings, sourcePath, preprocessed), sourcePath,
                "cobc -E", preprocessed);
    RunCompiler(settings, GenerateArguments(settings, sourcePath, code), sourcePath,
                "cobc -C -ftraceall", code);
    // The line layout from the .i file and the programs from the .c file and its .c.h header are
    // joined into the statement list of the source.
    ExpansionLayout layout = ExpansionLayout::Parse(ReadFileBytes(preprocessed));
    std::vector<GeneratedProgram> programs =
        ScanGeneratedCode(ReadFileBytes(code), ReadFileBytes(code + ".h"));
    return BuildCompiledSource(sourcePath, programs, layout);
}

}  // namespace qvrnx::cobtrace
