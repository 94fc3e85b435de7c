// File.cpp - Win32 open files whose share modes keep writers out: readers let others read but
// deny writing, writers let nobody in.
#include "core/platform/File.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "core/platform/PathRules.h"
#include "core/platform/win32/StaleSiblings.h"
#include "core/platform/win32/TemporaryFileRegistry.h"
#include "core/platform/win32/UniqueFile.h"
#include "core/platform/win32/WideText.h"

namespace qvrnx::platform {
namespace {

using win32::LastError;
using win32::Wide;

// How long an append waits for another process that has the file open, and how often it
// looks again. A file another program keeps open for writing fails after the wait.
constexpr DWORD kAppendWaitMilliseconds = 10000;
// With a 10000 ms wait and 20 ms steps, opens are tried at waited 0, 20 and so on up to 10000: 501
// tries in all.
constexpr DWORD kAppendRetryMilliseconds = 20;

// The class keeps the handle as an intptr_t; these two casts convert between that and HANDLE.
HANDLE AsHandle(intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

intptr_t FromHandle(HANDLE handle) {
    return reinterpret_cast<intptr_t>(handle);
}

// Only a regular file on a disk may take appended lines: the open itself does not follow a
// link, and a link, a folder or a device is refused.
int CheckAppendTarget(HANDLE file) {
    // Because the open passed FILE_FLAG_OPEN_REPARSE_POINT, a link is opened itself and shows up
    // here by its attribute instead of being followed.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) {
        return LastError();
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return ERROR_CANT_RESOLVE_FILENAME;
    }
    // A folder, or a handle that is not on a disk such as a pipe or console, gets
    // ERROR_BAD_FILE_TYPE; the caller closes a refused handle.
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        GetFileType(file) != FILE_TYPE_DISK) {
        return ERROR_BAD_FILE_TYPE;
    }
    return 0;
}

HANDLE OpenAppendingWaiting(std::u16string_view path, int& error) {
    for (DWORD waited = 0;; waited += kAppendRetryMilliseconds) {
        // OPEN_ALWAYS creates a missing file. FILE_SHARE_READ lets readers in while keeping every
        // other writer out, and FILE_APPEND_DATA makes each write land at the end.
        HANDLE file = CreateFileW(Wide(path).c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            return file;
        }
        error = win32::PathError(path);
        // Only a sharing violation is waited out; any other error, or the last failed try, returns
        // at once with error set.
        if (error != ERROR_SHARING_VIOLATION || waited >= kAppendWaitMilliseconds) {
            return INVALID_HANDLE_VALUE;
        }
        Sleep(kAppendRetryMilliseconds);
    }
}

}  // namespace

// Another process holds the file open with a share mode that keeps this open out.
bool IsLockConflict(int error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

File::~File() {
    Close();
}

// The source is left at kClosed so its destructor closes nothing.
File::File(File&& other) noexcept : handle_(std::exchange(other.handle_, kClosed)) {}

File& File::operator=(File&& other) noexcept {
    // Without the self check, Close would release the very handle about to be kept.
    if (this != &other) {
        Close();
        handle_ = std::exchange(other.handle_, kClosed);
    }
    return *this;
}

int File::OpenForReading(std::u16string_view path) {
    // Each open first closes any handle the object already holds, so reopening never leaks one; on
    // failure the object stays closed.
    Close();
    // FILE_SHARE_READ lets other readers share the file but makes any open for writing fail while
    // this handle is open.
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return win32::PathError(path);
    }
    handle_ = FromHandle(file);
    return 0;
}

// CREATE_ALWAYS truncates only once the open has passed the share check, so a file that
// another process holds keeps its contents.
int File::CreateForWriting(std::u16string_view path) {
    Close();
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return win32::PathError(path);
    }
    handle_ = FromHandle(file);
    return 0;
}

int File::OpenForAppending(std::u16string_view path) {
    Close();
    int error = 0;
    HANDLE file = OpenAppendingWaiting(path, error);
    if (file == INVALID_HANDLE_VALUE) {
        return error;
    }
    // The handle is closed before returning, so a refused target leaves the object closed.
    if (int refused = CheckAppendTarget(file); refused != 0) {
        CloseHandle(file);
        return refused;
    }
    handle_ = FromHandle(file);
    return 0;
}

int File::CreateUniqueForWriting(std::u16string_view folder, std::u16string_view prefix,
                                 std::u16string& path) {
    Close();
    int error = 0;
    std::u16string created;
    HANDLE file = win32::CreateUniqueFile(folder, prefix, created, error);
    if (file == INVALID_HANDLE_VALUE) {
        return error;
    }
    handle_ = FromHandle(file);
    // path is set only on success.
    path = std::move(created);
    return 0;
}

int File::CreateSiblingForWriting(std::u16string_view target, std::u16string& path) {
    const PathParts parts = SplitPath(target);
    // An empty folder part means the current folder. The prefix is a dot, the target's name and
    // extension, and a dot. Stale siblings with that prefix are removed before a new one is made.
    const std::u16string folder = parts.folder.empty() ? std::u16string(u".") : parts.folder;
    const std::u16string prefix = u"." + parts.name + parts.extension + u".";
    win32::RemoveStaleSiblings(folder, prefix);
    return CreateUniqueForWriting(folder, prefix, path);
}

int File::Read(void* buffer, size_t size, size_t& got) {
    got = 0;
    if (!IsOpen()) {
        return ERROR_INVALID_HANDLE;
    }
    char* bytes = static_cast<char*>(buffer);
    while (got < size) {
        // ReadFile takes a DWORD count, so each call asks for at most 1 GiB and larger requests
        // loop.
        const DWORD wanted = static_cast<DWORD>(std::min<size_t>(size - got, 1u << 30));
        DWORD count = 0;
        if (!ReadFile(AsHandle(handle_), bytes + got, wanted, &count, nullptr)) {
            const int error = LastError();
            // A broken pipe means the writing end closed; it is treated as end of data, with got
            // keeping what arrived.
            return error == ERROR_BROKEN_PIPE ? 0 : error;
        }
        // A zero count is end of file: got then holds less than size, which is how callers see the
        // end.
        if (count == 0) {
            break;
        }
        got += count;
    }
    return 0;
}

int File::Write(const void* data, size_t size) {
    if (!IsOpen()) {
        return ERROR_INVALID_HANDLE;
    }
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        const DWORD wanted = static_cast<DWORD>(std::min<size_t>(size - done, 1u << 30));
        DWORD count = 0;
        if (!WriteFile(AsHandle(handle_), bytes + done, wanted, &count, nullptr)) {
            return LastError();
        }
        // A write that reports zero bytes would loop for ever, so it becomes ERROR_WRITE_FAULT.
        if (count == 0) {
            return ERROR_WRITE_FAULT;
        }
        done += count;
    }
    return 0;
}

int File::Seek(int64_t offset) {
    if (!IsOpen()) {
        return ERROR_INVALID_HANDLE;
    }
    LARGE_INTEGER position{};
    position.QuadPart = offset;
    // The offset is absolute, counted from the start of the file.
    return SetFilePointerEx(AsHandle(handle_), position, nullptr, FILE_BEGIN) ? 0 : LastError();
}

int64_t File::Size() const {
    LARGE_INTEGER size{};
    // -1 covers both a closed object and a failed size query.
    if (!IsOpen() || !GetFileSizeEx(AsHandle(handle_), &size)) {
        return -1;
    }
    return size.QuadPart;
}

int File::Sync() {
    if (!IsOpen()) {
        return ERROR_INVALID_HANDLE;
    }
    return FlushFileBuffers(AsHandle(handle_)) ? 0 : LastError();
}

int File::Close() {
    if (!IsOpen()) {
        return 0;
    }
    const int error = CloseHandle(AsHandle(handle_)) ? 0 : LastError();
    // The handle is reset even when CloseHandle fails, so a later Close or the destructor never
    // closes it again.
    handle_ = kClosed;
    return error;
}

}  // namespace qvrnx::platform
