// PathRules.cpp - Windows path spelling: "\" separator ("/" read as one), drive letters and UNC
// roots, a lexical canonical form, and the names Windows refuses.
#include "core/platform/PathRules.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "core/base/AsciiCase.h"
#include "core/platform/win32/WideText.h"

namespace qvrnx::platform {

// Paths are written with "\" only. "/" is accepted when reading.
const char16_t kPathSeparator = u'\\';

namespace {

constexpr char16_t kOtherSeparator = u'/';

bool IsSeparator(char16_t c) {
    return c == kPathSeparator || c == kOtherSeparator;
}

// Only ASCII letters count as drive letters.
bool IsDriveLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool HasDrive(std::u16string_view path) {
    return path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == u':';
}

// Any mix of two separators opens a UNC path, so "//server" counts as well as "\\server".
bool IsUncPath(std::u16string_view path) {
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// End of the part after `start` up to the next separator.
size_t PartEnd(std::u16string_view path, size_t start) {
    size_t end = start;
    while (end < path.size() && !IsSeparator(path[end])) {
        ++end;
    }
    return end;
}

// What a path starts from, spelled with "\": "C:\" (a drive), "C:" (the current folder of a
// drive), "\\server\share\" (a UNC share), "\" (the root of the current drive) or nothing.
struct Root {
    std::u16string text;
    size_t length = 0;      // characters of the path that the root takes, separators included
    bool absolute = false;  // a drive with its root, or a UNC share
};

// "C:\x" gives "C:\" (length 3, absolute). "C:x" gives "C:" (length 2). "\x" gives "\" (length 1).
// None of the last two is absolute.
Root RootOf(std::u16string_view path) {
    Root root;
    if (HasDrive(path)) {
        root.text = path.substr(0, 2);
        root.length = 2;
        if (path.size() > 2 && IsSeparator(path[2])) {
            root.text.push_back(kPathSeparator);
            root.length = 3;
            root.absolute = true;
        }
        return root;
    }
    if (IsUncPath(path)) {
        // "\\srv\share\dir": the server ends at 5, the share runs from 6 to 11, and the root
        // "\\srv\share\" takes 12 characters.
        const size_t serverEnd = PartEnd(path, 2);
        const size_t shareStart = serverEnd < path.size() ? serverEnd + 1 : serverEnd;
        const size_t shareEnd = PartEnd(path, shareStart);
        root.text = u"\\\\";
        root.text.append(path.substr(2, serverEnd - 2));
        root.text.push_back(kPathSeparator);
        root.text.append(path.substr(shareStart, shareEnd - shareStart));
        root.text.push_back(kPathSeparator);
        root.length = shareEnd < path.size() ? shareEnd + 1 : shareEnd;
        // Without a server or a share, as in "\\srv", the root text is still built but the path is
        // not absolute.
        root.absolute = serverEnd > 2 && shareEnd > shareStart;
        return root;
    }
    if (!path.empty() && IsSeparator(path[0])) {
        root.text = u"\\";
        root.length = 1;
    }
    return root;
}

// Doubled and trailing separators add no empty parts: "a\\b/" gives {"a", "b"}. The views point
// into `path`, which must outlive them.
std::vector<std::u16string_view> SplitAtSeparators(std::u16string_view path) {
    std::vector<std::u16string_view> parts;
    size_t start = 0;
    while (start < path.size()) {
        const size_t end = PartEnd(path, start);
        if (end > start) {
            parts.push_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

// Drops "." and resolves ".." against the part before it. Below a root ".." stops at the root;
// on a relative path a leading ".." has nothing to remove and stays.
std::vector<std::u16string_view> ResolveDots(const std::vector<std::u16string_view>& parts,
                                             bool rooted) {
    // "..\a\..\b" gives {"..", "b"}. A rooted "\..\a" gives {"a"}.
    std::vector<std::u16string_view> kept;
    for (std::u16string_view part : parts) {
        if (part == u".") {
            continue;
        }
        if (part != u"..") {
            kept.push_back(part);
        } else if (!kept.empty() && kept.back() != u"..") {
            kept.pop_back();
        } else if (!rooted) {
            kept.push_back(part);
        }
    }
    return kept;
}

// "\" is absent here, so HasForbiddenNameCharacters accepts it, while "/" counts as forbidden.
bool IsForbiddenNameCharacter(char16_t c) {
    return c == u'/' || c == u':' || c == u'*' || c == u'?' || c == u'"' || c == u'<' ||
           c == u'>' || c == u'|';
}

// A single name also refuses control characters below 0x20 and both separators.
bool IsRefusedInName(char16_t c) {
    return c < 0x20 || c == kPathSeparator || IsForbiddenNameCharacter(c);
}

// CON, NUL, COM1 and their like name devices in every folder, with any extension.
bool IsDeviceName(std::u16string_view name) {
    // Only the part before the first dot counts, with trailing spaces removed. "nul .txt" and
    // "COM1.log" are devices.
    std::u16string_view base = name.substr(0, name.find(u'.'));
    while (!base.empty() && base.back() == u' ') {
        base.remove_suffix(1);
    }
    static constexpr std::array<std::u16string_view, 8> kDevices = {
        u"con", u"prn", u"aux", u"nul", u"conin$", u"conout$", u"clock$", u"config$"};
    for (std::u16string_view device : kDevices) {
        if (EqualsIgnoringCase(base, device)) {
            return true;
        }
    }
    const bool numbered = EqualsIgnoringCase(base.substr(0, 3), u"com") ||
                          EqualsIgnoringCase(base.substr(0, 3), u"lpt");
    // Only one digit from 1 to 9 makes a device: "com0" and "com10" do not.
    return numbered && base.size() == 4 && base[3] >= u'1' && base[3] <= u'9';
}

}  // namespace

bool IsAbsolutePath(std::u16string_view path) {
    return RootOf(path).absolute;
}

// Also true for a drive-relative "C:x", which IsAbsolutePath rejects.
bool NamesItsDrive(std::u16string_view path) {
    return HasDrive(path);
}

// A root followed by nothing but separators: "C:\", "C:", "\" and "\\srv\share\" are roots, "C:\a"
// is not.
bool IsDriveRoot(std::u16string_view path) {
    const Root root = RootOf(path);
    if (root.length == 0) {
        return false;
    }
    for (size_t i = root.length; i < path.size(); ++i) {
        if (!IsSeparator(path[i])) {
            return false;
        }
    }
    return true;
}

std::u16string CurrentFolder() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) {
        return {};
    }
    std::wstring buffer(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, buffer.data());
    if (length == 0 || length >= size) {
        return {};
    }
    buffer.resize(length);
    return win32::FromWide(buffer);
}

// GetFullPathNameW qualifies every kind of relative path: "name", "\name" (the current drive)
// and "C:name" (the current folder of drive C).
std::u16string MakeAbsolute(std::u16string_view path) {
    // An absolute path is returned as given, not canonicalized.
    if (IsAbsolutePath(path)) {
        return std::u16string(path);
    }
    if (path.empty()) {
        return CurrentFolder();
    }
    const std::wstring wide = win32::Wide(path);
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        // If GetFullPathNameW fails, the path is joined to the current folder.
        return JoinPath(CurrentFolder(), path);
    }
    std::wstring buffer(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, buffer.data(), nullptr);
    if (length == 0 || length >= size) {
        return JoinPath(CurrentFolder(), path);
    }
    buffer.resize(length);
    return win32::FromWide(buffer);
}

// Purely lexical, with no look at the disk: "C:/a/./b/../c/" gives "C:\a\c". "a\.." gives ".".
// "C:\.." stays "C:\".
std::u16string Canonicalize(std::u16string_view path) {
    if (path.empty()) {
        return {};
    }
    const Root root = RootOf(path);
    std::u16string result = root.text;
    bool first = true;
    for (std::u16string_view part :
         ResolveDots(SplitAtSeparators(path.substr(root.length)), !root.text.empty())) {
        if (!first) {
            result.push_back(kPathSeparator);
        }
        result.append(part);
        first = false;
    }
    if (result.empty()) {
        result = u".";
    }
    return result;
}

PathParts SplitPath(std::u16string_view path) {
    PathParts parts;
    // The folder keeps its trailing separator, and a bare "C:x" splits after the colon. The
    // extension starts at the last dot: "report.tar.gz" gives "report.tar" and ".gz", and
    // ".profile" has an empty name.
    size_t fileStart = path.find_last_of(u"\\/");
    if (fileStart != std::u16string_view::npos) {
        ++fileStart;
    } else {
        fileStart = HasDrive(path) ? 2 : 0;
    }
    parts.folder = std::u16string(path.substr(0, fileStart));
    const std::u16string_view file = path.substr(fileStart);
    size_t dot = file.rfind(u'.');
    if (dot == std::u16string_view::npos) {
        dot = file.size();
    }
    parts.name = std::u16string(file.substr(0, dot));
    parts.extension = std::u16string(file.substr(dot));
    return parts;
}

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
    if (folder.empty()) {
        return std::u16string(name);
    }
    // Trimming stops at one character so that "\" survives. "C:\" trims to "C:", and the separator
    // is added back, giving "C:\name".
    while (folder.size() > 1 && IsSeparator(folder.back())) {
        folder.remove_suffix(1);
    }
    while (!name.empty() && IsSeparator(name.front())) {
        name.remove_prefix(1);
    }
    std::u16string joined(folder);
    if (!IsSeparator(joined.back())) {
        joined.push_back(kPathSeparator);
    }
    joined.append(name);
    return joined;
}

bool HasForbiddenNameCharacters(std::u16string_view path) {
    // Starting at index 2 skips the colon of a drive such as "C:".
    for (size_t i = 2; i < path.size(); ++i) {
        if (IsForbiddenNameCharacter(path[i])) {
            return true;
        }
    }
    return false;
}

bool IsUsableInFileName(std::u16string_view name) {
    // "." and "..", device names and any refused character make a name unusable.
    if (name == u"." || name == u".." || IsDeviceName(name)) {
        return false;
    }
    for (const char16_t c : name) {
        if (IsRefusedInName(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace qvrnx::platform
