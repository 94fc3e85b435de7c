// PathRules.cpp - POSIX path spelling: "/" separator, lexical canonical form, name rules.
#include "core/platform/PathRules.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "core/base/Unicode.h"

namespace qvrnx::platform {
namespace {

bool IsForbiddenNameCharacter(char16_t c) {
    return c == u'*' || c == u'?' || c == u'"' || c == u'<' || c == u'>' || c == u'|';
}

// Empty parts from doubled, leading or trailing separators are dropped, so "/a//b/" gives
// {"a","b"}.
std::vector<std::u16string_view> SplitAtSeparators(std::u16string_view path) {
    std::vector<std::u16string_view> parts;
    size_t start = 0;
    // The <= lets the text after the last separator count as a part; start then becomes size + 1
    // and the loop ends.
    while (start <= path.size()) {
        size_t end = path.find(kPathSeparator, start);
        if (end == std::u16string_view::npos)
            end = path.size();
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Drops "." and resolves ".." against the part before it. On an absolute path ".." stops at
// the root; on a relative path a leading ".." has nothing to remove and stays.
std::vector<std::u16string_view> ResolveDots(const std::vector<std::u16string_view>& parts,
                                             bool absolute) {
    std::vector<std::u16string_view> kept;
    for (std::u16string_view part : parts) {
        if (part == u".")
            continue;
        if (part != u"..") {
            kept.push_back(part);
        } else if (!kept.empty() && kept.back() != u"..") {
            kept.pop_back();
        } else if (!absolute) {
            kept.push_back(part);
        }
    }
    return kept;
}

}  // namespace

bool IsAbsolutePath(std::u16string_view path) {
    return !path.empty() && path.front() == kPathSeparator;
}

bool IsDriveRoot(std::u16string_view path) {
    // True for "/" and "///", the only spellings of the root.
    return !path.empty() && path.find_first_not_of(kPathSeparator) == std::u16string_view::npos;
}

std::u16string CurrentFolder() {
    std::string buffer(256, '\0');
    // getcwd fails with ERANGE when the buffer is too small, so the size doubles (256, 512, ...)
    // until it fits; any other error gives an empty result.
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return {};
        buffer.resize(buffer.size() * 2);
    }
    // getcwd wrote a NUL-terminated name into a larger buffer; this cuts the string at that NUL.
    buffer.resize(buffer.find('\0'));
    return Utf8ToUtf16(buffer);
}

std::u16string MakeAbsolute(std::u16string_view path) {
    if (IsAbsolutePath(path))
        return std::u16string(path);
    std::u16string current = CurrentFolder();
    // An empty path becomes the current folder itself, not the folder with a separator added.
    if (path.empty())
        return current;
    return JoinPath(current, path);
}

std::u16string Canonicalize(std::u16string_view path) {
    if (path.empty())
        return {};
    const bool absolute = IsAbsolutePath(path);
    std::u16string result = absolute ? u"/" : u"";
    bool first = true;
    for (std::u16string_view part : ResolveDots(SplitAtSeparators(path), absolute)) {
        if (!first)
            result.push_back(kPathSeparator);
        result.append(part);
        first = false;
    }
    // A relative path that resolves to nothing, such as "a/..", becomes "."; an absolute one stays
    // "/".
    if (result.empty())
        result = u".";
    return result;
}

PathParts SplitPath(std::u16string_view path) {
    PathParts parts;
    size_t fileStart = path.rfind(kPathSeparator);
    // For "/x/y.tar.gz" the folder is "/x/", the name "y.tar" and the extension ".gz"; ".profile"
    // has an empty name and the extension ".profile".
    fileStart = (fileStart == std::u16string_view::npos) ? 0 : fileStart + 1;
    parts.folder = std::u16string(path.substr(0, fileStart));
    std::u16string_view file = path.substr(fileStart);
    size_t dot = file.rfind(u'.');
    if (dot == std::u16string_view::npos)
        dot = file.size();
    parts.name = std::u16string(file.substr(0, dot));
    parts.extension = std::u16string(file.substr(dot));
    return parts;
}

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name) {
    if (folder.empty())
        return std::u16string(name);
    // A lone "/" is kept, so joining "/" and "a" gives "/a" rather than "a".
    while (folder.size() > 1 && folder.back() == kPathSeparator)
        folder.remove_suffix(1);
    while (!name.empty() && name.front() == kPathSeparator)
        name.remove_prefix(1);
    std::u16string joined(folder);
    if (joined.back() != kPathSeparator)
        joined.push_back(kPathSeparator);
    joined.append(name);
    return joined;
}

bool HasForbiddenNameCharacters(std::u16string_view path) {
    for (size_t i = 2; i < path.size(); ++i) {
        if (IsForbiddenNameCharacter(path[i]))
            return true;
    }
    return false;
}

bool IsUsableInFileName(std::u16string_view name) {
    // "." and ".." name folders that always exist, so they cannot stand as a file name.
    if (name == u"." || name == u"..")
        return false;
    return name.find(kPathSeparator) == std::u16string_view::npos &&
           name.find(u'\0') == std::u16string_view::npos;
}

}  // namespace qvrnx::platform
