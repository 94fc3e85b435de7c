// AclModel.cpp - rights words and the access-list rewrite.
#include "permission/engine/AclModel.h"

#include "permission/engine/Words.h"

namespace aclmend {

std::optional<Rights> ParseRights(std::string_view word) {
    if (EqualsIgnoringCase(word, "FULL")) {
        return Rights::kFull;
    }
    if (EqualsIgnoringCase(word, "READ")) {
        return Rights::kRead;
    }
    if (EqualsIgnoringCase(word, "CRYP")) {
        return Rights::kCryp;
    }
    // Anything else, including an empty word, is not a rights level.
    return std::nullopt;
}

const char* RightsWord(Rights rights) {
    switch (rights) {
        case Rights::kFull:
            return "FULL";
        case Rights::kRead:
            return "READ";
        case Rights::kCryp:
            return "CRYP";
    }
    // This is reached only for a value outside the three enumerators, for example
    // static_cast<Rights>(0), which yields an empty string.
    return "";
}

namespace {

// FULL breaks out of the switch to the full key mask, and so does any value outside the
// enumerators.
uint32_t EveryoneKeyMask(Rights rights) {
    switch (rights) {
        case Rights::kRead:
            return masks::kKeyRead;
        case Rights::kCryp:
            return masks::kKeyCryp;
        case Rights::kFull:
            break;
    }
    return masks::kKeyAll;
}

uint32_t EveryoneFileMask(Rights rights) {
    switch (rights) {
        case Rights::kRead:
            return masks::kFileRead;
        case Rights::kCryp:
            return masks::kFileCryp;
        case Rights::kFull:
            break;
    }
    return masks::kFileAll;
}

// The object-inherit, inherit-only entry of Everyone on a folder (what new files get).
uint32_t EveryoneFolderFilesMask(Rights rights) {
    // READ and CRYP both give new files generic read and execute; only FULL gives generic all.
    return rights == Rights::kFull ? masks::kGenericAll : masks::kGenericReadExecute;
}

// The container-inherit entry of Everyone on a folder (the folder and new sub-folders).
uint32_t EveryoneFolderMask(Rights rights) {
    switch (rights) {
        case Rights::kRead:
            return masks::kFileRead;
        case Rights::kCryp:
            return masks::kFolderCryp;
        case Rights::kFull:
            break;
    }
    return masks::kFileAll;
}

// Drops every entry equal to `administrators` or Everyone and keeps the rest in their order.
// Principal equality ignores `id` for owner, owning group and Everyone, so those match by kind
// alone.
void AppendKept(const AccessList& old, const Principal& administrators, AccessList& out) {
    for (const AccessEntry& entry : old) {
        if (entry.principal == administrators || entry.principal == Everyone()) {
            continue;
        }
        out.push_back(entry);
    }
}

}  // namespace

AccessList RewriteAccessList(ObjectKind kind, Rights rights, const AccessList& old,
                             const Principal& administrators) {
    AccessList out;
    // Makes room for at most four added entries beyond the kept ones.
    out.reserve(old.size() + 4);
    switch (kind) {
        case ObjectKind::kKey:
            // For a key, both new entries come first and the kept entries follow.
            out.push_back({administrators, masks::kKeyAll, kContainerInherit});
            out.push_back({Everyone(), EveryoneKeyMask(rights), kContainerInherit});
            AppendKept(old, administrators, out);
            break;
        case ObjectKind::kFile:
            out.push_back({administrators, masks::kFileAll, 0});
            // For a file, the kept entries sit between the two new ones, so Everyone ends up last.
            // Example with READ: old [owner, Admins, user:1000, Everyone] becomes [Admins
            // 0x1F01FF, owner, user:1000, Everyone 0x1200A9].
            AppendKept(old, administrators, out);
            out.push_back({Everyone(), EveryoneFileMask(rights), 0});
            break;
        case ObjectKind::kFolder:
            // A folder gets two entries per principal: an inherit-only one for new files and a
            // container-inherit one for the folder and its new sub-folders.
            out.push_back({administrators, masks::kGenericAll, kObjectInherit | kInheritOnly});
            out.push_back({administrators, masks::kFileAll, kContainerInherit});
            out.push_back(
                {Everyone(), EveryoneFolderFilesMask(rights), kObjectInherit | kInheritOnly});
            out.push_back({Everyone(), EveryoneFolderMask(rights), kContainerInherit});
            AppendKept(old, administrators, out);
            break;
    }
    return out;
}

}  // namespace aclmend
