// PosixMapping.cpp - the access-list model to and from POSIX ACLs.
#include "permission/engine/PosixMapping.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace aclmend {
namespace {

// MaskToPerms counts the generic bits as the read, write or execute they stand for; PermsToMask
// never produces them.
constexpr uint32_t kGenericRead = 0x80000000;
constexpr uint32_t kGenericWrite = 0x40000000;
constexpr uint32_t kGenericExecute = 0x20000000;

// Specific rights of files and folders.
constexpr uint32_t kReadData = 0x1;      // FILE_READ_DATA, FILE_LIST_DIRECTORY
// Both write bits of a file or folder count as write, but PermsToMask sets only kWriteData, so an
// append-only mask 0x4 comes back as 0x2.
constexpr uint32_t kWriteData = 0x2;     // FILE_WRITE_DATA, FILE_ADD_FILE
constexpr uint32_t kAppendData = 0x4;    // FILE_APPEND_DATA, FILE_ADD_SUBDIRECTORY
constexpr uint32_t kExecuteFile = 0x20;  // FILE_EXECUTE, FILE_TRAVERSE

// Specific rights of keys.
constexpr uint32_t kQueryValue = 0x1;
// For keys, set-value or create-sub-key counts as write, and PermsToMask gives back only
// kSetValue.
constexpr uint32_t kSetValue = 0x2;
constexpr uint32_t kCreateSubKey = 0x4;
constexpr uint32_t kEnumerateSubKeys = 0x8;

// Everyone becomes the "other" entry; the owner and owning group map to the user:: and group::
// entries, whose id is not used.
PosixTag TagOf(PrincipalKind kind) {
    switch (kind) {
        case PrincipalKind::kOwner:
            return PosixTag::kUserObj;
        case PrincipalKind::kOwningGroup:
            return PosixTag::kGroupObj;
        case PrincipalKind::kUser:
            return PosixTag::kUser;
        case PrincipalKind::kGroup:
            return PosixTag::kGroup;
        case PrincipalKind::kEveryone:
            break;
    }
    return PosixTag::kOther;
}

std::optional<Principal> PrincipalOf(const PosixEntry& entry) {
    switch (entry.tag) {
        case PosixTag::kUserObj:
            return Principal{PrincipalKind::kOwner, 0};
        case PosixTag::kUser:
            return NamedUser(entry.id);
        case PosixTag::kGroupObj:
            return Principal{PrincipalKind::kOwningGroup, 0};
        case PosixTag::kGroup:
            return NamedGroup(entry.id);
        case PosixTag::kOther:
            return Everyone();
        // Mask entries have no principal, so FromPosix drops them; the owner and owning group come
        // back with id 0.
        case PosixTag::kMask:
            break;
    }
    return std::nullopt;
}

// One ACL being built: entries in canonical order, one per principal, rights added up.
class AclBuilder {
  public:
    // A mask tag is ignored, because Finish computes the mask itself from the other entries.
    void Add(PosixTag tag, uint32_t id, uint8_t perms) {
        switch (tag) {
            case PosixTag::kUserObj:
                AddOnce(owner_, perms);
                break;
            case PosixTag::kGroupObj:
                AddOnce(owningGroup_, perms);
                break;
            case PosixTag::kOther:
                AddOnce(other_, perms);
                break;
            case PosixTag::kUser:
                AddNamed(users_, PosixTag::kUser, id, perms);
                break;
            case PosixTag::kGroup:
                AddNamed(groups_, PosixTag::kGroup, id, perms);
                break;
            case PosixTag::kMask:
                break;
        }
    }

    // The optional slots tell "no entry" from "entry with perms 0", so an entry added without
    // rights still makes the builder non-empty.
    bool Empty() const {
        return !owner_ && !owningGroup_ && !other_ && users_.empty() && groups_.empty();
    }

    // Base entries that are missing are taken from `fallback` (owner and owning group) or left
    // without rights (other).
    std::vector<PosixEntry> Finish(const AclBuilder* fallback) const {
        std::vector<PosixEntry> out;
        out.reserve(users_.size() + groups_.size() + 4);
        // The owner entry always comes first; without an owner entry of its own the builder takes
        // the fallback's, or 0 when that has none either.
        out.push_back(
            {PosixTag::kUserObj, 0, Base(owner_, fallback ? fallback->owner_ : std::nullopt)});
        const size_t firstUser = out.size();
        out.insert(out.end(), users_.begin(), users_.end());
        // AddNamed merges repeats, so ids are unique within each list, and sorting just those
        // ranges by id gives one fixed order.
        std::sort(out.begin() + firstUser, out.end(), ById);
        const uint8_t owningGroup =
            Base(owningGroup_, fallback ? fallback->owningGroup_ : std::nullopt);
        out.push_back({PosixTag::kGroupObj, 0, owningGroup});
        const size_t firstGroup = out.size();
        out.insert(out.end(), groups_.begin(), groups_.end());
        std::sort(out.begin() + firstGroup, out.end(), ById);
        // A mask is added only when there are named users or groups. Example: group:: r-x (5),
        // user 1000 rw- (6) and group 50 r-- (4) give mask 7, so no named entry loses rights.
        if (!users_.empty() || !groups_.empty()) {
            uint8_t mask = owningGroup;
            for (const PosixEntry& entry : users_) {
                mask |= entry.perms;
            }
            for (const PosixEntry& entry : groups_) {
                mask |= entry.perms;
            }
            out.push_back({PosixTag::kMask, 0, mask});
        }
        // The other entry is always written; a missing one gets no rights and is never taken from
        // the fallback.
        out.push_back({PosixTag::kOther, 0, other_.value_or(0)});
        return out;
    }

  private:
    static bool ById(const PosixEntry& a, const PosixEntry& b) { return a.id < b.id; }
    // Repeated entries of one base principal OR their rights together: r-- and then -w- give rw-
    // (6).
    static void AddOnce(std::optional<uint8_t>& slot, uint8_t perms) {
        slot = static_cast<uint8_t>(slot.value_or(0) | perms);
    }
    static void AddNamed(std::vector<PosixEntry>& list, PosixTag tag, uint32_t id, uint8_t perms) {
        for (PosixEntry& entry : list) {
            if (entry.id == id) {
                entry.perms |= perms;
                return;
            }
        }
        list.push_back({tag, id, perms});
    }
    static uint8_t Base(const std::optional<uint8_t>& own, const std::optional<uint8_t>& fallback) {
        return own.value_or(fallback.value_or(0));
    }

    std::optional<uint8_t> owner_;
    std::optional<uint8_t> owningGroup_;
    std::optional<uint8_t> other_;
    std::vector<PosixEntry> users_;
    std::vector<PosixEntry> groups_;
};

}  // namespace

uint8_t MaskToPerms(ObjectKind kind, uint32_t mask) {
    // Generic-all grants all three bits. Example for a file: 0x20000000 alone gives execute (1),
    // and 0x3 gives read and write (6).
    const bool genericAll = (mask & masks::kGenericAll) != 0;
    uint8_t perms = 0;
    const uint32_t read = kind == ObjectKind::kKey ? kQueryValue : kReadData;
    const uint32_t write =
        kind == ObjectKind::kKey ? (kSetValue | kCreateSubKey) : (kWriteData | kAppendData);
    const uint32_t execute = kind == ObjectKind::kKey ? kEnumerateSubKeys : kExecuteFile;
    if (genericAll || (mask & (kGenericRead | read)) != 0) {
        perms |= kPermRead;
    }
    if (genericAll || (mask & (kGenericWrite | write)) != 0) {
        perms |= kPermWrite;
    }
    if (genericAll || (mask & (kGenericExecute | execute)) != 0) {
        perms |= kPermExecute;
    }
    return perms;
}

// Each bit maps to one specific right, so MaskToPerms(kind, PermsToMask(kind, p)) gives p again;
// r-x on a file gives 0x21.
uint32_t PermsToMask(ObjectKind kind, uint8_t perms) {
    uint32_t mask = 0;
    if ((perms & kPermRead) != 0) {
        mask |= kind == ObjectKind::kKey ? kQueryValue : kReadData;
    }
    if ((perms & kPermWrite) != 0) {
        mask |= kind == ObjectKind::kKey ? kSetValue : kWriteData;
    }
    if ((perms & kPermExecute) != 0) {
        mask |= kind == ObjectKind::kKey ? kEnumerateSubKeys : kExecuteFile;
    }
    return mask;
}

AccessList FromPosix(ObjectKind kind, const PosixAcl& acl) {
    AccessList list;
    list.reserve(acl.access.size() + acl.defaults.size());
    for (const PosixEntry& entry : acl.access) {
        if (const auto principal = PrincipalOf(entry)) {
            list.push_back({*principal, PermsToMask(kind, entry.perms), 0});
        }
    }
    // Files have no default entries in the model, even when `acl.defaults` is filled.
    if (kind != ObjectKind::kFile) {
        for (const PosixEntry& entry : acl.defaults) {
            if (const auto principal = PrincipalOf(entry)) {
                list.push_back({*principal, PermsToMask(kind, entry.perms), kDefaultAclFlags});
            }
        }
    }
    return list;
}

PosixAcl ToPosix(ObjectKind kind, const AccessList& list, const Principal& administrators,
                 bool ownerHasExecute) {
    AclBuilder access;
    AclBuilder defaults;
    for (const AccessEntry& entry : list) {
        uint8_t perms = MaskToPerms(kind, entry.mask);
        // On a file whose owner lacks execute, the administrators group and Everyone lose execute
        // here, before the entry is split between the two ACLs.
        if (kind == ObjectKind::kFile && !ownerHasExecute &&
            (entry.principal == administrators || entry.principal == Everyone())) {
            perms &= static_cast<uint8_t>(~kPermExecute);
        }
        const PosixTag tag = TagOf(entry.principal.kind);
        // One entry may land in both ACLs: without inherit-only it applies to the object, and on
        // folders and keys any object- or container-inherit flag also adds it to the default ACL.
        if ((entry.flags & kInheritOnly) == 0) {
            access.Add(tag, entry.principal.id, perms);
        }
        if (kind != ObjectKind::kFile &&
            (entry.flags & (kObjectInherit | kContainerInherit)) != 0) {
            defaults.Add(tag, entry.principal.id, perms);
        }
    }
    PosixAcl acl;
    acl.access = access.Finish(nullptr);
    // With no inheritable entries the default ACL stays empty, and WritePosixAcl then removes it;
    // otherwise the default ACL's missing owner and owning-group entries come from the access ACL
    // built above.
    if (!defaults.Empty()) {
        acl.defaults = defaults.Finish(&access);
    }
    return acl;
}

}  // namespace aclmend
