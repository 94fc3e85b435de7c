// File.cpp - POSIX open files with fcntl record locks: shared for readers, exclusive for
// writers.
//
// fcntl locks belong to the process: a second lock taken by the same process on the same file
// succeeds, and closing any descriptor of the file releases the process's locks on it.
#include "core/platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "core/base/Unicode.h"
#include "core/platform/PathRules.h"
#include "core/platform/posix/StaleSiblings.h"
#include "core/platform/posix/TemporaryFileRegistry.h"
#include "core/platform/posix/UniqueFile.h"

namespace qvrnx::platform {
namespace {

enum class LockWait { No, Yes };

// Locks the whole file; 0 or the error number. Without waiting, another process's conflicting
// lock gives EAGAIN or EACCES; with waiting, the call returns once that lock is released.
int LockWholeFile(int fd, short type, LockWait wait = LockWait::No) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    const int command = wait == LockWait::Yes ? F_SETLKW : F_SETLK;
    while (fcntl(fd, command, &lock) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

int OpenRetrying(const char* path, int flags, mode_t mode) {
    int fd;
    do {
        fd = open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

bool IsLockConflict(int error) {
    return error == EAGAIN || error == EACCES;
}

File::~File() {
    Close();
}

File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, kClosed)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, kClosed);
    }
    return *this;
}

int File::OpenForReading(std::u16string_view path) {
    Close();
    int fd = OpenRetrying(Utf16ToUtf8(path).c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    if (int error = LockWholeFile(fd, F_RDLCK)) {
        ::close(fd);
        return error;
    }
    handle_ = fd;
    return 0;
}

// The file is truncated only once the lock is held, so a file that another process holds
// keeps its contents.
int File::CreateForWriting(std::u16string_view path) {
    Close();
    int fd = OpenRetrying(Utf16ToUtf8(path).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    int error = LockWholeFile(fd, F_WRLCK);
    // A new, empty file is not truncated: truncating makes some file systems write the file
    // out at close, and removing it then waits for the disk.
    struct stat info {};
    if (error == 0 && (fstat(fd, &info) != 0 || info.st_size > 0) && ftruncate(fd, 0) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        return error;
    }
    handle_ = fd;
    return 0;
}

int File::OpenForAppending(std::u16string_view path) {
    Close();
    // O_NONBLOCK: opening a FIFO must not wait for a reader; it is refused below.
    int fd =
        OpenRetrying(Utf16ToUtf8(path).c_str(),
                     O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno;
    struct stat info {};
    int error = fstat(fd, &info) != 0 ? errno : 0;
    if (error == 0 && !S_ISREG(info.st_mode))
        error = EINVAL;
    if (error == 0 && info.st_uid != geteuid())
        error = EPERM;
    if (error == 0)
        error = LockWholeFile(fd, F_WRLCK, LockWait::Yes);
    if (error == 0 && fcntl(fd, F_SETFL, O_APPEND) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        return error;
    }
    handle_ = fd;
    return 0;
}

int File::CreateUniqueForWriting(std::u16string_view folder, std::u16string_view prefix,
                                 std::u16string& path) {
    Close();
    std::string created;
    int fd = posix::CreateUniqueFile(Utf16ToUtf8(folder), Utf16ToUtf8(prefix), 0666, created);
    if (fd < 0)
        return -fd;
    if (int error = LockWholeFile(fd, F_WRLCK)) {
        ::close(fd);
        unlink(created.c_str());
        posix::ForgetTemporaryFile(created);
        return error;
    }
    handle_ = fd;
    path = Utf8ToUtf16(created);
    return 0;
}

int File::CreateSiblingForWriting(std::u16string_view target, std::u16string& path) {
    const PathParts parts = SplitPath(target);
    const std::u16string folder = parts.folder.empty() ? std::u16string(u".") : parts.folder;
    const std::u16string prefix = u"." + parts.name + parts.extension + u".";
    posix::RemoveStaleSiblings(Utf16ToUtf8(folder), Utf16ToUtf8(prefix));
    return CreateUniqueForWriting(folder, prefix, path);
}

int File::Read(void* buffer, size_t size, size_t& got) {
    got = 0;
    if (!IsOpen())
        return EBADF;
    const int fd = static_cast<int>(handle_);
    char* bytes = static_cast<char*>(buffer);
    while (got < size) {
        ssize_t count = ::read(fd, bytes + got, size - got);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (count == 0)
            break;
        got += static_cast<size_t>(count);
    }
    return 0;
}

int File::Write(const void* data, size_t size) {
    if (!IsOpen())
        return EBADF;
    const int fd = static_cast<int>(handle_);
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        ssize_t count = ::write(fd, bytes + done, size - done);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (count == 0)
            return EIO;
        done += static_cast<size_t>(count);
    }
    return 0;
}

int File::Seek(int64_t offset) {
    if (!IsOpen())
        return EBADF;
    return lseek(static_cast<int>(handle_), static_cast<off_t>(offset), SEEK_SET) < 0 ? errno : 0;
}

int64_t File::Size() const {
    struct stat info;
    if (!IsOpen() || fstat(static_cast<int>(handle_), &info) != 0)
        return -1;
    return static_cast<int64_t>(info.st_size);
}

int File::Sync() {
    if (!IsOpen())
        return EBADF;
    while (fsync(static_cast<int>(handle_)) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// On Linux the descriptor is gone even when close reports EINTR, so it is never closed twice
// and EINTR is not reported as a failure.
int File::Close() {
    if (!IsOpen())
        return 0;
    int result = ::close(static_cast<int>(handle_));
    int error = (result == 0 || errno == EINTR) ? 0 : errno;
    handle_ = kClosed;
    return error;
}

}  // namespace qvrnx::platform
