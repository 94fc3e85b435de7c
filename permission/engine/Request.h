// Request.h - `aclmendmd`: one object, validated and its access list rewritten.
#pragma once

#include <fcntl.h>

#include "permission/aclmendmd.h"

namespace aclmend {

// Where the walkers found the object: `name` inside the folder open as `directoryFd`. The
// request's path (parameter 3) is then only used in messages, so that a walk never resolves a
// path again and cannot be led out of its tree.
struct ObjectLocation {
    int directoryFd = AT_FDCWD;
    const char* name = nullptr;
    // False in the walks: a symbolic link is not followed (the object itself must not be one).
    bool followLink = true;
};

// Validation in the Part's order, then the rewrite:
// 1 parameter count (unless checks are skipped), 2 rights word, 3 kind word, 6 system (always
// passes here), 5 key: its folder must open for reading (unless skipped), 4 file system: the
// object must exist (a trailing "/." is removed from the path first), 7 its file system must
// take ACLs (unless skipped), 8 / 9 a failing call for files / keys.
// With `location` null the object is found from the request's path.
int ProcessRequest(AclmendRequest& request, const ObjectLocation* location);

}  // namespace aclmend
