// WideText.cpp - UTF-16 texts as the wide strings of the Win32 functions, and their errors.
#include "core/platform/win32/WideText.h"

#include <windows.h>

namespace qvrnx::platform::win32 {

// Wide and FromWide copy unit by unit. Each value survives only because both types are 16 bits.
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

namespace {

constexpr size_t kLongestName = 255;

bool HasOverlongPart(std::u16string_view path) {
    size_t partLength = 0;
    for (const char16_t c : path) {
        // Both separators reset the count, so in "C:\dir/name" the parts "dir" and "name" are
        // measured separately.
        partLength = (c == u'\\' || c == u'/') ? 0 : partLength + 1;
        if (partLength > kLongestName) {
            return true;
        }
    }
    return false;
}

}  // namespace

int PathError(std::u16string_view path) {
    // The code is read first, before the path is scanned.
    const int error = LastError();
    // A part of 300 characters reports ERROR_FILENAME_EXCED_RANGE even if the system answered file
    // not found.
    return HasOverlongPart(path) ? ERROR_FILENAME_EXCED_RANGE : error;
}

}  // namespace qvrnx::platform::win32
