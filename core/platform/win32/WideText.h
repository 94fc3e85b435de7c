// WideText.h - UTF-16 texts as the wide strings of the Win32 functions, and their last error.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx::platform::win32 {

// The same UTF-16 units as a wide string (wchar_t is 16 bits on Windows).
std::wstring Wide(std::u16string_view text);
std::u16string FromWide(std::wstring_view text);

// GetLastError() as the error number the platform layer returns.
int LastError();

}  // namespace qvrnx::platform::win32
