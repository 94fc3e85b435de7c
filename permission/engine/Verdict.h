// Verdict.h - which rights a file or folder of a folder walk gets (the first step
// of a folder walk), as pure functions.
#pragma once

#include <string>
#include <string_view>

#include "permission/engine/AclModel.h"

namespace aclmend {

struct ExemptionLists {
    int extensionCount = 0;
    const char* const* extensions = nullptr;  // without dot
    int folderNameCount = 0;
    const char* const* folderNames = nullptr;
};

// `parentRights`: 0 = no parent verdict (the base folder), else a Rights value.
// A folder: FULL when the parent is FULL; else CRYP when `cryp`; else FULL when its path below
// the base folder, upper-cased, with "/" before and after, contains a listed folder name
// upper-cased and enclosed in "/"; else READ. `pathBelowBase` may start with "/"; it is empty
// for the base folder. `scratch` is reused between calls to spare allocations.
Rights FolderVerdict(int parentRights, bool cryp, std::string_view pathBelowBase,
                     const ExemptionLists& lists, std::string& scratch);

// A file: FULL when its folder is FULL; else CRYP when `cryp`; else FULL when its extension
// equals a listed one without regard to case; else READ.
Rights FileVerdict(int parentRights, bool cryp, std::string_view fileName,
                   const ExemptionLists& lists);

// The part of the name after its last ".", or "" when it has none.
std::string_view Extension(std::string_view fileName);

}  // namespace aclmend
