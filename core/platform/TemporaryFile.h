// TemporaryFile.h - uniquely named work files.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx::platform {

// Creates a new, empty file named `prefix` + a unique part in `folder` (the file exists on
// return). 0 and the path in `path`, or the error number. On Windows the system's temporary
// file service makes it: the first three characters of the prefix, a hexadecimal number and
// ".tmp".
int CreateUniqueFile(std::u16string_view folder, std::u16string_view prefix, std::u16string& path);

}  // namespace qvrnx::platform
