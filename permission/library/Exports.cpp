// Exports.cpp - the C entries of the shared library aclmendmd; everything else stays hidden.
#include "permission/aclmendmd.h"
#include "permission/engine/PathRoot.h"
#include "permission/engine/Request.h"
#include "permission/engine/Walks.h"

extern "C" {

// A null request gives -1. Unlike the walks' visits, no location is passed.
ACLMENDMD_API int aclmendmd(AclmendRequest* request) {
    if (request == nullptr) {
        return -1;
    }
    return aclmend::ProcessRequest(*request, nullptr);
}

// A null walk gives 0, the same result as a walk with no failures.
ACLMENDMD_API unsigned long change_folder(AclmendFolderWalk* walk) {
    return walk != nullptr ? aclmend::ChangeFolder(*walk) : 0;
}

ACLMENDMD_API unsigned long change_key(AclmendKeyWalk* walk) {
    return walk != nullptr ? aclmend::ChangeKey(*walk) : 0;
}

// Both entries forward their arguments unchanged.
ACLMENDMD_API int ygetdirn(const char* path, char* root, size_t rootSize) {
    return aclmend::FindPathRoot(path, root, rootSize);
}

ACLMENDMD_API int ysch(const char* text, int character, int occurrence) {
    return aclmend::FindOccurrence(text, character, occurrence);
}

}  // extern "C"
