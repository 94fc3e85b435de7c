// LibaclBackend.h - reads and writes an object's POSIX ACLs through libacl.
//
// `path` names the object; the request code passes "/proc/self/fd/N" of a descriptor opened
// without following links, so that the ACL calls reach exactly the object that was inspected.
#pragma once

#include "permission/engine/PosixAcl.h"

namespace aclmend {

// The call that failed, for the "Windows API failed." message.
struct CallFailure {
    const char* call = "";  // the call's name followed by "()"
    long returned = 0;      // its return value (0 for a null pointer)
    int error = 0;          // errno
    int location = 0;       // Locations.h
};

// Reads the access ACL and, when `withDefault`, the default ACL (empty when there is none).
bool ReadPosixAcl(const char* path, bool withDefault, PosixAcl& acl, CallFailure& failure);

// Writes the access ACL and, when `withDefault`, the default ACL (removed when empty).
bool WritePosixAcl(const char* path, bool withDefault, const PosixAcl& acl, CallFailure& failure);

// True when the file system of `path` takes no ACLs (reading one fails with ENOTSUP).
bool AclsUnsupported(const char* path);

}  // namespace aclmend
