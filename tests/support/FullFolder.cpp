// FullFolder.cpp - a small tmpfs filled to the last block, and permission changes for tests.
#include "tests/support/FullFolder.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace qvrnx::testsupport {

SmallFileSystem::SmallFileSystem(const std::string& folder, long long sizeBytes) : folder_(folder) {
    const std::string options = "size=" + std::to_string(sizeBytes);
    // Without root the mount fails; mounted_ stays false, and the destructor then leaves the
    // folder alone.
    mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    if (mounted_) {
        // Mode 0777 lets a child running as kUnprivilegedUser create files on the new file system.
        chmod(folder.c_str(), 0777);
    }
}

SmallFileSystem::~SmallFileSystem() {
    if (mounted_) {
        // MNT_DETACH unmounts lazily, so it still succeeds while a file on the tmpfs is open.
        umount2(folder_.c_str(), MNT_DETACH);
    }
}

void SmallFileSystem::FillUp() const {
    const std::string filler = folder_ + "/filler";
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // If the filler cannot be created, nothing is filled.
    if (fd < 0) {
        return;
    }
    const std::vector<char> block(4096, 'F');
    // Full 4096-byte blocks go first, until a write fails or writes nothing; single bytes then
    // take up the remainder smaller than a block.
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial block, byte by byte.
    while (write(fd, block.data(), 1) > 0) {
    }
    close(fd);
}

void OpenToEverybody(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) {
        chmod(path.c_str(), S_ISDIR(info.st_mode) ? 0777 : 0666);
    }
}

void MakeReadOnly(const std::string& folder) {
    chmod(folder.c_str(), 0555);
}

}  // namespace qvrnx::testsupport
