// ReplacingFileWriter.cpp - POSIX replace-by-rename: a hidden sibling ".<name>.XXXXXX" is
// written, flushed to the device and renamed over the target.
#include "core/platform/ReplacingFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "core/base/Unicode.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"

namespace qvrnx::platform {
namespace {

std::u16string FolderOf(std::u16string_view target) {
    PathParts parts = SplitPath(target);
    return parts.folder.empty() ? u"." : parts.folder;
}

// A replaced file keeps its permissions; a new one gets the usual 0666 less the umask, which
// the temporary file already has.
int CopyPermissions(const std::string& from, const std::string& to) {
    struct stat info;
    if (stat(from.c_str(), &info) != 0)
        return errno == ENOENT ? 0 : errno;
    return chmod(to.c_str(), info.st_mode & 07777) == 0 ? 0 : errno;
}

// Makes the rename itself durable; a folder that cannot be flushed is not an error.
void SyncFolder(std::u16string_view folder) {
    int fd = open(Utf16ToUtf8(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

}  // namespace

ReplacingFileWriter::~ReplacingFileWriter() {
    Abandon();
}

int ReplacingFileWriter::Begin(std::u16string_view target) {
    Abandon();
    if (target.empty() || target.back() == kPathSeparator)
        return EISDIR;
    std::u16string temporary;
    int error = file_.CreateSiblingForWriting(target, temporary);
    if (error != 0)
        return error;
    target_ = std::u16string(target);
    temporary_ = std::move(temporary);
    writeError_ = 0;
    return 0;
}

int ReplacingFileWriter::Write(const void* data, size_t size) {
    if (temporary_.empty())
        return EBADF;
    if (writeError_ != 0)
        return writeError_;
    writeError_ = file_.Write(data, size);
    return writeError_;
}

int ReplacingFileWriter::Commit() {
    if (temporary_.empty())
        return EBADF;
    int error = writeError_;
    if (error == 0)
        error = file_.Sync();
    if (error == 0)
        error = CopyPermissions(Utf16ToUtf8(target_), Utf16ToUtf8(temporary_));
    int closeError = file_.Close();
    if (error == 0)
        error = closeError;
    if (error == 0)
        error = RenameReplacing(temporary_, target_);
    if (error != 0) {
        Abandon();
        return error;
    }
    SyncFolder(FolderOf(target_));
    temporary_.clear();
    target_.clear();
    return 0;
}

void ReplacingFileWriter::Abandon() {
    file_.Close();
    if (!temporary_.empty())
        RemoveFile(temporary_);
    temporary_.clear();
    target_.clear();
    writeError_ = 0;
}

}  // namespace qvrnx::platform
