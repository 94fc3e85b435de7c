// StaleSiblings.cpp - removes the siblings that interrupted runs left beside a target.
#include "core/platform/win32/StaleSiblings.h"

#include <windows.h>

#include <string>
#include <vector>

#include "core/base/AsciiCase.h"
#include "core/platform/PathRules.h"
#include "core/platform/win32/UniqueFile.h"
#include "core/platform/win32/WideText.h"

namespace qvrnx::platform::win32 {
namespace {

FILETIME ProcessStart() {
    FILETIME creation{};
    FILETIME exit{};
    FILETIME kernel{};
    FILETIME user{};
    // Only the creation time is used; it is the cutoff that sibling write times are compared
    // against.
    GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user);
    return creation;
}

bool IsSiblingName(std::u16string_view name, std::u16string_view prefix) {
    // The name must be exactly the prefix plus kUniquePartLength characters, with the prefix
    // compared ignoring case. For prefix "out", "OUTA1B2C3" matches but "outA1B2C3.bak" does not.
    // The tail's characters themselves are not checked.
    return name.size() == prefix.size() + kUniquePartLength &&
           EqualsIgnoringCase(name.substr(0, prefix.size()), prefix);
}

}  // namespace

void RemoveStaleSiblings(std::u16string_view folder, std::u16string_view prefix) {
    const FILETIME start = ProcessStart();
    // The wildcard also matches longer names and folders, so each result is filtered in the loop.
    const std::u16string pattern = JoinPath(folder, std::u16string(prefix) + u"*");
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(Wide(pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    // Paths are collected first and deleted only after FindClose, so no file is removed while the
    // search is open.
    std::vector<std::u16string> stale;
    do {
        const std::u16string name = FromWide(found.cFileName);
        const bool regular = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
        if (regular && IsSiblingName(name, prefix) &&
            CompareFileTime(&found.ftLastWriteTime, &start) < 0) {
            stale.push_back(JoinPath(folder, name));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    for (const std::u16string& path : stale) {
        // The result is ignored; a file still held open just stays.
        DeleteFileW(Wide(path).c_str());
    }
}

}  // namespace qvrnx::platform::win32
