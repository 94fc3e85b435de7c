// FileSystem.h - questions about and changes to folders and files by name.
//
// Functions that can fail return 0 on success or the operating system's error number.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvrnx::platform {

bool PathExists(std::u16string_view path);
bool IsFolder(std::u16string_view path);
bool IsRegularFile(std::u16string_view path);

int RemoveFile(std::u16string_view path);

// Creates the folder and every missing folder above it; 0 when the folder exists afterwards.
int CreateFolderChain(std::u16string_view path);

// Renames `from` to `to`, replacing `to` atomically when it exists.
int RenameReplacing(std::u16string_view from, std::u16string_view to);

// Names matching a wildcard pattern, in sorted order; empty when nothing matches. Each name is
// a path spelled as the pattern's folder part is; folders match too. POSIX takes * ? [..]
// anywhere (glob) and sorts by the bytes of the names, not the locale's collation; Windows
// takes * and ? in the last part (FindFirstFileW) and sorts as NTFS lists a folder (by name
// without regard to case).
std::vector<std::u16string> FindMatchingFiles(std::u16string_view pattern);

// The entries of a folder as paths (the folder joined with each name), in the order of
// FindMatchingFiles, without hidden entries (names that start with "."; on Windows also those
// with the hidden attribute). 0 or the error number when the folder cannot be read.
int ListFolder(std::u16string_view folder, std::vector<std::u16string>& entries);

// What makes a file or folder itself, whatever path leads to it: the same folder reached
// through a symbolic link (or a junction) has the same identity. POSIX: device and inode;
// Windows: volume serial number and file index.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    friend auto operator<=>(const FileIdentity&, const FileIdentity&) = default;
};
// The identity of what `path` names (links followed), or nothing when it does not exist.
std::optional<FileIdentity> IdentityOf(std::u16string_view path);

// The folder for temporary files. POSIX: TEMP, else TMPDIR, else /tmp. Windows: TEMP in its
// long form, else the system's temporary path (GetTempPathW); no trailing separator.
std::u16string TemporaryFolder();

// The user's documents folder; empty when none can be found. POSIX: XDG_DOCUMENTS_DIR from the
// user-dirs file, else $HOME/Documents if it exists, else $HOME. Windows: the personal folder
// that SHGetFolderPathW of shfolder.dll gives.
std::u16string DocumentsFolder();

// The folder that holds the running program (resource libraries are loaded from there),
// without a trailing separator.
std::u16string ProgramFolder();

// Value of an environment variable as UTF-16; empty when unset.
std::u16string EnvironmentValue(const char* name);

}  // namespace qvrnx::platform
