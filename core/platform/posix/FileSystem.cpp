// FileSystem.cpp - POSIX questions about folders and files by name, wildcard search and the
// well-known folders (temporary, documents, program).
#include "core/platform/FileSystem.h"

#include <dirent.h>
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/base/Unicode.h"
#include "core/platform/PathRules.h"
#include "core/platform/posix/TemporaryFileRegistry.h"

namespace qvrnx::platform {
namespace {

// Answers questions about paths through stat, removes and renames files, creates folder chains,
// lists folders and wildcard matches, and finds the temporary, documents and program folders.
// Paths arrive as UTF-16 and go to the system as UTF-8, and the names found are converted back.
// Removing and renaming also take the old name out of the temporary file registry. Folder listings
// and glob results are sorted byte by byte, so their order does not depend on the locale.
bool StatPath(std::u16string_view path, struct stat& info) {
    return !path.empty() && stat(Utf16ToUtf8(path).c_str(), &info) == 0;
}

// Unset and empty variables both give an empty string, and every caller treats empty as absent.
std::string NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The value of a line such as  XDG_DOCUMENTS_DIR="$HOME/Documents"  with the quotes removed,
// backslash escapes undone and a leading $HOME expanded; empty when the line is another one.
std::string DocumentsEntryValue(const std::string& line, const std::string& home) {
    static constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
    // Leading blanks are allowed before the key; any other line gives an empty result.
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0)
        return {};
    std::string raw = line.substr(start + kKey.size());
    // Trailing blanks and a carriage return from a CRLF line end are removed before the quotes are
    // checked.
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t' || raw.back() == '\r')) {
        raw.pop_back();
    }
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"')
        return {};
    std::string value;
    // A backslash makes the next character literal, so "a\"b" gives a"b. A backslash right before
    // the closing quote is kept as it is, because i + 2 then reaches the end.
    for (size_t i = 1; i + 1 < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 2 < raw.size())
            ++i;
        value.push_back(raw[i]);
    }
    static constexpr std::string_view kHome = "$HOME";
    // $HOME is expanded only when a '/' or the end follows it, so "$HOME/Docs" becomes home +
    // "/Docs", while "$HOMEX" is left as it stands.
    if (value.compare(0, kHome.size(), kHome) == 0 &&
        (value.size() == kHome.size() || value[kHome.size()] == '/')) {
        if (home.empty())
            return {};
        value = home + value.substr(kHome.size());
    }
    // Only absolute paths are accepted; a relative value such as "Documents" is rejected.
    if (value.empty() || value.front() != '/')
        return {};
    return value;
}

std::string UserDirsFile(const std::string& home) {
    std::string config = NonEmptyEnvironment("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME counts only when it is absolute; otherwise ~/.config is used, and the result
    // is empty when HOME is missing too.
    if (config.empty() || config.front() != '/') {
        if (home.empty())
            return {};
        config = home + "/.config";
    }
    return config + "/user-dirs.dirs";
}

std::string DocumentsFromUserDirs(const std::string& home) {
    std::string fileName = UserDirsFile(home);
    if (fileName.empty())
        return {};
    std::ifstream file(fileName);
    std::string line;
    std::string found;
    // Every line is read, and the last XDG_DOCUMENTS_DIR line with a usable value wins. A file
    // that cannot be opened yields no lines and so an empty result.
    while (std::getline(file, line)) {
        std::string value = DocumentsEntryValue(line, home);
        if (!value.empty())
            found = value;
    }
    return found;
}

}  // namespace

bool PathExists(std::u16string_view path) {
    struct stat info;
    return StatPath(path, info);
}

bool IsFolder(std::u16string_view path) {
    struct stat info;
    return StatPath(path, info) && S_ISDIR(info.st_mode);
}

bool IsRegularFile(std::u16string_view path) {
    struct stat info;
    return StatPath(path, info) && S_ISREG(info.st_mode);
}

int RemoveFile(std::u16string_view path) {
    const std::string name = Utf16ToUtf8(path);
    const int error = unlink(name.c_str()) == 0 ? 0 : errno;
    // The name leaves the registry even when unlink fails.
    posix::ForgetTemporaryFile(name);
    return error;
}

int CreateFolderChain(std::u16string_view path) {
    if (path.empty())
        return ENOENT;
    const std::u16string folder = Canonicalize(path);
    if (IsFolder(folder))
        return 0;
    // The recursion climbs until it reaches an existing folder, an empty folder part or a drive
    // root. The last character of the folder part is dropped before the parent is used as a path.
    std::u16string parent = SplitPath(folder).folder;
    if (!parent.empty() && !IsDriveRoot(parent)) {
        parent.pop_back();
        // An existing parent that is not a folder stops the chain with ENOTDIR instead of a
        // failing mkdir.
        if (PathExists(parent) && !IsFolder(parent))
            return ENOTDIR;
        if (int error = CreateFolderChain(parent))
            return error;
    }
    // EEXIST still counts as success when a folder is there, for example one created by another
    // process since the check above.
    if (mkdir(Utf16ToUtf8(folder).c_str(), 0777) == 0 || (errno == EEXIST && IsFolder(folder))) {
        return 0;
    }
    return errno;
}

int RenameReplacing(std::u16string_view from, std::u16string_view to) {
    const std::string name = Utf16ToUtf8(from);
    if (std::rename(name.c_str(), Utf16ToUtf8(to).c_str()) != 0)
        return errno;
    // The registry forgets the old name only when the rename succeeded, since only then does that
    // name no longer exist.
    posix::ForgetTemporaryFile(name);
    return 0;
}

// glob(3) sorts with the locale's collation; the names are sorted again byte by byte so that
// the order does not depend on the locale.
std::vector<std::u16string> FindMatchingFiles(std::u16string_view pattern) {
    std::vector<std::u16string> names;
    if (pattern.empty())
        return names;
    glob_t found{};
    // A pattern with no match makes glob return nonzero, which leaves the list empty.
    if (glob(Utf16ToUtf8(pattern).c_str(), GLOB_NOSORT, nullptr, &found) == 0) {
        std::vector<std::string> bytes(found.gl_pathv, found.gl_pathv + found.gl_pathc);
        std::sort(bytes.begin(), bytes.end());
        for (const std::string& name : bytes)
            names.push_back(Utf8ToUtf16(name));
    }
    globfree(&found);
    return names;
}

int ListFolder(std::u16string_view folder, std::vector<std::u16string>& entries) {
    entries.clear();
    DIR* listing = opendir(Utf16ToUtf8(folder).c_str());
    if (listing == nullptr)
        return errno;
    std::vector<std::string> names;
    int error = 0;
    for (;;) {
        // readdir returns null both at the end and on failure; errno is reset before each call so
        // that the two can be told apart.
        errno = 0;
        const dirent* entry = readdir(listing);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        // Every name starting with '.' is skipped: ".", ".." and hidden entries alike.
        if (entry->d_name[0] != '.')
            names.emplace_back(entry->d_name);
    }
    closedir(listing);
    if (error != 0)
        return error;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names)
        entries.push_back(JoinPath(folder, Utf8ToUtf16(name)));
    return 0;
}

std::optional<FileIdentity> IdentityOf(std::u16string_view path) {
    struct stat info;
    if (!StatPath(path, info))
        return std::nullopt;
    // The device and inode pair is equal for two paths that name the same file, through links for
    // example.
    return FileIdentity{static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino)};
}

std::u16string TemporaryFolder() {
    // TEMP is checked before TMPDIR, and /tmp is used when neither is set.
    for (const char* name : {"TEMP", "TMPDIR"}) {
        std::string value = NonEmptyEnvironment(name);
        if (!value.empty())
            return Utf8ToUtf16(value);
    }
    return u"/tmp";
}

std::u16string DocumentsFolder() {
    std::string home = NonEmptyEnvironment("HOME");
    // The order is the user-dirs entry, then ~/Documents when it is a folder, then the home folder
    // itself, and an empty result when HOME is unset.
    std::string documents = DocumentsFromUserDirs(home);
    if (!documents.empty())
        return Utf8ToUtf16(documents);
    if (home.empty())
        return {};
    std::u16string fallback = JoinPath(Utf8ToUtf16(home), u"Documents");
    return IsFolder(fallback) ? fallback : Utf8ToUtf16(home);
}

std::u16string ProgramFolder() {
    std::string buffer(256, '\0');
    for (;;) {
        ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        // readlink adds no terminating zero and cuts long paths off without an error, so a length
        // equal to the buffer size may mean the path was cut; the buffer then doubles, from 256 to
        // 512 bytes and so on.
        if (static_cast<size_t>(length) < buffer.size()) {
            buffer.resize(length);
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    std::u16string program = Utf8ToUtf16(buffer);
    size_t slash = program.rfind(kPathSeparator);
    if (slash == std::u16string::npos)
        return {};
    // Everything before the last separator is kept, and "/prog" gives "/".
    return slash == 0 ? u"/" : program.substr(0, slash);
}

std::u16string EnvironmentValue(const char* name) {
    return Utf8ToUtf16(NonEmptyEnvironment(name));
}

}  // namespace qvrnx::platform
