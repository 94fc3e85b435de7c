// LibaclBackend.cpp - POSIX ACLs through libacl.
#include "permission/engine/LibaclBackend.h"

#include <acl/libacl.h>
#include <sys/acl.h>

#include <cerrno>

#include "permission/engine/Locations.h"

namespace aclmend {
namespace {

// Frees a libacl object on every path.
class AclHandle {
  public:
    // Takes ownership of `acl`, which may be null; copying is deleted so each handle frees it
    // once.
    explicit AclHandle(acl_t acl) : acl_(acl) {}
    ~AclHandle() {
        if (acl_ != nullptr) {
            acl_free(acl_);
        }
    }
    AclHandle(const AclHandle&) = delete;
    AclHandle& operator=(const AclHandle&) = delete;
    // Returns a reference so acl_init and acl_create_entry can replace the held pointer in place.
    acl_t& Get() { return acl_; }

  private:
    acl_t acl_;
};

// Records the call name, its return value, errno and the step, then returns false so callers can
// write `return Fail(...)`. errno is read here, so Fail must run right after the failing call.
bool Fail(CallFailure& failure, const char* call, long returned, int location) {
    failure.call = call;
    failure.returned = returned;
    failure.error = errno;
    failure.location = location;
    return false;
}

// Any other tag, such as ACL_UNDEFINED_TAG, returns false, and ReadEntries then fails with EINVAL.
bool TagFromLibacl(acl_tag_t tag, PosixTag& out) {
    switch (tag) {
        case ACL_USER_OBJ:
            out = PosixTag::kUserObj;
            return true;
        case ACL_USER:
            out = PosixTag::kUser;
            return true;
        case ACL_GROUP_OBJ:
            out = PosixTag::kGroupObj;
            return true;
        case ACL_GROUP:
            out = PosixTag::kGroup;
            return true;
        case ACL_MASK:
            out = PosixTag::kMask;
            return true;
        case ACL_OTHER:
            out = PosixTag::kOther;
            return true;
        default:
            return false;
    }
}

acl_tag_t TagToLibacl(PosixTag tag) {
    switch (tag) {
        case PosixTag::kUserObj:
            return ACL_USER_OBJ;
        case PosixTag::kUser:
            return ACL_USER;
        case PosixTag::kGroupObj:
            return ACL_GROUP_OBJ;
        case PosixTag::kGroup:
            return ACL_GROUP;
        case PosixTag::kMask:
            return ACL_MASK;
        case PosixTag::kOther:
            break;
    }
    // kOther and any value outside the enumerators map to ACL_OTHER.
    return ACL_OTHER;
}

bool ReadEntries(acl_t acl, std::vector<PosixEntry>& out, CallFailure& failure, int location) {
    out.clear();
    acl_entry_t entry = nullptr;
    // acl_get_entry returns 1 for an entry, 0 past the last one and -1 on error; the first call
    // uses ACL_FIRST_ENTRY and each later call uses ACL_NEXT_ENTRY.
    for (int which = ACL_FIRST_ENTRY;; which = ACL_NEXT_ENTRY) {
        const int got = acl_get_entry(acl, which, &entry);
        if (got == 0) {
            return true;
        }
        if (got < 0) {
            return Fail(failure, "acl_get_entry()", got, location);
        }
        acl_tag_t libaclTag = ACL_UNDEFINED_TAG;
        if (acl_get_tag_type(entry, &libaclTag) != 0) {
            return Fail(failure, "acl_get_tag_type()", -1, location);
        }
        PosixEntry item;
        if (!TagFromLibacl(libaclTag, item.tag)) {
            // libacl itself reported success here, so errno is set explicitly to give the failure
            // a cause.
            errno = EINVAL;
            return Fail(failure, "acl_get_tag_type()", 0, location);
        }
        if (item.tag == PosixTag::kUser || item.tag == PosixTag::kGroup) {
            // The qualifier is an allocated copy of the user or group id and is released with
            // acl_free once read.
            void* qualifier = acl_get_qualifier(entry);
            if (qualifier == nullptr) {
                return Fail(failure, "acl_get_qualifier()", 0, location);
            }
            item.id = *static_cast<const id_t*>(qualifier);
            acl_free(qualifier);
        }
        acl_permset_t permset = nullptr;
        if (acl_get_permset(entry, &permset) != 0) {
            return Fail(failure, "acl_get_permset()", -1, location);
        }
        // acl_get_perm returns 1 when a permission is set; 0 and an error of -1 both leave the bit
        // clear.
        item.perms =
            static_cast<uint8_t>((acl_get_perm(permset, ACL_READ) == 1 ? kPermRead : 0) |
                                 (acl_get_perm(permset, ACL_WRITE) == 1 ? kPermWrite : 0) |
                                 (acl_get_perm(permset, ACL_EXECUTE) == 1 ? kPermExecute : 0));
        out.push_back(item);
    }
}

bool BuildAcl(const std::vector<PosixEntry>& entries, AclHandle& acl, CallFailure& failure,
              int buildLocation, int checkLocation) {
    // The entry count is only an initial size; the ACL grows as entries are created.
    acl.Get() = acl_init(static_cast<int>(entries.size()));
    if (acl.Get() == nullptr) {
        return Fail(failure, "acl_init()", 0, buildLocation);
    }
    for (const PosixEntry& item : entries) {
        acl_entry_t entry = nullptr;
        // acl_create_entry may move the ACL, so it gets the address of the held pointer and the
        // handle follows the move.
        if (acl_create_entry(&acl.Get(), &entry) != 0) {
            return Fail(failure, "acl_create_entry()", -1, buildLocation);
        }
        if (acl_set_tag_type(entry, TagToLibacl(item.tag)) != 0) {
            return Fail(failure, "acl_set_tag_type()", -1, buildLocation);
        }
        if (item.tag == PosixTag::kUser || item.tag == PosixTag::kGroup) {
            const id_t id = item.id;
            if (acl_set_qualifier(entry, &id) != 0) {
                return Fail(failure, "acl_set_qualifier()", -1, buildLocation);
            }
        }
        acl_permset_t permset = nullptr;
        // Clears the fresh entry's permissions so that only the bits in `item.perms` end up set.
        if (acl_get_permset(entry, &permset) != 0 || acl_clear_perms(permset) != 0) {
            return Fail(failure, "acl_get_permset()", -1, buildLocation);
        }
        if (((item.perms & kPermRead) != 0 && acl_add_perm(permset, ACL_READ) != 0) ||
            ((item.perms & kPermWrite) != 0 && acl_add_perm(permset, ACL_WRITE) != 0) ||
            ((item.perms & kPermExecute) != 0 && acl_add_perm(permset, ACL_EXECUTE) != 0)) {
            return Fail(failure, "acl_add_perm()", -1, buildLocation);
        }
        if (acl_set_permset(entry, permset) != 0) {
            return Fail(failure, "acl_set_permset()", -1, buildLocation);
        }
    }
    // acl_valid rejects a malformed list, for example one lacking an owner, owning-group or other
    // entry, or lacking a mask when named entries exist. This failure is filed under its own step.
    if (acl_valid(acl.Get()) != 0) {
        return Fail(failure, "acl_valid()", -1, checkLocation);
    }
    return true;
}

}  // namespace

bool ReadPosixAcl(const char* path, bool withDefault, PosixAcl& acl, CallFailure& failure) {
    AclHandle access(acl_get_file(path, ACL_TYPE_ACCESS));
    if (access.Get() == nullptr) {
        return Fail(failure, "acl_get_file()", 0, kLocationReadAccessAcl);
    }
    if (!ReadEntries(access.Get(), acl.access, failure, kLocationReadAccessEntry)) {
        return false;
    }
    // Defaults are cleared even when not read, so a caller that reads a file sees an empty default
    // list.
    acl.defaults.clear();
    if (!withDefault) {
        return true;
    }
    // A folder without a default ACL yields an ACL with no entries rather than a null result.
    AclHandle defaults(acl_get_file(path, ACL_TYPE_DEFAULT));
    if (defaults.Get() == nullptr) {
        return Fail(failure, "acl_get_file()", 0, kLocationReadDefaultAcl);
    }
    return ReadEntries(defaults.Get(), acl.defaults, failure, kLocationReadDefaultEntry);
}

bool WritePosixAcl(const char* path, bool withDefault, const PosixAcl& acl, CallFailure& failure) {
    AclHandle access(nullptr);
    // Both lists are built and validated before anything is written, so a build failure leaves the
    // object unchanged.
    if (!BuildAcl(acl.access, access, failure, kLocationBuildAccessAcl, kLocationCheckAccessAcl)) {
        return false;
    }
    AclHandle defaults(nullptr);
    if (withDefault && !acl.defaults.empty() &&
        !BuildAcl(acl.defaults, defaults, failure, kLocationBuildDefaultAcl,
                  kLocationCheckDefaultAcl)) {
        return false;
    }
    // The access ACL is written first; if the default write then fails, the new access ACL stays
    // in place.
    if (const int done = acl_set_file(path, ACL_TYPE_ACCESS, access.Get()); done != 0) {
        return Fail(failure, "acl_set_file()", done, kLocationWriteAccessAcl);
    }
    if (!withDefault) {
        return true;
    }
    // An empty default list removes the folder's default ACL instead of setting an empty one.
    if (acl.defaults.empty()) {
        if (const int done = acl_delete_def_file(path); done != 0) {
            return Fail(failure, "acl_delete_def_file()", done, kLocationWriteDefaultAcl);
        }
        return true;
    }
    if (const int done = acl_set_file(path, ACL_TYPE_DEFAULT, defaults.Get()); done != 0) {
        return Fail(failure, "acl_set_file()", done, kLocationWriteDefaultAcl);
    }
    return true;
}

// Reports true only when reading fails with ENOTSUP or EOPNOTSUPP; any other failure, such as a
// missing path, reports false.
bool AclsUnsupported(const char* path) {
    acl_t acl = acl_get_file(path, ACL_TYPE_ACCESS);
    if (acl != nullptr) {
        acl_free(acl);
        return false;
    }
    return errno == ENOTSUP || errno == EOPNOTSUPP;
}

}  // namespace aclmend
