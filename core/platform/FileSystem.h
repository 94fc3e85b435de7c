// FileSystem.h - questions about and changes to folders and files by name.
//
// Functions that can fail return 0 on success or the operating system's error number.
#pragma once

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

// Names matching a wildcard pattern (* ? [..]), in sorted order (byte order of the names, not
// the locale's collation); empty when nothing matches. Each name is a path spelled as the
// pattern's folder part is; folders match too.
std::vector<std::u16string> FindMatchingFiles(std::u16string_view pattern);

// The folder for temporary files: TEMP, else TMPDIR, else /tmp.
std::u16string TemporaryFolder();

// The user's documents folder: XDG_DOCUMENTS_DIR from the user-dirs file, else
// $HOME/Documents if it exists, else $HOME; empty when none can be found.
std::u16string DocumentsFolder();

// The folder that holds the running program (resource libraries are loaded from there),
// without a trailing separator.
std::u16string ProgramFolder();

// Value of an environment variable as UTF-16; empty when unset.
std::u16string EnvironmentValue(const char* name);

}  // namespace qvrnx::platform
