// PathRoot.h - the root part of a path and the n-th occurrence of a character (the library's
// `ygetdirn` and `ysch`).
#pragma once

#include <cstddef>

namespace aclmend {

// "\\server\share\" (the root ends after the second backslash that follows the leading two),
// "X:\", or "/" for an absolute POSIX path; copied into `root` when it is not null. Returns the
// root's length, 0 when there is none (also for "\\server" without a share separator).
int FindPathRoot(const char* path, char* root, size_t rootSize);

// Index of the `occurrence`-th (from 1) `character` in `text`, or -1.
int FindOccurrence(const char* text, int character, int occurrence);

}  // namespace aclmend
