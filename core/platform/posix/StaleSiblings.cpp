// StaleSiblings.cpp - removes the hidden siblings that interrupted runs left beside a target.
#include "core/platform/posix/StaleSiblings.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <vector>

#include "core/platform/posix/UniqueFile.h"

namespace qvrnx::platform::posix {
namespace {

// File times come from the kernel's coarse clock, which may lag the precise one by a tick; the
// start is read from the same clock, so that a file changed after it never looks older.
timespec CoarseNow() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return now;
}

// Taken when the program is loaded: files changed before it belong to earlier runs.
const timespec kProcessStart = CoarseNow();

bool IsBefore(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

bool IsSiblingName(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + kUniquePartLength &&
           name.compare(0, prefix.size(), prefix) == 0;
}

// True when no process holds a lock on the file: a writer keeps its sibling locked.
bool IsUnlocked(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type == F_UNLCK;
}

void RemoveIfStale(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && IsBefore(info.st_mtim, kProcessStart) &&
        IsUnlocked(fd)) {
        unlink(path.c_str());
    }
    close(fd);
}

}  // namespace

void RemoveStaleSiblings(const std::string& folder, const std::string& prefix) {
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr) {
        return;
    }
    std::vector<std::string> stale;
    while (const dirent* entry = readdir(listing)) {
        if (IsSiblingName(entry->d_name, prefix)) {
            stale.push_back(folder + "/" + entry->d_name);
        }
    }
    closedir(listing);
    for (const std::string& path : stale) {
        RemoveIfStale(path);
    }
}

}  // namespace qvrnx::platform::posix
