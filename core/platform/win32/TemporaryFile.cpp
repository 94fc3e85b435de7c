// TemporaryFile.cpp - Windows work files from GetTempFileNameW: "<prefix>XXXX.tmp" in the
// folder, made by the system (it takes the first three characters of the prefix).
#include "core/platform/TemporaryFile.h"

#include <windows.h>

#include "core/platform/win32/TemporaryFileRegistry.h"
#include "core/platform/win32/WideText.h"

namespace qvrnx::platform {

int CreateUniqueFile(std::u16string_view folder, std::u16string_view prefix, std::u16string& path) {
    wchar_t name[MAX_PATH] = {};
    const std::wstring folderText = win32::Wide(folder);
    const std::wstring prefixText = win32::Wide(prefix);
    if (GetTempFileNameW(folderText.c_str(), prefixText.c_str(), 0, name) == 0) {
        return win32::PathError(folder);
    }
    path = win32::FromWide(name);
    win32::RememberTemporaryFile(path);
    return 0;
}

}  // namespace qvrnx::platform
