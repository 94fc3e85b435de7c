// UniqueFile.h - creates a file under a new, unused name (prefix + random part) in a folder.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace qvrnx::platform::win32 {

// Length of the unique part of every name made here.
inline constexpr size_t kUniquePartLength = 6;

// Creates "<folder>\<prefix>XXXXXX" (CREATE_NEW), trying new random parts while the name is
// taken, for reading and writing with nobody else let in. Returns the handle and the path in
// `path`, or INVALID_HANDLE_VALUE with the error in `error`. The file is remembered as
// temporary (removed on an interrupt) until it is removed or renamed through the platform
// layer.
HANDLE CreateUniqueFile(std::u16string_view folder, std::u16string_view prefix,
                        std::u16string& path, int& error);

}  // namespace qvrnx::platform::win32
