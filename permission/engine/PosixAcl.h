// PosixAcl.h - a plain picture of an object's POSIX ACLs (access and default), free of libacl.
#pragma once

#include <cstdint>
#include <vector>

namespace aclmend {

enum class PosixTag : int { kUserObj, kUser, kGroupObj, kGroup, kMask, kOther };

// Permission bits of an entry.
inline constexpr uint8_t kPermRead = 4;
inline constexpr uint8_t kPermWrite = 2;
inline constexpr uint8_t kPermExecute = 1;

struct PosixEntry {
    PosixTag tag = PosixTag::kOther;
    uint32_t id = 0;  // only for kUser and kGroup
    uint8_t perms = 0;

    friend bool operator==(const PosixEntry&, const PosixEntry&) = default;
};

struct PosixAcl {
    std::vector<PosixEntry> access;
    // A folder's default ACL; empty when it has none (and always for files).
    std::vector<PosixEntry> defaults;

    friend bool operator==(const PosixAcl&, const PosixAcl&) = default;
};

}  // namespace aclmend
