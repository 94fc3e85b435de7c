// PrivateFolder.cpp - mkdtemp for the folder, nftw to remove it again.
#include "core/platform/PrivateFolder.h"

#include <ftw.h>
#include <stdio.h>
#include <stdlib.h>

#include <cerrno>
#include <string>

#include "core/base/Unicode.h"
#include "core/platform/PathRules.h"

namespace qvrnx::platform {
namespace {

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) {
    // Returning 0 whatever remove does keeps nftw walking, so the other entries are still removed.
    remove(path);
    return 0;
}

}  // namespace

PrivateFolder::~PrivateFolder() {
    if (!path_.empty())
        nftw(Utf16ToUtf8(path_).c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

int PrivateFolder::Create(std::u16string_view parent, std::u16string_view prefix) {
    // mkdtemp replaces the six X characters with unique ones and creates the folder with
    // owner-only permissions.
    std::string pattern = Utf16ToUtf8(JoinPath(parent, prefix)) + "XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr)
        return errno;
    path_ = Utf8ToUtf16(pattern);
    return 0;
}

}  // namespace qvrnx::platform
