// SystemErrors.cpp - Win32 error codes, and the file cause each stands for (the causes the
// Windows class library gives the same codes).
#include "core/platform/SystemErrors.h"

#include <windows.h>

namespace qvrnx::platform {
namespace {

// ERROR_DISK_QUOTA_EXCEEDED, which not every winerror.h names.
constexpr DWORD kDiskQuotaExceeded = 1295;

// One table row: a Win32 code and the file cause it reports.
struct CauseOfCode {
    DWORD code;
    FileCause cause;
};

// FileCauseOf scans this table top to bottom and the first matching code wins. Several codes share
// one cause, so a cause cannot be turned back into a code. For example, ERROR_FILE_EXISTS and
// ERROR_ALREADY_EXISTS both report AccessDenied, and ERROR_DIR_NOT_EMPTY reports RemoveCurrentDir.
constexpr CauseOfCode kCauses[] = {
    {ERROR_FILE_NOT_FOUND, FileCause::FileNotFound},
    {ERROR_NO_MORE_FILES, FileCause::FileNotFound},
    {ERROR_DISK_CHANGE, FileCause::FileNotFound},
    {ERROR_PATH_NOT_FOUND, FileCause::BadPath},
    {ERROR_INVALID_DRIVE, FileCause::BadPath},
    {ERROR_NOT_SAME_DEVICE, FileCause::BadPath},
    {ERROR_WRONG_DISK, FileCause::BadPath},
    {ERROR_DUP_NAME, FileCause::BadPath},
    {ERROR_BAD_NETPATH, FileCause::BadPath},
    {ERROR_DEV_NOT_EXIST, FileCause::BadPath},
    {ERROR_BAD_NET_NAME, FileCause::BadPath},
    {ERROR_BUFFER_OVERFLOW, FileCause::BadPath},
    {ERROR_INVALID_NAME, FileCause::BadPath},
    {ERROR_BAD_PATHNAME, FileCause::BadPath},
    {ERROR_FILENAME_EXCED_RANGE, FileCause::BadPath},
    {ERROR_DIRECTORY, FileCause::BadPath},
    {ERROR_CANT_RESOLVE_FILENAME, FileCause::BadPath},
    {ERROR_TOO_MANY_OPEN_FILES, FileCause::TooManyOpenFiles},
    {ERROR_SHARING_BUFFER_EXCEEDED, FileCause::TooManyOpenFiles},
    {ERROR_NO_MORE_SEARCH_HANDLES, FileCause::TooManyOpenFiles},
    {ERROR_ACCESS_DENIED, FileCause::AccessDenied},
    {ERROR_INVALID_ACCESS, FileCause::AccessDenied},
    {ERROR_WRITE_PROTECT, FileCause::AccessDenied},
    {ERROR_WRITE_FAULT, FileCause::AccessDenied},
    {ERROR_NETWORK_ACCESS_DENIED, FileCause::AccessDenied},
    {ERROR_FILE_EXISTS, FileCause::AccessDenied},
    {ERROR_ALREADY_EXISTS, FileCause::AccessDenied},
    {ERROR_CANNOT_MAKE, FileCause::AccessDenied},
    {ERROR_BUSY, FileCause::AccessDenied},
    {ERROR_INVALID_HANDLE, FileCause::InvalidFile},
    {ERROR_BAD_FORMAT, FileCause::InvalidFile},
    {ERROR_NOT_DOS_DISK, FileCause::InvalidFile},
    {ERROR_INVALID_TARGET_HANDLE, FileCause::InvalidFile},
    {ERROR_CURRENT_DIRECTORY, FileCause::RemoveCurrentDir},
    {ERROR_DIR_NOT_EMPTY, FileCause::RemoveCurrentDir},
    {ERROR_NO_SPOOL_SPACE, FileCause::DirectoryFull},
    {ERROR_SEEK, FileCause::BadSeek},
    {ERROR_BAD_LENGTH, FileCause::BadSeek},
    {ERROR_SECTOR_NOT_FOUND, FileCause::BadSeek},
    {ERROR_READ_FAULT, FileCause::BadSeek},
    {ERROR_NEGATIVE_SEEK, FileCause::BadSeek},
    {ERROR_SEEK_ON_DEVICE, FileCause::BadSeek},
    {ERROR_BAD_UNIT, FileCause::HardIo},
    {ERROR_NOT_READY, FileCause::HardIo},
    {ERROR_CRC, FileCause::HardIo},
    {ERROR_IO_DEVICE, FileCause::HardIo},
    {ERROR_NET_WRITE_FAULT, FileCause::HardIo},
    {ERROR_OPERATION_ABORTED, FileCause::HardIo},
    {ERROR_SHARING_VIOLATION, FileCause::SharingViolation},
    // ReplaceFileW's word for a target that another process holds open.
    {ERROR_UNABLE_TO_REMOVE_REPLACED, FileCause::SharingViolation},
    {ERROR_LOCK_VIOLATION, FileCause::LockViolation},
    {ERROR_DRIVE_LOCKED, FileCause::LockViolation},
    {ERROR_LOCK_FAILED, FileCause::LockViolation},
    {ERROR_DISK_FULL, FileCause::DiskFull},
    {ERROR_HANDLE_DISK_FULL, FileCause::DiskFull},
    {kDiskQuotaExceeded, FileCause::DiskFull},
    {ERROR_FILE_TOO_LARGE, FileCause::DiskFull},
    {ERROR_HANDLE_EOF, FileCause::EndOfFile},
};

}  // namespace

// The code the conversion frame reports when growing a buffer throws bad_alloc.
int OutOfMemoryError() {
    return ERROR_NOT_ENOUGH_MEMORY;
}

// The Win32 code for text that has no translation between encodings.
int InvalidCharacterError() {
    return ERROR_NO_UNICODE_TRANSLATION;
}

// Zero gives None before the scan, so success is never looked up.
FileCause FileCauseOf(int error) {
    if (error == 0) {
        return FileCause::None;
    }
    for (const CauseOfCode& entry : kCauses) {
        // The cast makes a negative int compare as its unsigned 32-bit pattern, so it matches only
        // a row with exactly those bits.
        if (entry.code == static_cast<DWORD>(error)) {
            return entry.cause;
        }
    }
    // Any other nonzero code, including codes unrelated to files, gives Generic.
    return FileCause::Generic;
}

}  // namespace qvrnx::platform
