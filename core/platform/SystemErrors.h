// SystemErrors.h - the operating system's error numbers that the core names, and the file
// failure cause that an error number stands for.
//
// Error numbers are errno values on POSIX and Win32 error codes (GetLastError) on Windows.
#pragma once

#include "core/base/CoreErrors.h"

namespace qvrnx::platform {

// The error number of a request for memory that could not be met.
int OutOfMemoryError();

// The error number of bytes that are not valid in their character set.
int InvalidCharacterError();

// The cause of a file failure (numbered as the cause texts 11000 + cause use) that describes
// an error number of this system.
FileCause FileCauseOf(int error);

}  // namespace qvrnx::platform
