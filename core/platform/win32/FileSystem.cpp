// FileSystem.cpp - Windows questions about folders and files by name, wildcard search with
// FindFirstFileW and the well-known folders (temporary, documents, program).
#include "core/platform/FileSystem.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "core/platform/PathRules.h"
#include "core/platform/win32/TemporaryFileRegistry.h"
#include "core/platform/win32/WideText.h"

namespace qvrnx::platform {
namespace {

using win32::FromWide;
using win32::LastError;
using win32::Wide;

// Passed as the folder id to the SHGetFolderPathW that DocumentsFolder looks up at run time. The
// pointer type below matches that export, so the call goes through a typed pointer.
constexpr int kDocumentsFolderId = 5;  // CSIDL_PERSONAL
using GetFolderPathFunction = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPWSTR);

// An empty path gets INVALID_FILE_ATTRIBUTES without asking Windows, so PathExists, IsFolder and
// IsRegularFile all answer false for "".
DWORD AttributesOf(std::u16string_view path) {
    if (path.empty()) {
        return INVALID_FILE_ATTRIBUTES;
    }
    return GetFileAttributesW(Wide(path).c_str());
}

// Outside a drive root FindFirstFileW also reports the folder itself and its parent. They are
// dropped so that only real children are listed.
bool IsDotEntry(const wchar_t* name) {
    return std::wstring_view(name) == L"." || std::wstring_view(name) == L"..";
}

// The order NTFS lists a folder in: by name, without regard to case.
bool ComesBefore(const std::u16string& a, const std::u16string& b) {
    // With TRUE the comparison ignores case, code unit by code unit, with no locale rules. The
    // result is CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN.
    const int order = CompareStringOrdinal(
        reinterpret_cast<const wchar_t*>(a.data()), static_cast<int>(a.size()),
        reinterpret_cast<const wchar_t*>(b.data()), static_cast<int>(b.size()), TRUE);
    // Names equal without regard to case fall back to the exact comparison. "A.txt" and "a.txt"
    // then still come out in one fixed order for std::sort.
    if (order != CSTR_EQUAL) {
        return order == CSTR_LESS_THAN;
    }
    return a < b;
}

// The names FindFirstFileW gives for `pattern` other than "." and "..", those `keep` accepts.
template <typename Keep>
int SearchNames(std::u16string_view pattern, std::vector<std::u16string>& names, Keep keep) {
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(Wide(pattern).c_str(), &found);
    // When nothing matches, the first call already fails, usually with ERROR_FILE_NOT_FOUND. That
    // error is returned and `names` is left untouched.
    if (search == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    // The loop is a do-while because FindFirstFileW has already filled `found` with the first
    // match.
    do {
        if (!IsDotEntry(found.cFileName) && keep(found)) {
            names.push_back(FromWide(found.cFileName));
        }
    } while (FindNextFileW(search, &found));
    // The error is read before FindClose can overwrite it. ERROR_NO_MORE_FILES marks a normal end
    // of the listing and becomes 0.
    const int error = LastError();
    FindClose(search);
    // The whole vector is sorted, together with anything it held on entry. Both callers pass it
    // empty.
    std::sort(names.begin(), names.end(), ComesBefore);
    return error == ERROR_NO_MORE_FILES ? 0 : error;
}

// An entry counts as hidden if it has the hidden attribute or starts with a dot, so ".git" is left
// out of ListFolder.
bool IsHiddenEntry(const WIN32_FIND_DATAW& found) {
    return (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0 || found.cFileName[0] == L'.';
}

// Trailing separators go until the path is a drive root. "C:\Temp\\" becomes "C:\Temp", while
// "C:\" and a lone "\" stay as they are.
std::u16string WithoutTrailingSeparator(std::u16string path) {
    while (path.size() > 1 && (path.back() == u'\\' || path.back() == u'/') && !IsDriveRoot(path)) {
        path.pop_back();
    }
    return path;
}

// The long form of a path ("C:\Users\ANALYS~1" -> "C:\Users\analyst"); the path itself when
// it has none (it does not exist).
std::u16string LongForm(const std::u16string& path) {
    const std::wstring wide = Wide(path);
    // The first call returns the size needed, terminator included. The second call returns the
    // length without it. A length that is not below `size` means the path changed between the
    // calls, and the input is returned unchanged.
    const DWORD size = GetLongPathNameW(wide.c_str(), nullptr, 0);
    if (size == 0) {
        return path;
    }
    std::wstring buffer(size, L'\0');
    const DWORD length = GetLongPathNameW(wide.c_str(), buffer.data(), size);
    if (length == 0 || length >= size) {
        return path;
    }
    buffer.resize(length);
    return FromWide(buffer);
}

std::u16string SystemTemporaryPath() {
    wchar_t buffer[MAX_PATH + 1] = {};
    // The length excludes the terminator. 0 means failure and gives an empty string.
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    return length == 0 ? std::u16string() : FromWide(std::wstring_view(buffer, length));
}

}  // namespace

bool PathExists(std::u16string_view path) {
    return AttributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

bool IsFolder(std::u16string_view path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Folders and devices are excluded, so a path such as a console device is not taken as a file.
bool IsRegularFile(std::u16string_view path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// The registry entry is dropped even when DeleteFileW fails. A file that could not be deleted is
// then no longer removed on interrupt.
int RemoveFile(std::u16string_view path) {
    const int error = DeleteFileW(Wide(path).c_str()) ? 0 : LastError();
    win32::ForgetTemporaryFile(path);
    return error;
}

// Works recursively: "C:\a\b" first makes "C:\a", which stops at the drive root "C:\" and creates
// itself. Only then is "b" created.
int CreateFolderChain(std::u16string_view path) {
    if (path.empty()) {
        return ERROR_PATH_NOT_FOUND;
    }
    const std::u16string folder = Canonicalize(path);
    if (IsFolder(folder)) {
        return 0;
    }
    std::u16string parent = SplitPath(folder).folder;
    // A single relative name has an empty parent. A drive root cannot be created. Both skip the
    // recursion.
    if (!parent.empty() && !IsDriveRoot(parent)) {
        // SplitPath keeps the trailing separator on the folder, so it is removed before the parent
        // is tested and created.
        parent.pop_back();
        // A file standing where a folder is needed gives ERROR_DIRECTORY instead of a failed
        // creation further down.
        if (PathExists(parent) && !IsFolder(parent)) {
            return ERROR_DIRECTORY;
        }
        if (int error = CreateFolderChain(parent)) {
            return error;
        }
    }
    if (CreateDirectoryW(Wide(folder).c_str(), nullptr)) {
        return 0;
    }
    const int error = win32::PathError(folder);
    // If the folder appeared between the check and CreateDirectoryW, for example made by another
    // process, that counts as success.
    return (error == ERROR_ALREADY_EXISTS && IsFolder(folder)) ? 0 : error;
}

// MOVEFILE_WRITE_THROUGH returns only once the move has been flushed. The temporary name is
// forgotten only on success, because only then does it no longer exist.
int RenameReplacing(std::u16string_view from, std::u16string_view to) {
    if (!MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return LastError();
    }
    win32::ForgetTemporaryFile(from);
    return 0;
}

// Wildcards (* and ?) stand in the last part of the pattern only. The names are sorted as NTFS
// lists them, so that every file system gives the same first match.
std::vector<std::u16string> FindMatchingFiles(std::u16string_view pattern) {
    std::vector<std::u16string> names;
    if (pattern.empty()) {
        return names;
    }
    // The search error is ignored: a missing folder or a pattern with no match gives an empty
    // list.
    SearchNames(pattern, names, [](const WIN32_FIND_DATAW&) { return true; });
    // cFileName is a bare name, so the pattern's folder, separator included, is put back:
    // "logs\*.txt" gives "logs\a.txt".
    const std::u16string folder = SplitPath(pattern).folder;
    for (std::u16string& name : names) {
        name = folder + name;
    }
    return names;
}

int ListFolder(std::u16string_view folder, std::vector<std::u16string>& entries) {
    entries.clear();
    if (!IsFolder(folder)) {
        // A path that exists but is a file gives ERROR_DIRECTORY. A missing path gives
        // ERROR_PATH_NOT_FOUND.
        return PathExists(folder) ? ERROR_DIRECTORY : ERROR_PATH_NOT_FOUND;
    }
    std::vector<std::u16string> names;
    const int error = SearchNames(JoinPath(folder, u"*"), names, [](const WIN32_FIND_DATAW& found) {
        return !IsHiddenEntry(found);
    });
    // The root of a drive has no "." entry: an empty root finds nothing at all.
    if (error != 0 && error != ERROR_FILE_NOT_FOUND) {
        return error;
    }
    // The entries are full paths, in the sorted order SearchNames left them in.
    for (const std::u16string& name : names) {
        entries.push_back(JoinPath(folder, name));
    }
    return 0;
}

std::optional<FileIdentity> IdentityOf(std::u16string_view path) {
    if (path.empty()) {
        return std::nullopt;
    }
    // Access 0 opens only for attributes. FILE_FLAG_BACKUP_SEMANTICS lets folders be opened too.
    // Full sharing keeps the probe from blocking other handles.
    HANDLE file =
        CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file, &info);
    CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    // The volume serial number together with the 64-bit index names one file, whatever path
    // reached it, so two spellings of one file compare equal.
    const uint64_t index = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return FileIdentity{info.dwVolumeSerialNumber, index};
}

// TEMP in its long form; the system's temporary path when TEMP is not set.
std::u16string TemporaryFolder() {
    std::u16string folder = EnvironmentValue("TEMP");
    if (folder.empty()) {
        folder = SystemTemporaryPath();
    }
    // A TEMP in short form, ending with "\", comes back long and without the trailing separator.
    return WithoutTrailingSeparator(LongForm(folder));
}

// The personal folder from SHGetFolderPathW of shfolder.dll, looked up by name.
std::u16string DocumentsFolder() {
    // While LoadLibraryW runs, a missing DLL fails with nullptr instead of showing a system error
    // box. The previous mode is restored right after.
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE library = LoadLibraryW(L"shfolder.dll");
    SetErrorMode(oldMode);
    if (library == nullptr) {
        return {};
    }
    auto getFolderPath = reinterpret_cast<GetFolderPathFunction>(
        reinterpret_cast<void*>(GetProcAddress(library, "SHGetFolderPathW")));
    wchar_t buffer[MAX_PATH] = {};
    // The result is empty when the export is missing or the call fails. The buffer is local, so
    // FreeLibrary does not affect it.
    const bool found = getFolderPath != nullptr &&
                       SUCCEEDED(getFolderPath(nullptr, kDocumentsFolderId, nullptr, 0, buffer));
    FreeLibrary(library);
    return found ? FromWide(buffer) : std::u16string();
}

std::u16string ProgramFolder() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        // When the name does not fit, GetModuleFileNameW returns the full buffer size. The buffer
        // then doubles (260, 520, ...) until the length falls below it.
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    const std::u16string program = FromWide(buffer);
    const size_t separator = program.find_last_of(u"\\/");
    // Gives the folder without its trailing separator: "C:\Tools\app.exe" gives "C:\Tools".
    return separator == std::u16string::npos ? std::u16string() : program.substr(0, separator);
}

std::u16string EnvironmentValue(const char* name) {
    // Each char is widened by value, so only ASCII names carry over as written.
    const std::wstring wideName(name, name + std::char_traits<char>::length(name));
    const DWORD size = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0);
    if (size == 0) {
        return {};
    }
    std::wstring buffer(size, L'\0');
    const DWORD length = GetEnvironmentVariableW(wideName.c_str(), buffer.data(), size);
    // A value that grew between the two calls gives a length not below `size`, and the result is
    // empty.
    if (length == 0 || length >= size) {
        return {};
    }
    buffer.resize(length);
    return FromWide(buffer);
}

}  // namespace qvrnx::platform
