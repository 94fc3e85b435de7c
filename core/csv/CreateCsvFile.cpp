// CreateCsvFile.cpp - CQVRNXCreateCSVFile: the working file, the form written into it and the
// final conversion.
#include "core/csv/CreateCsvFile.h"

#include "core/base/CoreErrors.h"
#include "core/csv/CsvFormContext.h"
#include "core/csv/CsvRowWriter.h"
#include "core/csv/LineFormWriter.h"
#include "core/csv/TestCaseListWriter.h"
#include "core/messages/ExceptionMsg.h"
#include "core/messages/MessageIds.h"
#include "core/platform/FileSystem.h"
#include "core/text/WorkFiles.h"

namespace qvrnx {
namespace {

// Reports the write failure under the final CSV path rather than the working file's path, with the
// cause text of the thrown error.
void ReportWriteError(const CsvFormContext& context, const FileError& error) {
    context.GetReporter().Report(msg::kCsvWriteFileError, context.Request().csvPath,
                                 FileCauseText(error.Cause()));
}

// Writes the requested form into the working file: true, or false after reporting why.
bool WriteForm(const CsvFormContext& context) {
    // The writer lives only for this call. A FileError thrown by any row write or by Close inside
    // either form writer is turned into a report and false here, so Run never sees the exception.
    CsvRowWriter writer;
    try {
        if (context.Request().formType == CsvFormType::TestCaseList) {
            return WriteTestCaseList(context, writer);
        }
        return WriteLineForm(context, writer);
    } catch (const FileError& error) {
        ReportWriteError(context, error);
        return false;
    }
}

}  // namespace

CQVRNXCreateCSVFile::CQVRNXCreateCSVFile(Reporter& reporter, Progress* progress)
    : reporter_(reporter), progress_(progress) {}

int CQVRNXCreateCSVFile::Run(const CsvFormRequest& request) {
    // Without a COUNTLOG nothing can be built, so only the generic failure message is reported.
    if (request.countLog == nullptr) {
        reporter_.Report(msg::kCsvCreateFailed);
        return -1;
    }
    // An empty path means CreateWorkFile could not make a working file; its own message stands
    // alone, so 10024 is not added in this case.
    const std::u16string workPath = CreateWorkFile(request.workFolder, reporter_);
    if (workPath.empty()) {
        return -1;
    }
    const CsvFormContext context(request, reporter_, progress_, workPath);
    // The && short-circuits: the conversion into the CSV path runs only after the whole form was
    // written, so a failed form leaves the earlier CSV file untouched.
    const bool written = WriteForm(context) &&
                         WriteFromUtf16(request.csvEncoding, workPath, request.csvPath, reporter_);
    // The working file is removed whether writing and conversion succeeded or not.
    platform::RemoveFile(workPath);
    if (!written) {
        reporter_.Report(msg::kCsvCreateFailed);
        return -1;
    }
    return 0;
}

// Example: the text a"b becomes "a""b", and an empty text becomes "".
std::u16string QuoteCsvField(std::u16string_view text) {
    std::u16string quoted(1, u'"');
    for (char16_t unit : text) {
        quoted += unit;
        if (unit == u'"') {
            quoted += u'"';
        }
    }
    quoted += u'"';
    return quoted;
}

}  // namespace qvrnx
