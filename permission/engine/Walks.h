// Walks.h - the folder walk (`change_folder`) and the key walk (`change_key`).
//
// Both walks go down through open folder descriptors (openat with O_NOFOLLOW): a symbolic link is
// neither changed nor followed, a folder that is its own ancestor (a bind mount) is not entered
// again, and below the start no path is resolved again from its beginning, so a walk stays
// inside its tree even while the tree changes. Memory grows with the
// depth of the tree (one open folder per level), never with the number of its entries. The
// counting pass and the applying pass visit the same objects in the same order.
#pragma once

#include "permission/aclmendmd.h"

namespace aclmend {

// The number of failure lines written to the walk's log.
unsigned long ChangeFolder(AclmendFolderWalk& walk);
unsigned long ChangeKey(AclmendKeyWalk& walk);

}  // namespace aclmend
