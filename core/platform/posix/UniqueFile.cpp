// UniqueFile.cpp - new files under unused random names, the way mkstemp makes them but with a
// chosen permission mode.
#include "core/platform/posix/UniqueFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <string_view>

namespace qvrnx::platform::posix {
namespace {

constexpr int kAttempts = 100;
constexpr int kRandomLength = 6;
constexpr std::string_view kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string RandomPart(std::mt19937& generator) {
    std::uniform_int_distribution<size_t> pick(0, kNameCharacters.size() - 1);
    std::string part;
    for (int i = 0; i < kRandomLength; ++i)
        part.push_back(kNameCharacters[pick(generator)]);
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
    std::random_device seed;
    std::mt19937 generator(seed());
    const std::string start = FolderPrefix(folder) + prefix;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string candidate = start + RandomPart(generator);
        int fd = open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0) {
            path = candidate;
            return fd;
        }
        if (errno != EEXIST)
            return -errno;
    }
    return -EEXIST;
}

}  // namespace qvrnx::platform::posix
