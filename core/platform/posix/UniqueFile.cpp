// UniqueFile.cpp - new files under unused random names, the way mkstemp makes them but with a
// chosen permission mode.
#include "core/platform/posix/UniqueFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <string_view>

#include "core/platform/posix/TemporaryFileRegistry.h"

namespace qvrnx::platform::posix {
namespace {

constexpr int kAttempts = 100;
constexpr std::string_view kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A seed that differs between processes and between calls; names only need to be unlikely to
// collide, as O_EXCL catches the rest. (A std::random_device per call costs more than the
// file it names.)
uint64_t NameSeed() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<uint64_t>(now.tv_nsec) ^ (static_cast<uint64_t>(now.tv_sec) << 30) ^
           (static_cast<uint64_t>(getpid()) << 40) ^ reinterpret_cast<uintptr_t>(&now);
}

// SplitMix64.
uint64_t NextRandom(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::string RandomPart(uint64_t& state) {
    uint64_t bits = NextRandom(state);
    std::string part;
    for (size_t i = 0; i < kUniquePartLength; ++i) {
        part.push_back(kNameCharacters[bits % kNameCharacters.size()]);
        bits /= kNameCharacters.size();
    }
    return part;
}

std::string FolderPrefix(const std::string& folder) {
    if (folder.empty())
        return {};
    return folder.back() == '/' ? folder : folder + '/';
}

}  // namespace

int CreateUniqueFile(const std::string& folder, const std::string& prefix, mode_t mode,
                     std::string& path) {
    uint64_t state = NameSeed();
    const std::string start = FolderPrefix(folder) + prefix;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string candidate = start + RandomPart(state);
        int fd = open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            RememberTemporaryFile(candidate);
            path = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -errno;
    }
    return -EEXIST;
}

}  // namespace qvrnx::platform::posix
