// PathRules.h - how paths are spelled on this platform: absolute, root, canonical, split.
//
// Paths travel through the system as UTF-16 texts; on POSIX "/" is the separator and a path
// is absolute when it starts with "/". Canonicalisation is lexical ("." and ".." removed,
// repeated separators folded); symbolic links are not resolved.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx::platform {

inline constexpr char16_t kPathSeparator = u'/';

bool IsAbsolutePath(std::u16string_view path);

// True for the root of the file system ("/", or "//" and the like), which may not be named as
// a COUNTLOG folder or work folder.
bool IsDriveRoot(std::u16string_view path);

// The process's current folder; empty when it cannot be found.
std::u16string CurrentFolder();

// An absolute path made from `path`: returned as is when already absolute, else joined to the
// current folder. Not canonicalised.
std::u16string MakeAbsolute(std::u16string_view path);

// Lexical normal form: repeated separators folded, "." dropped, ".." removes the part before
// it (never above the root), no trailing separator except for the root itself.
std::u16string Canonicalize(std::u16string_view path);

// A path cut into folder (up to and including the last separator), name (without extension)
// and extension (from the last "." of the file part, including the dot; empty if none).
struct PathParts {
    std::u16string folder;
    std::u16string name;
    std::u16string extension;
};
PathParts SplitPath(std::u16string_view path);

// Joins a folder and a name with exactly one separator between them.
std::u16string JoinPath(std::u16string_view folder, std::u16string_view name);

// True when a character that may not stand in a file name appears after the first two
// characters: * ? " < > |
bool HasForbiddenNameCharacters(std::u16string_view path);

// True when a name read from a file (a program, unit or test case name) may become one part
// of a file name: it holds no separator and no NUL, and it is not "." or "..".
bool IsUsableInFileName(std::u16string_view name);

}  // namespace qvrnx::platform
