// CreateException.cpp - CQVRNXCreateException: writes the exclusion statement number direction
// file of a COUNTLOG program through a UTF-16 working file.
#include "core/exclusion/CreateException.h"

#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "core/analysis/AnalyzeCobol.h"
#include "core/exclusion/ExclusionHeader.h"
#include "core/exclusion/ExclusionWorkCopy.h"
#include "core/merge/MergeAllTestCase.h"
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
    char digits[16];
    std::snprintf(digits, sizeof digits, "%06d", static_cast<int>(number));
    std::u16string line;
    for (const char* c = digits; *c != '\0'; ++c) {
        line += static_cast<char16_t>(*c);
    }
    line += kReasonBlanks;
    return line;
}

// The marker and statement lines of one analysed program: every line after the program's
// heading line that no test case executed (run count exactly 0); none when there is none.
void CollectProgramLines(const CQVRNXCobolProgramInf& program, bool sequenceMode,
                         std::vector<std::u16string>& lines) {
    bool headingLine = true;
    bool markerWritten = false;
    for (const auto& line : program.GetLines()) {
        if (headingLine) {
            headingLine = false;
            continue;
        }
        if (line->GetRunCount() != 0) {
            continue;
        }
        if (!markerWritten) {
            lines.push_back(MarkerLine(program.GetProgramName()));
            markerWritten = true;
        }
        lines.push_back(
            StatementLine(sequenceMode ? line->GetSequenceNumber() : line->GetLineNumber()));
    }
}

std::vector<std::u16string> CollectUnexecutedLines(const CQVRNXAnalyzeCobol& analysis,
                                                   bool sequenceMode) {
    std::vector<std::u16string> lines;
    for (const auto& program : analysis.GetPrograms()) {
        CollectProgramLines(*program, sequenceMode, lines);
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
    const platform::PathParts parts = platform::SplitPath(outputPath);
    const std::u16string folder = parts.folder.empty() ? std::u16string(u".") : parts.folder;
    std::u16string siblingPath;
    platform::File sibling;
    int error = sibling.CreateUniqueForWriting(folder, u"." + parts.name + parts.extension + u".",
                                               siblingPath);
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
        ShowProgress(msg::kExclusionProgressMerging);
        const std::unique_ptr<CQVRNXTestCaseInf> merged =
            CQVRNXMergeAllTestCase(reporter_).MergeAllTestCases(program);
        if (!merged) {
            return kFailed;
        }
        ShowProgress(msg::kExclusionProgressReadingSource);
        CQVRNXAnalyzeCobol analysis(reporter_);
        analysis.SetWorkFolder(workFolder_);
        analysis.SetSourceEncoding(sourceEncoding_);
        if (analysis.AnalyzeSource(sourcePath_) != 0) {
            return kFailed;
        }
        ShowProgress(msg::kExclusionProgressCreating);
        const AccumulationMode mode = SourceLineUpModeOf(program.GetAccumulationMode());
        if (analysis.AttachRunCounts(*merged, mode) != CQVRNXAnalyzeCobol::kAttached) {
            return kFailed;
        }
        const std::vector<std::u16string> lines =
            CollectUnexecutedLines(analysis, mode == AccumulationMode::Number);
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

void CQVRNXCreateException::ShowProgress(int messageId) {
    if (progress_ != nullptr) {
        progress_->SetProgressText(messageId);
    }
}

}  // namespace qvrnx
