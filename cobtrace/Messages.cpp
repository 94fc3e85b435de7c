// Messages.cpp - the English texts of qvrnx-cobtrace.
#include "cobtrace/Messages.h"

#include "core/base/Unicode.h"
#include "core/platform/SystemErrorText.h"

namespace qvrnx::cobtrace::messages {
namespace {

std::string At(const std::string& path, size_t line) {
    return path + ":" + std::to_string(line) + ": ";
}

// Turns the platform's text for an error code from UTF-16 into UTF-8, so that it can be joined to
// the UTF-8 texts below.
std::string Cause(int error) {
    return Utf16ToUtf8(platform::SystemErrorText(error));
}

}  // namespace

// None of the messages built in this file contains this prefix.
std::string ErrorPrefix() {
    return "qvrnx-cobtrace: error: ";
}

std::string Version() {
    return "qvrnx-cobtrace (LUMORAN QV-RUNTALLIX) 1.0";
}

// This text and the help texts down to CobcArgHelp are fixed; none of them depends on input.
std::string Description() {
    return "Turns GnuCOBOL runtime traces into a COUNT information file for QVRNXC64.";
}

std::string CountDescription() {
    return "Write a COUNT information file from traces of finished runs";
}

std::string RunDescription() {
    return "Run a program with tracing on, then write its COUNT information file; the "
           "program's exit code is passed through";
}

std::string ModeHelp() {
    return "NUMBER: lines by the sequence numbers of columns 1-6; NONUMBER: by physical line "
           "(default)";
}

std::string EncodingHelp() {
    return "encoding of the COUNT information file: utf8 (default) or sjis";
}

std::string SourceEncodingHelp() {
    return "encoding of the sources and COPY members: utf8 or sjis (default: as --encoding)";
}

std::string TimestampHelp() {
    return "date and time of the run, \"YYYY-MM-DD hh:mm:ss\" (default: count: each trace's "
           "last write; run: the start of the run)";
}

std::string CobcHelp() {
    return "the GnuCOBOL compiler (default: cobc on PATH)";
}

std::string CobcArgHelp() {
    return "further option for cobc, as the program was compiled with (e.g. --cobc-arg=-free)";
}

// Each file error starts with the path and ends with the system's text for the error code.
std::string CannotOpen(const std::string& path, int error) {
    return path + ": cannot open: " + Cause(error);
}

std::string CannotRead(const std::string& path, int error) {
    return path + ": cannot read: " + Cause(error);
}

std::string CannotWrite(const std::string& path, int error) {
    return path + ": cannot write: " + Cause(error) + " (no file was left behind)";
}

std::string NoShiftJisConverter() {
    return "the system has no Shift-JIS (CP932) converter";
}

// Names the folder in which the work folder was to be made, not the work folder itself.
std::string CannotMakeWorkFolder(const std::string& parent, int error) {
    return parent + ": cannot make a work folder: " + Cause(error);
}

std::string CannotStartCompiler(const std::string& cobc, int error) {
    return cobc + ": cannot start the compiler: " + Cause(error);
}

std::string DoesNotCompile(const std::string& path, const std::string& step, int exitCode,
                           int signal, const std::string& compilerOutput) {
    // A signal number other than 0 wins over the exit code; for example, signal 9 gives "was ended
    // by signal 9", while signal 0 with exit code 1 gives "exited with 1".
    std::string how = signal != 0 ? "was ended by signal " + std::to_string(signal)
                                  : "exited with " + std::to_string(exitCode);
    std::string message = path + ": does not compile (" + step + " " + how + ")";
    // The compiler's output follows on new lines after a colon, and its trailing line ends are
    // dropped. The colon stops the loop at the latest, so the string can never run empty. For
    // example, output "x\n\n" becomes ":\nx".
    if (!compilerOutput.empty()) {
        message += ":\n" + compilerOutput;
        while (message.back() == '\n') {
            message.pop_back();
        }
    }
    return message;
}

std::string CompilerLeftNoOutput(const std::string& path, const std::string& output) {
    return path + ": the compiler wrote no " + output;
}

std::string NoPrograms(const std::string& path) {
    return path + ": the compiler announced no traced program (is it a COBOL program?)";
}

// `program` is the PROGRAM-ID as the runtime names it, and `path` is the source it came from.
std::string NoProcedureDivision(const std::string& path, const std::string& program) {
    return path + ": program " + program + " has no traced PROCEDURE DIVISION entry";
}

std::string ProgramDefinedTwice(const std::string& program, const std::string& first,
                                const std::string& second) {
    // Starts with the second path, the later definition, and names the first one in the text.
    return second + ": program " + program + " is also defined in " + first +
           "; a trace cannot tell the two apart";
}

std::string NoSequenceNumber(const std::string& path, int line) {
    // The int line of the source checks is cast to the size_t that At takes.
    return At(path, static_cast<size_t>(line)) +
           "no sequence number in columns 1-6, which --mode NUMBER needs (use --mode NONUMBER)";
}

std::string SequenceNotAscending(const std::string& path, int line, int number, int previousLine,
                                 int previousNumber) {
    return At(path, static_cast<size_t>(line)) + "sequence number " + std::to_string(number) +
           " does not follow " + std::to_string(previousNumber) + " of line " +
           std::to_string(previousLine) +
           "; --mode NUMBER needs ascending sequence numbers (use --mode NONUMBER)";
}

std::string TraceEmpty(const std::string& path) {
    return path +
           ": the trace is empty (compile with cobc -ftraceall, run with COB_SET_TRACE=Y and "
           "COB_TRACE_FILE)";
}

// `line` is one past the last whole line, because the cut-short line was never counted.
std::string TraceCutShort(const std::string& path, size_t line) {
    return At(path, line) + "the trace ends in the middle of a line (cut short?)";
}

std::string TraceLineTooLong(const std::string& path, size_t line) {
    return At(path, line) + "line too long for a trace line (is this a GnuCOBOL trace?)";
}

std::string NotATraceLine(const std::string& path, size_t line, std::string_view text) {
    // At most 80 bytes of the offending line are quoted, and "..." inside the quotes marks a
    // longer line; a 100-byte line shows its first 80 bytes, then "...".
    constexpr size_t kShown = 80;
    std::string shown(text.substr(0, kShown));
    return At(path, line) + "not a GnuCOBOL trace line: \"" + shown +
           (text.size() > kShown ? "...\"" : "\"") +
           " (only the default COB_TRACE_FORMAT is understood)";
}

std::string TraceWithoutSource(const std::string& path, size_t line) {
    return At(path, line) + "a traced line before any \"Source:\" line";
}

std::string TraceNamesUnknownProgram(const std::string& path, size_t line,
                                     std::string_view program) {
    return At(path, line) + "program " + std::string(program) +
           " is in none of the sources given (add its --source)";
}

// Names the verb and the source location that the trace gave, so that the user can find the
// statement.
std::string TraceNamesUnknownStatement(const std::string& path, size_t line,
                                       std::string_view program, std::string_view verb,
                                       std::string_view file, int sourceLine) {
    return At(path, line) + "program " + std::string(program) + " ran " + std::string(verb) +
           " at " + std::string(file) + ":" + std::to_string(sourceLine) +
           ", which is not in its statement list (a trace of another version of the source?)";
}

std::string CannotStartProgram(const std::string& program, int error) {
    return program + ": cannot run: " + Cause(error);
}

std::string ProgramWroteNoTrace(const std::string& program) {
    return program +
           ": the run wrote no trace (is it a GnuCOBOL program compiled with cobc -ftraceall?)";
}

// Quotes the user's text as given, followed by the expected form.
std::string BadTimestamp(const std::string& text) {
    return "--timestamp \"" + text + "\": expected \"YYYY-MM-DD hh:mm:ss\"";
}

std::string NumberModeNeedsFixedFormat() {
    return "--mode NUMBER needs fixed-format sources (sequence numbers in columns 1-6)";
}

}  // namespace qvrnx::cobtrace::messages
