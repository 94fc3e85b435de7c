// WideText.h - UTF-16 texts as the wide strings of the Win32 functions, and their errors.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx::platform::win32 {

// The same UTF-16 units as a wide string (wchar_t is 16 bits on Windows).
std::wstring Wide(std::u16string_view text);
std::u16string FromWide(std::wstring_view text);

// GetLastError() as the error number the platform layer returns.
int LastError();

// The error of a failed open or creation of `path`: LastError(), except that a path with a part
// longer than the 255 characters a file name may have fails with ERROR_FILENAME_EXCED_RANGE,
// whatever the file system answered (some answer "file not found").
int PathError(std::u16string_view path);

}  // namespace qvrnx::platform::win32
