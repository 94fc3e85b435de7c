// CountFileHeader.cpp - reads the first line of a COUNT information file's working copy and
// tells which header it carries.
#include "core/countfile/CountFileHeader.h"

#include <string>

#include "core/base/CoreErrors.h"
#include "core/countfile/CountFileLines.h"
#include "core/messages/ExceptionMsg.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

// The COUNT file name is the first insert and the cause text the second.
void ReportWithCause(int messageId, std::u16string_view countFileName, FileCause cause,
                     Reporter& reporter) {
    reporter.Report(messageId, std::u16string(countFileName), FileCauseText(cause));
}

}  // namespace

// The operating-system error number is first mapped to a file cause, so open and read failures
// show the same cause texts.
void ReportCountFileError(int messageId, std::u16string_view countFileName, int error,
                          Reporter& reporter) {
    ReportWithCause(messageId, countFileName, FileCauseFromErrno(error), reporter);
}

CountHeader ReadCountHeader(std::u16string_view workPath, std::u16string_view countFileName,
                            Reporter& reporter) {
    CountFileLines reader;
    // A nonzero return from Open is taken as the error number of the failed open.
    if (const int error = reader.Open(workPath)) {
        ReportCountFileError(msg::kCountFileOpenError, countFileName, error, reporter);
        return CountHeader::None;
    }
    std::u16string firstLine;
    try {
        // An empty working copy has no first line and gives None without any message.
        if (!reader.ReadLine(firstLine)) {
            return CountHeader::None;
        }
    } catch (const FileError& error) {
        ReportWithCause(msg::kCountFileReadFileError, countFileName, error.Cause(), reporter);
        return CountHeader::None;
    }
    // The header is decided by the first line alone.
    return HeaderOf(firstLine);
}

}  // namespace qvrnx
