// SourceProgramId.cpp - reads the first PROGRAM-ID of a COBOL source.
#include "table/SourceProgramId.h"

#include "core/analysis/CobolKeywordLine.h"
#include "core/messages/MessageIds.h"
#include "core/text/WorkFileLines.h"
#include "core/text/WorkFiles.h"
#include "table/TableMessageIds.h"

namespace qvrnx {
namespace {

// Most sources name their program within the first lines; only those lines are converted
// first, and the whole source only when they hold no PROGRAM-ID.
constexpr size_t kHeadLines = 200;

enum class Scan { Found, NotFound, OpenFailed, ReadFailed };

// Reading stops at the first PROGRAM-ID line. Once reading ends without one, Error() tells a read
// failure apart from a plain end of file.
Scan ScanForProgramId(std::u16string_view workPath, std::u16string& programId) {
    WorkFileLines lines;
    if (lines.Open(workPath) != 0) {
        return Scan::OpenFailed;
    }
    std::u16string line;
    while (lines.ReadLine(line)) {
        CobolKeywordLine keywordLine = ReadKeywordLine(line);
        if (keywordLine.keyword == CobolKeyword::ProgramId) {
            programId = std::move(keywordLine.programName);
            return Scan::Found;
        }
    }
    return lines.Error() != 0 ? Scan::ReadFailed : Scan::NotFound;
}

}  // namespace

std::optional<std::u16string> ReadFirstProgramId(std::u16string_view sourcePath,
                                                 TextEncoding sourceEncoding,
                                                 std::u16string_view workFolder,
                                                 Reporter& reporter) {
    const std::u16string source(sourcePath);
    Scan scan = Scan::NotFound;
    std::u16string programId;
    // The first pass converts only the head lines. The second, with 0, converts the whole source
    // and runs only when the head held no PROGRAM-ID, so a short source is simply scanned twice.
    for (const size_t maxLines : {kHeadLines, size_t{0}}) {
        std::u16string workPath;
        // A failed conversion on either pass ends the call at once with 30003.
        if (!ReadAsUtf16(sourcePath, sourceEncoding, workFolder, reporter, workPath, maxLines)) {
            reporter.Report(msg::kTableSourceCopyFailed, source);
            return std::nullopt;
        }
        // The working copy is reached through `copy.path` for this pass only; each pass makes its
        // own.
        const WorkFileRemover copy(workPath);
        scan = ScanForProgramId(copy.path, programId);
        // A failure to open or read stops the search just as a found PROGRAM-ID does; only
        // NotFound moves on to the whole source.
        if (scan != Scan::NotFound) {
            break;
        }
    }
    switch (scan) {
        case Scan::Found:
            return programId;
        case Scan::OpenFailed:
            reporter.Report(msg::kTableSourceOpenFailed, source);
            return std::nullopt;
        case Scan::ReadFailed:
            reporter.Report(msg::kTableSourceReadFailed, source);
            return std::nullopt;
        // NotFound after both passes falls through to the report of 30028 below.
        case Scan::NotFound:
            break;
    }
    reporter.Report(msg::kTableSourceNoProgramId, source);
    return std::nullopt;
}

}  // namespace qvrnx
