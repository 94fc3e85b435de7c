// SourceProgramId.cpp - reads the first PROGRAM-ID of a COBOL source.
#include "table/SourceProgramId.h"

#include "core/analysis/CobolKeywordLine.h"
#include "core/messages/MessageIds.h"
#include "core/platform/FileSystem.h"
#include "core/text/WorkFileLineReader.h"
#include "core/text/WorkFiles.h"
#include "table/TableMessageIds.h"

namespace qvrnx {
namespace {

// Deletes the working copy when it goes out of scope.
class WorkCopy {
  public:
    explicit WorkCopy(std::u16string path) : path_(std::move(path)) {}
    ~WorkCopy() {
        if (!path_.empty()) {
            platform::RemoveFile(path_);
        }
    }
    WorkCopy(const WorkCopy&) = delete;
    WorkCopy& operator=(const WorkCopy&) = delete;
    const std::u16string& Path() const { return path_; }

  private:
    std::u16string path_;
};

}  // namespace

std::optional<std::u16string> ReadFirstProgramId(std::u16string_view sourcePath,
                                                 int32_t sourceEncoding,
                                                 std::u16string_view workFolder,
                                                 Reporter& reporter) {
    const std::u16string source(sourcePath);
    std::u16string workPath;
    if (!ReadAsUtf16(sourcePath, sourceEncoding != 0, workFolder, reporter, workPath)) {
        reporter.Report(msg::kTableSourceCopyFailed, source);
        return std::nullopt;
    }
    const WorkCopy copy(workPath);
    WorkFileLineReader reader;
    if (reader.Open(copy.Path()) != 0) {
        reporter.Report(msg::kTableSourceOpenFailed, source);
        return std::nullopt;
    }
    std::u16string line;
    while (reader.ReadLine(line)) {
        CobolKeywordLine keywordLine = ReadKeywordLine(line);
        if (keywordLine.keyword == CobolKeyword::ProgramId) {
            reader.Close();
            return std::move(keywordLine.programName);
        }
    }
    const bool failed = reader.Error() != 0;
    reader.Close();
    reporter.Report(failed ? msg::kTableSourceReadFailed : msg::kTableSourceNoProgramId, source);
    return std::nullopt;
}

}  // namespace qvrnx
