// CreateException.cpp - CQVRNXCreateException: writes the exclusion statement number direction
// file of a COUNTLOG program, from the model of all its test cases, through a UTF-16 working
// file.
#include "core/exclusion/CreateException.h"

#include <memory>
#include <new>
#include <vector>

#include "core/coverage/BuildProgramCoverage.h"
#include "core/exclusion/ExclusionHeader.h"
#include "core/exclusion/ExclusionWorkCopy.h"
#include "core/figures/ExclusionMap.h"
#include "core/messages/ExceptionMsg.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"
#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/text/WorkFiles.h"

namespace qvrnx {
namespace {

// Blanks after a statement number, left for the user's reason.
constexpr std::u16string_view kReasonBlanks = u"                    ";
constexpr char16_t kLineFeed = u'\n';

std::u16string MarkerLine(std::u16string_view programId) {
    std::u16string line(u"******[");
    line += programId;
    line += u"]******";
    return line;
}

std::u16string StatementLine(int32_t number) {
    return SixDigitNumber(number) + std::u16string(kReasonBlanks);
}

// The marker and statement lines of one program: every line after the program's heading line
// that no test case executed (run count exactly 0); none when there is none.
void CollectProgramLines(const CoverageProgram& program, std::vector<std::u16string>& lines) {
    bool markerWritten = false;
    for (size_t index = 1; index < program.lines.size(); ++index) {
        const CoverageLine& line = program.lines[index];
        if (line.runCount != 0) {
            continue;
        }
        if (!markerWritten) {
            lines.push_back(MarkerLine(program.name));
            markerWritten = true;
        }
        lines.push_back(StatementLine(line.number));
    }
}

std::vector<std::u16string> CollectUnexecutedLines(const ProgramCoverage& coverage) {
    std::vector<std::u16string> lines;
    for (const CoverageProgram& program : coverage.Programs()) {
        CollectProgramLines(program, lines);
    }
    return lines;
}

// The header and the lines, each ended by a line feed, as UTF-16 little-endian bytes.
std::vector<unsigned char> WorkFileBytes(const std::vector<std::u16string>& lines) {
    std::vector<unsigned char> bytes;
    auto append = [&bytes](std::u16string_view text) {
        for (char16_t unit : text) {
            bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
            bytes.push_back(static_cast<unsigned char>(unit >> 8));
        }
        bytes.push_back(static_cast<unsigned char>(kLineFeed));
        bytes.push_back(0);
    };
    append(WrittenExclusionHeader());
    for (const std::u16string& line : lines) {
        append(line);
    }
    return bytes;
}

// Writes the working file; false after reporting 10023 or 10021.
bool WriteWorkFile(const std::u16string& workPath, const std::vector<unsigned char>& bytes,
                   Reporter& reporter) {
    platform::File file;
    int error = file.CreateForWriting(workPath);
    if (error != 0) {
        reporter.Report(msg::kExclusionOpenError, workPath, FileCauseText(error));
        return false;
    }
    error = file.Write(bytes.data(), bytes.size());
    const int closeError = file.Close();
    if (error == 0) {
        error = closeError;
    }
    if (error != 0) {
        reporter.Report(msg::kExclusionWriteFileError, workPath, FileCauseText(error));
        return false;
    }
    return true;
}

// Converts the working file into a new sibling of `outputPath` and renames that over the
// output, so an earlier file stays whole unless the new one is complete.
bool ConvertIntoOutput(TextEncoding encoding, const std::u16string& workPath,
                       std::u16string_view outputPath, Reporter& reporter) {
    std::u16string siblingPath;
    platform::File sibling;
    int error = sibling.CreateSiblingForWriting(outputPath, siblingPath);
    if (error != 0) {
        reporter.Report(msg::kExclusionOpenError, std::u16string(outputPath), FileCauseText(error));
        return false;
    }
    sibling.Close();
    if (!WriteFromUtf16(encoding, workPath, siblingPath, reporter)) {
        platform::RemoveFile(siblingPath);
        return false;
    }
    error = platform::RenameReplacing(siblingPath, outputPath);
    if (error != 0) {
        platform::RemoveFile(siblingPath);
        reporter.Report(msg::kExclusionWriteFileError, std::u16string(outputPath),
                        FileCauseText(error));
        return false;
    }
    return true;
}

}  // namespace

CQVRNXCreateException::CQVRNXCreateException(Reporter& reporter, Progress* progress)
    : reporter_(reporter), progress_(progress) {}

int CQVRNXCreateException::WriteExceptionFile(std::u16string_view outputPath,
                                              const CQVRNXProgramInf& program) {
    const std::u16string workPath = CreateWorkFile(workFolder_, reporter_);
    if (workPath.empty()) {
        return kFailed;
    }
    // The working file is deleted when the run ends, whatever its outcome, unless it is the
    // output file itself.
    const WorkFileRemover remover(workPath != outputPath ? workPath : std::u16string());
    try {
        CoverageRequest request;
        request.countLog = &program;
        request.source = {sourcePath_, sourceEncoding_, workFolder_};
        request.progressTexts = {msg::kExclusionProgressMerging,
                                 msg::kExclusionProgressReadingSource,
                                 msg::kExclusionProgressCreating};
        const std::unique_ptr<ProgramCoverage> coverage =
            BuildProgramCoverage(request, reporter_, progress_);
        if (!coverage) {
            return kFailed;
        }
        const std::vector<std::u16string> lines = CollectUnexecutedLines(*coverage);
        if (lines.empty()) {
            return kNothingUnexecuted;
        }
        if (!WriteWorkFile(workPath, WorkFileBytes(lines), reporter_) ||
            !ConvertIntoOutput(outputEncoding_, workPath, outputPath, reporter_)) {
            return kFailed;
        }
        return kWritten;
    } catch (const std::bad_alloc&) {
        reporter_.Report(msg::kExclusionCreateMemory);
        return kFailed;
    }
}

}  // namespace qvrnx
