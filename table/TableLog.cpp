// TableLog.cpp - CVKTABLog, the log lines of one run and the log file.
#include "table/TableLog.h"

#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/platform/ReplacingFileWriter.h"
#include "core/text/Utf16Bytes.h"

namespace qvrnx {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";
constexpr char kByteOrderMark[] = {'\xFF', '\xFE'};

// The whole present content of the log; empty when there is no log yet.
int ReadExisting(std::u16string_view path, std::string& bytes) {
    bytes.clear();
    if (!platform::PathExists(path)) {
        return 0;
    }
    platform::File file;
    if (const int error = file.OpenForReading(path); error != 0) {
        return error;
    }
    char buffer[32768];
    for (;;) {
        size_t got = 0;
        if (const int error = file.Read(buffer, sizeof buffer, got); error != 0) {
            return error;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer, got);
    }
    return file.Close();
}

}  // namespace

std::string CVKTABLog::RunBytes() const {
    std::string bytes(kByteOrderMark, sizeof kByteOrderMark);
    for (const std::u16string& line : lines_) {
        AppendUnitBytes(line, false, bytes);
        AppendUnitBytes(kLineEnd, false, bytes);
    }
    return bytes;
}

// The platform layer offers no append mode: the earlier content is read and written again in
// front of this run's bytes, through a replacing writer so that a failure keeps the old log.
int CVKTABLog::WriteFile() const {
    if (path_.empty()) {
        return 0;
    }
    std::string bytes;
    if (const int error = ReadExisting(path_, bytes); error != 0) {
        return error;
    }
    bytes += RunBytes();
    platform::ReplacingFileWriter writer;
    if (const int error = writer.Begin(path_); error != 0) {
        return error;
    }
    if (const int error = writer.Write(bytes.data(), bytes.size()); error != 0) {
        return error;
    }
    return writer.Commit();
}

std::u16string PrepareLogPath(std::u16string_view temporaryFolder) {
    if (platform::CreateFolderChain(temporaryFolder) != 0) {
        return {};
    }
    return platform::JoinPath(temporaryFolder, CVKTABLog::kLogFileName);
}

}  // namespace qvrnx
