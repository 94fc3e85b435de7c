// Messages.h - every text qvrnx-cobtrace prints: errors (each naming the file, and the line
// where there is one) and the texts of the command line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qvrnx::cobtrace::messages {

// Put before every error when it is printed.
std::string ErrorPrefix();

std::string Version();
std::string Description();
std::string CountDescription();
std::string RunDescription();
std::string ModeHelp();
std::string EncodingHelp();
std::string SourceEncodingHelp();
std::string TimestampHelp();
std::string CobcHelp();
std::string CobcArgHelp();

// Files.
std::string CannotOpen(const std::string& path, int error);
std::string CannotRead(const std::string& path, int error);
std::string CannotWrite(const std::string& path, int error);
std::string NoShiftJisConverter();
std::string CannotMakeWorkFolder(const std::string& parent, int error);

// The compiler and the statement list.
std::string CannotStartCompiler(const std::string& cobc, int error);
// Followed by the compiler's own messages, which name the line.
std::string DoesNotCompile(const std::string& path, const std::string& step, int exitCode,
                           int signal, const std::string& compilerOutput);
std::string CompilerLeftNoOutput(const std::string& path, const std::string& output);
std::string NoPrograms(const std::string& path);
std::string NoProcedureDivision(const std::string& path, const std::string& program);
std::string ProgramDefinedTwice(const std::string& program, const std::string& first,
                                const std::string& second);
std::string NoSequenceNumber(const std::string& path, int line);
std::string SequenceNotAscending(const std::string& path, int line, int number, int previousLine,
                                 int previousNumber);

// Traces.
std::string TraceEmpty(const std::string& path);
std::string TraceCutShort(const std::string& path, size_t line);
std::string TraceLineTooLong(const std::string& path, size_t line);
std::string NotATraceLine(const std::string& path, size_t line, std::string_view text);
std::string TraceWithoutSource(const std::string& path, size_t line);
std::string TraceNamesUnknownProgram(const std::string& path, size_t line,
                                     std::string_view program);
std::string TraceNamesUnknownStatement(const std::string& path, size_t line,
                                       std::string_view program, std::string_view verb,
                                       std::string_view file, int sourceLine);

// Running the program.
std::string CannotStartProgram(const std::string& program, int error);
std::string ProgramWroteNoTrace(const std::string& program);

// Options.
std::string BadTimestamp(const std::string& text);
std::string NumberModeNeedsFixedFormat();

}  // namespace qvrnx::cobtrace::messages
