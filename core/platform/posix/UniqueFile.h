// UniqueFile.h - creates a file under a new, unused name (prefix + random part) in a folder.
#pragma once

#include <sys/types.h>

#include <string>

namespace qvrnx::platform::posix {

// Creates "<folder>/<prefix>XXXXXX" with O_EXCL, trying new random parts while the name is
// taken. Returns the open descriptor (read-write) and the path in `path`, or -errno.
int CreateUniqueFile(const std::string& folder, const std::string& prefix, mode_t mode,
                     std::string& path);

}  // namespace qvrnx::platform::posix
