// RemoveTree.cpp - Windows: the tree is walked with FindFirstFileW on extended-length paths
// ("\\?\C:\..."), which reach below 260 characters where the C library's functions do not.
#include "tests/support/RemoveTree.h"

#include <windows.h>

#include <filesystem>

namespace qvrnx::testsupport {
namespace {

bool IsDotEntry(const wchar_t* name) {
    // FindFirstFileW lists . and ..; recursing into them would climb back up or loop.
    return std::wstring_view(name) == L"." || std::wstring_view(name) == L"..";
}

void RemoveFolder(const std::wstring& folder) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            if (IsDotEntry(found.cFileName)) {
                continue;
            }
            const std::wstring path = folder + L"\\" + found.cFileName;
            // The read-only attribute is cleared so DeleteFileW and RemoveDirectoryW can succeed;
            // the failure of any of these calls is ignored.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
                RemoveFolder(path);
            } else {
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // The folder is removed after its contents, so this fails silently if anything inside is left.
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

void RemoveTree(const std::string& folder) {
    std::error_code failed;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, failed);
    if (!failed) {
        RemoveFolder(L"\\\\?\\" + absolute.lexically_normal().make_preferred().wstring());
    }
}

}  // namespace qvrnx::testsupport
