// PathRules.h - how paths are spelled on this platform: absolute, root, canonical, split.
//
// Paths travel through the system as UTF-16 texts. On POSIX "/" is the separator and a path
// is absolute when it starts with "/". On Windows "\" is the separator ("/" is read as one
// too) and a path is absolute when it starts with a drive ("C:\") or is a UNC path
// ("\\server\share\..."). Canonicalisation is lexical ("." and ".." removed, repeated
// separators folded); symbolic links are not resolved.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx::platform {

// "/" on POSIX, "\" on Windows.
extern const char16_t kPathSeparator;

bool IsAbsolutePath(std::u16string_view path);

// True when the path names its drive, as a work folder must: on POSIX every absolute path, on
// Windows a path that starts with a drive letter ("C:"); a UNC path names none.
bool NamesItsDrive(std::u16string_view path);

// True for the root of the file system ("/", or "//" and the like) or of a drive ("C:\", "C:",
// "\\server\share"), which may not be named as a COUNTLOG folder or work folder.
bool IsDriveRoot(std::u16string_view path);

// The process's current folder; empty when it cannot be found.
std::u16string CurrentFolder();

// An absolute path made from `path`: returned as is when already absolute, else joined to the
// current folder. Not canonicalised on POSIX; Windows qualifies the path as the system does
// (GetFullPathNameW), which also takes "\name" to the current drive and "C:name" to the current
// folder of drive C.
std::u16string MakeAbsolute(std::u16string_view path);

// Lexical normal form: repeated separators folded, "." dropped, ".." removes the part before
// it (never above the root), no trailing separator except for the root itself. Windows spells
// every separator "\" and keeps a drive ("C:\") or a UNC share ("\\server\share\") as the
// root.
std::u16string Canonicalize(std::u16string_view path);

// A path cut into folder (up to and including the last separator, or a drive "C:" without
// one), name (without extension) and extension (from the last "." of the file part, including
// the dot; empty if none).
struct PathParts {
    std::u16string folder;
    std::u16string name;
    std::u16string extension;
};
PathParts SplitPath(std::u16string_view path);

// Joins a folder and a name with exactly one separator between them.
std::u16string JoinPath(std::u16string_view folder, std::u16string_view name);

// True when a character that may not stand in a file name appears after the first two
// characters: * ? " < > | (on Windows also / and :).
bool HasForbiddenNameCharacters(std::u16string_view path);

// True when a name read from a file (a program, unit or test case name) may become one part
// of a file name: it holds no separator and no NUL, and it is not "." or "..". On Windows it
// also holds none of : * ? " < > | and no control character, and it is no device name (CON,
// NUL, COM1 and the like), which would send the file to a device.
bool IsUsableInFileName(std::u16string_view name);

}  // namespace qvrnx::platform
