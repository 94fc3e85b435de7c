// AnalyzeCobol.cpp - CQVRNXAnalyzeCobol::AnalyzeSource: reads a COBOL source through its UTF-16
// working copy and builds its programs; every failure becomes one numbered message.
#include "core/analysis/AnalyzeCobol.h"

#include <new>

#include "core/analysis/CobolSourceScanner.h"
#include "core/base/CoreErrors.h"
#include "core/messages/ExceptionMsg.h"
#include "core/messages/MessageIds.h"
#include "core/text/WorkFileLines.h"
#include "core/text/WorkFiles.h"

namespace qvrnx {
namespace {}  // namespace

CQVRNXAnalyzeCobol::CQVRNXAnalyzeCobol(Reporter& reporter) : reporter_(reporter) {}

int CQVRNXAnalyzeCobol::AnalyzeSource(std::u16string_view sourcePath) {
    // Declared before the try so the working copy's path lives through both the conversion and the
    // scan, and through the memory failure too.
    WorkFileRemover workingCopy;
    try {
        if (!ReadAsUtf16(sourcePath, sourceEncoding_, workFolder_, reporter_, workingCopy.path)) {
            // The converter has already reported why; the source path message is added only under
            // the front end's policy.
            if (workingCopyFailureReport_ == WorkingCopyFailureReport::AlsoSourceReadError) {
                reporter_.Report(msg::kSourceReadError, std::u16string(sourcePath));
            }
            return -1;
        }
        return ScanWorkingCopy(sourcePath, workingCopy.path);
    } catch (const std::bad_alloc&) {
        reporter_.Report(msg::kSourceReadMemory);
        return -1;
    }
}

int CQVRNXAnalyzeCobol::ScanWorkingCopy(std::u16string_view sourcePath,
                                        const std::u16string& workPath) {
    WorkFileLines lines;
    if (const int error = lines.Open(workPath)) {
        reporter_.Report(msg::kSourceOpenError, workPath, FileCauseText(error));
        return -1;
    }
    CobolSourceScanner scanner(programs_);
    std::u16string line;
    while (lines.ReadLine(line)) {
        // A trailing carriage return is dropped, so CRLF and LF sources give the scanner the same
        // text.
        if (!line.empty() && line.back() == u'\r') {
            line.pop_back();
        }
        scanner.TakeLine(line);
    }
    // A read error still lets the lines read so far count toward the checks below.
    if (lines.Error() != 0) {
        // The reading stops here; the checks below decide the outcome as at the end of file.
        reporter_.Report(msg::kSourceReadFileError, workPath, FileCauseText(lines.Error()));
    }
    lines.Close();
    // The PROGRAM-ID check comes first, so a source with neither keyword gets only that message.
    if (!scanner.ProgramSeen()) {
        reporter_.Report(msg::kSourceNoProgramId, std::u16string(sourcePath));
        return -1;
    }
    if (!scanner.HeaderSeen()) {
        reporter_.Report(msg::kSourceNoProcedureDivision, std::u16string(sourcePath));
        return -1;
    }
    return 0;
}

}  // namespace qvrnx
