// UniqueFile.h - creates a file under a new, unused name (prefix + random part) in a folder.
#pragma once

#include <sys/types.h>

#include <cstddef>

#include <string>

namespace qvrnx::platform::posix {

// Length of the unique part of every name made here.
inline constexpr size_t kUniquePartLength = 6;

// Creates "<folder>/<prefix>XXXXXX" with O_EXCL, trying new random parts while the name is
// taken. Returns the open descriptor (read-write) and the path in `path`, or -errno. The file
// is remembered as temporary (removed on an interrupt) until it is removed or renamed through
// the platform layer.
int CreateUniqueFile(const std::string& folder, const std::string& prefix, mode_t mode,
                     std::string& path);

}  // namespace qvrnx::platform::posix
