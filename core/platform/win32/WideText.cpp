// WideText.cpp - UTF-16 texts as the wide strings of the Win32 functions, and their last error.
#include "core/platform/win32/WideText.h"

#include <windows.h>

namespace qvrnx::platform::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

std::u16string FromWide(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

int LastError() {
    return static_cast<int>(GetLastError());
}

}  // namespace qvrnx::platform::win32
