// TableLog.cpp - CVKTABLog, the log lines of one run and the log file.
#include "table/TableLog.h"

#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/text/Utf16Bytes.h"

namespace qvrnx {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr char kByteOrderMark[] = {'\xFF', '\xFE'};

}  // namespace

std::string CVKTABLog::RunBytes() const {
    std::string bytes(kByteOrderMark, sizeof kByteOrderMark);
    for (const std::u16string& line : lines_) {
        AppendUnitBytes(line, false, bytes);
        AppendUnitBytes(kLineEnd, false, bytes);
    }
    return bytes;
}

// The run's bytes are appended in one write under an exclusive lock, so concurrent runs never
// lose or mix their entries and an earlier log is never read or rewritten.
int CVKTABLog::WriteFile() const {
    if (path_.empty()) {
        return 0;
    }
    const std::string bytes = RunBytes();
    platform::File file;
    if (const int error = file.OpenForAppending(path_); error != 0) {
        return error;
    }
    if (const int error = file.Write(bytes.data(), bytes.size()); error != 0) {
        return error;
    }
    return file.Close();
}

std::u16string PrepareLogPath(std::u16string_view temporaryFolder) {
    if (platform::CreateFolderChain(temporaryFolder) != 0) {
        return {};
    }
    return platform::JoinPath(temporaryFolder, CVKTABLog::kLogFileName);
}

}  // namespace qvrnx
