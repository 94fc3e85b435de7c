// SystemErrorText.h - the operating system's description of an error number.
#pragma once

#include <string>

namespace qvrnx::platform {

// The description in the user's language where the system has one (POSIX strerror, Windows
// FormatMessageW).
std::u16string SystemErrorText(int error);

}  // namespace qvrnx::platform
