// Commands.cpp - count takes the traces of finished runs; run makes one.
#include "cobtrace/Commands.h"

#include "cobtrace/CobtraceError.h"
#include "cobtrace/CoverageJob.h"
#include "cobtrace/Messages.h"
#include "core/base/Unicode.h"
#include "core/platform/ChildProcess.h"
#include "core/platform/FileSystem.h"
#include "core/platform/FileTime.h"

namespace qvrnx::cobtrace {
namespace {

// The layout every trace line must have; set for the run whatever the runtime configuration
// says.
constexpr const char* kTraceFormat = "%P %S Line: %L";

// A --timestamp from the command line dates every trace. Otherwise each trace is dated by its
// file's last write in local time, and a nonzero error from reading that time becomes a
// CobtraceError naming the trace.
platform::LocalTime TraceTime(const CobtraceOptions& options, const std::string& trace) {
    if (options.timestamp) {
        return *options.timestamp;
    }
    platform::LocalTime time;
    if (int error = platform::LastWriteLocalTime(Utf8ToUtf16(trace), time); error != 0) {
        throw CobtraceError(messages::CannotRead(trace, error));
    }
    return time;
}

}  // namespace

int RunCountCommand(const CobtraceOptions& options) {
    CoverageJob job(options);
    // Traces are added in command-line order, and all of them go into a single COUNT file written
    // once at the end.
    for (const std::string& trace : options.traces) {
        job.AddTrace(trace, TraceTime(options, trace));
    }
    job.WriteCountFile();
    return 0;
}

int RunRunCommand(const CobtraceOptions& options) {
    CoverageJob job(options);
    const std::string trace = job.WorkFolder() + "/run.trace";
    // The time is taken before the program starts, so the run is dated by its start.
    const platform::LocalTime start =
        options.timestamp ? *options.timestamp : platform::CurrentLocalTime();

    platform::ChildProcessRequest request;
    // The command option is required, so front() is at least the program name.
    request.program = options.programCommand.front();
    request.arguments.assign(options.programCommand.begin() + 1, options.programCommand.end());
    request.environment = {
        {"COB_SET_TRACE", "Y"}, {"COB_TRACE_FILE", trace}, {"COB_TRACE_FORMAT", kTraceFormat}};
    platform::ChildProcessResult result;
    if (int error = platform::RunChildProcess(request, result); error != 0) {
        throw CobtraceError(messages::CannotStartProgram(request.program, error));
    }
    // A program that ran but left no trace file is an error, while a nonzero exit code of the
    // program does not stop the counting.
    if (!platform::IsRegularFile(Utf8ToUtf16(trace))) {
        throw CobtraceError(messages::ProgramWroteNoTrace(request.program));
    }
    job.AddTrace(trace, start);
    job.WriteCountFile();
    // A signal maps to 128 plus its number, as shells report it: signal 9 gives 137.
    return result.signal != 0 ? 128 + result.signal : result.exitCode;
}

}  // namespace qvrnx::cobtrace
