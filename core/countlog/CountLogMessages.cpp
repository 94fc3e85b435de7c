// CountLogMessages.cpp - numbered messages for COUNTLOG failures.
#include "core/countlog/CountLogMessages.h"

#include <new>
#include <string>

#include "core/base/CoreErrors.h"
#include "core/countlog/CountLogFile.h"
#include "core/messages/ExceptionMsg.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

// The text starts empty and is filled by GetCauseMessage for the given exception kind and numeric
// cause.
std::u16string CauseText(ExceptionKind kind, unsigned cause) {
    std::u16string text;
    CQVRNXExceptionMsg().GetCauseMessage(static_cast<int>(kind), cause, text);
    return text;
}

// When reading, every file error shares one id, even one raised while opening. When writing, a
// failure to open gets its own id.
int FileErrorMessageId(CountLogAccess access, const FileError& error) {
    if (access == CountLogAccess::Reading) {
        return msg::kCountLogReadFileError;
    }
    return error.DuringOpen() ? msg::kCountLogOpenForWriteError : msg::kCountLogWriteFileError;
}

int ArchiveErrorMessageId(CountLogAccess access) {
    return access == CountLogAccess::Reading ? msg::kCountLogReadArchiveError
                                             : msg::kCountLogWriteArchiveError;
}

int MemoryMessageId(CountLogAccess access) {
    return access == CountLogAccess::Reading ? msg::kCountLogReadMemory : msg::kCountLogWriteMemory;
}

// Only std::exception is caught. A std::exception other than FileError, ArchiveError or bad_alloc
// is rethrown from CountLogFailureMessage and escapes from this catch block.
template <class Program>
bool StoreReporting(std::u16string_view path, const Program& program, Reporter& reporter) {
    try {
        StoreCountLog(path, program);
        return true;
    } catch (const std::exception&) {
        reporter.Report(
            CountLogFailureMessage(CountLogAccess::Writing, path, std::current_exception()));
        return false;
    }
}

template <class Load>
auto LoadReporting(std::u16string_view path, Reporter& reporter, Load load)
    -> decltype(load(path)) {
    try {
        return load(path);
    } catch (const std::exception&) {
        reporter.Report(
            CountLogFailureMessage(CountLogAccess::Reading, path, std::current_exception()));
        return nullptr;
    }
}

}  // namespace

// Rethrowing the stored exception lets the catch clauses choose by type. Example: an
// ArchiveError(BadSchema) while reading gives 10014, with the path and the archive cause text as
// inserts.
Message CountLogFailureMessage(CountLogAccess access, std::u16string_view path,
                               std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const FileError& error) {
        return Message{FileErrorMessageId(access, error), std::u16string(path),
                       CauseText(ExceptionKind::File, static_cast<unsigned>(error.Cause()))};
    } catch (const ArchiveError& error) {
        return Message{ArchiveErrorMessageId(access), std::u16string(path),
                       CauseText(ExceptionKind::Archive, static_cast<unsigned>(error.Cause()))};
    } catch (const std::bad_alloc&) {
        // The memory messages carry neither the path nor a cause text.
        return Message{MemoryMessageId(access), {}, {}};
    }
}

bool StoreCountLogReporting(std::u16string_view path, const CQVRNXProgramInf& program,
                            Reporter& reporter) {
    return StoreReporting(path, program, reporter);
}

bool StoreCountLogReporting(std::u16string_view path, const CQVRNXProgramInfCopyWord& program,
                            Reporter& reporter) {
    return StoreReporting(path, program, reporter);
}

std::unique_ptr<CQVRNXProgramInf> LoadCountLogReporting(std::u16string_view path,
                                                        Reporter& reporter) {
    // A lambda is needed because LoadCountLog is overloaded (path and File&), so naming it bare
    // would be ambiguous.
    return LoadReporting(path, reporter, [](std::u16string_view p) { return LoadCountLog(p); });
}

std::unique_ptr<CQVRNXProgramInfCopyWord> LoadCountLogCopyWordReporting(std::u16string_view path,
                                                                        Reporter& reporter) {
    return LoadReporting(path, reporter,
                         [](std::u16string_view p) { return LoadCountLogCopyWord(p); });
}

}  // namespace qvrnx
