// TemporaryFile.cpp - POSIX work files: new, empty, readable and writable by the user only.
#include "core/platform/TemporaryFile.h"

#include <unistd.h>

#include "core/base/Unicode.h"
#include "core/platform/posix/UniqueFile.h"

namespace qvrnx::platform {

int CreateUniqueFile(std::u16string_view folder, std::u16string_view prefix, std::u16string& path) {
    std::string created;
    int fd = posix::CreateUniqueFile(Utf16ToUtf8(folder), Utf16ToUtf8(prefix), 0600, created);
    if (fd < 0)
        return -fd;
    close(fd);
    path = Utf8ToUtf16(created);
    return 0;
}

}  // namespace qvrnx::platform
