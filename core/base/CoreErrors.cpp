// CoreErrors.cpp - mapping of operating-system error numbers to file causes.
#include "core/base/CoreErrors.h"

#include <cerrno>

namespace qvrnx {

// Several errno values share one cause; 0 gives None and any value not listed gives Generic.
FileCause FileCauseFromErrno(int error) {
    switch (error) {
        case 0:
            return FileCause::None;
        case ENOENT:
            return FileCause::FileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return FileCause::BadPath;
        case EMFILE:
        case ENFILE:
            return FileCause::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return FileCause::AccessDenied;
        case EBADF:
            return FileCause::InvalidFile;
        case EBUSY:
            // A busy resource is reported with the cause for removing the current directory.
            return FileCause::RemoveCurrentDir;
        case ESPIPE:
        case EOVERFLOW:
            return FileCause::BadSeek;
        case EIO:
            return FileCause::HardIo;
        case ETXTBSY:
            return FileCause::SharingViolation;
        // EAGAIN and EWOULDBLOCK may be the same value on a platform, and two case labels with one
        // value would not compile, so the second label is only added when they differ.
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        case EWOULDBLOCK:
#endif
        case EDEADLK:
            return FileCause::LockViolation;
        // Both running out of space and exceeding a size or quota limit are shown as a full disk.
        case ENOSPC:
        case EFBIG:
        case EDQUOT:
            return FileCause::DiskFull;
        default:
            return FileCause::Generic;
    }
}

}  // namespace qvrnx
