// PosixMapping.h - the access-list model (AclModel.h) to and from POSIX ACLs, as pure functions.
//
// PLATFORM.md, "Permission tool":
// - Administrators is a named-group entry; Everyone is the "other" entry; the owning user and
//   group (user::, group::) and named users and groups are the other principals.
// - An entry without the inherit-only flag applies to the object (access ACL); on folders and
//   keys an entry with object- or container-inherit becomes part of the default ACL, so that new
//   files and folders inherit it. Where several entries of one principal land in one ACL their
//   rights add up.
// - Rights: read = FILE_READ_DATA / KEY_QUERY_VALUE; write = FILE_WRITE_DATA, FILE_APPEND_DATA /
//   KEY_SET_VALUE, KEY_CREATE_SUB_KEY; execute = FILE_EXECUTE / KEY_ENUMERATE_SUB_KEYS; the
//   generic rights count as what they stand for. So FULL / READ / CRYP give rwx / r-x / rwx on a
//   folder or key and rwx / r-x / rwx on a file, where the entries of the administrators group and
//   of Everyone keep execute only when the file's owner has execute.
// - The mask is the union of the group-class entries, so that every kept entry keeps its rights.
// - A default ACL without owner or owning-group entries takes theirs from the access ACL.
#pragma once

#include <cstdint>

#include "permission/engine/AclModel.h"
#include "permission/engine/PosixAcl.h"

namespace aclmend {

// The inherit flags given to the entries of a folder's default ACL in the model.
inline constexpr uint8_t kDefaultAclFlags = kObjectInherit | kContainerInherit | kInheritOnly;

uint8_t MaskToPerms(ObjectKind kind, uint32_t mask);
uint32_t PermsToMask(ObjectKind kind, uint8_t perms);

// The model of an object's ACLs: access entries (flags 0) in their order, then, for folders and
// keys, the default entries (kDefaultAclFlags). Mask entries are left out.
AccessList FromPosix(ObjectKind kind, const PosixAcl& acl);

// The POSIX ACLs for the model `list`; entries come out in the canonical order (owner, named
// users, owning group, named groups, mask, other), named ones sorted by id as the system keeps
// them (which is also the order in which FromPosix found them).
PosixAcl ToPosix(ObjectKind kind, const AccessList& list, const Principal& administrators,
                 bool ownerHasExecute);

}  // namespace aclmend
