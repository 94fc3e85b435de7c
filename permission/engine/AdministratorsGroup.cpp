// AdministratorsGroup.cpp - the administrators group, from the group database.
#include "permission/engine/AdministratorsGroup.h"

#include <grp.h>

#include <cerrno>
#include <vector>

namespace aclmend {
namespace {

bool LookUpGroup(const char* name, uint32_t& id) {
    // getgrnam_r reports ERANGE when the buffer is too small. The buffer then doubles from 4096
    // bytes: 8192, and so on up to 1048576. Once it reaches 1 MiB, a further ERANGE counts as not
    // found.
    std::vector<char> buffer(4096);
    for (;;) {
        group entry{};
        group* found = nullptr;
        const int error = getgrnam_r(name, &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (1u << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        // Both cases count as an absent group: a missing group (no error, null result) and any
        // other error.
        if (error != 0 || found == nullptr) {
            return false;
        }
        id = found->gr_gid;
        return true;
    }
}

uint32_t FindAdministratorsGroupId() {
    for (const char* name : {"sudo", "wheel", "admin"}) {
        uint32_t id = 0;
        if (LookUpGroup(name, id)) {
            return id;
        }
    }
    // None of the three names exists, so group 0 is used.
    return 0;
}

}  // namespace

uint32_t AdministratorsGroupId() {
    // The function-local static runs the lookup once per process, with thread-safe initialization;
    // later changes to the group database are not seen.
    static const uint32_t id = FindAdministratorsGroupId();
    return id;
}

}  // namespace aclmend
