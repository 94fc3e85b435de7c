// AclModel.h - the access-list model and the rewrite, as a pure function.
//
// An access list is a list of allowed entries, each a principal with a Windows access mask and
// inherit flags. The rewrite drops every entry of the administrators group and of Everyone and
// adds them again with the rights of the Part's tables for keys, files and folders; all other
// entries stay, in their order, with their mask and flags. No system call happens here: the
// backends (PosixMapping.h + LibaclBackend.h) bring an object's list in and out of this model.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace aclmend {

// Rights level, from a word compared without regard to case.
enum class Rights : int { kFull = 1, kRead = 2, kCryp = 3 };

// Object kind after inspection.
enum class ObjectKind : int { kKey = 1, kFile = 2, kFolder = 3 };

// "FULL", "READ", "CRYP" in any case; anything else is not a rights word.
std::optional<Rights> ParseRights(std::string_view word);
// The upper-case word of a rights level.
const char* RightsWord(Rights rights);

// Who an entry is about. In the POSIX build: the owning user and group (user:: and group::), a
// named user or group (user:ID, group:ID) and Everyone (other::).
enum class PrincipalKind : int { kOwner, kOwningGroup, kUser, kGroup, kEveryone };

struct Principal {
    PrincipalKind kind = PrincipalKind::kEveryone;
    uint32_t id = 0;  // only for kUser and kGroup

    friend bool operator==(const Principal& a, const Principal& b) {
        return a.kind == b.kind && (a.id == b.id || (a.kind != PrincipalKind::kUser &&
                                                     a.kind != PrincipalKind::kGroup));
    }
};

inline Principal Everyone() {
    return Principal{PrincipalKind::kEveryone, 0};
}
inline Principal NamedGroup(uint32_t id) {
    return Principal{PrincipalKind::kGroup, id};
}
inline Principal NamedUser(uint32_t id) {
    return Principal{PrincipalKind::kUser, id};
}

// Inherit flags (Windows ACE flag values).
inline constexpr uint8_t kObjectInherit = 0x01;
inline constexpr uint8_t kContainerInherit = 0x02;
inline constexpr uint8_t kInheritOnly = 0x08;

// Access masks of the Part's tables.
namespace masks {
inline constexpr uint32_t kKeyAll = 0xF003F;   // KEY_ALL_ACCESS
inline constexpr uint32_t kKeyRead = 0x20019;  // KEY_READ
inline constexpr uint32_t kKeyCryp = 0x2001B;  // KEY_READ | KEY_SET_VALUE
inline constexpr uint32_t kFileAll = 0x1F01FF;
inline constexpr uint32_t kFileRead = 0x1200A9;
inline constexpr uint32_t kFileCryp = 0x1201AF;
inline constexpr uint32_t kFolderCryp = 0x1201BF;
inline constexpr uint32_t kGenericAll = 0x10000000;
inline constexpr uint32_t kGenericReadExecute = 0xA0000000;
}  // namespace masks

// One access-allowed entry.
struct AccessEntry {
    Principal principal;
    uint32_t mask = 0;
    uint8_t flags = 0;

    friend bool operator==(const AccessEntry&, const AccessEntry&) = default;
};

using AccessList = std::vector<AccessEntry>;

// The new list for an object of `kind` that gets `rights`:
// - key: Administrators 0xF003F; Everyone 0x20019 READ, 0x2001B CRYP, 0xF003F FULL; both
//   container-inherit; then the kept entries;
// - file: Administrators 0x1F01FF; the kept entries; then Everyone 0x1200A9 READ, 0x1201AF CRYP,
//   0x1F01FF FULL;
// - folder: Administrators 0x10000000 object-inherit + inherit-only and 0x1F01FF
//   container-inherit; Everyone object-inherit + inherit-only 0xA0000000 READ and CRYP,
//   0x10000000 FULL, and container-inherit 0x1200A9 READ, 0x1201BF CRYP, 0x1F01FF FULL; then the
//   kept entries.
// Kept are all entries of `old` about neither `administrators` nor Everyone.
AccessList RewriteAccessList(ObjectKind kind, Rights rights, const AccessList& old,
                             const Principal& administrators);

}  // namespace aclmend
