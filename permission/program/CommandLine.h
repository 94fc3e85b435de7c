// CommandLine.h - the command line of aclmend:
//   aclmend LOG KIND PATH [n EXT... m FOLDER...]
// KIND: "KEY" = a key tree with READ rights, "FILE" = a folder tree with READ and FULL rights,
// "CRPFILE" = a folder tree with CRYP rights everywhere, any other word = a key tree with CRYP
// rights (words compared without regard to case). For the folder kinds n extensions (without
// dot) whose files get FULL follow, then m folder names that get FULL with everything below.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace aclmend {

enum class ToolKind { kKey, kFile, kCrypFile, kCrypKey };

struct CommandLine {
    std::string logPath;
    ToolKind kind = ToolKind::kKey;
    std::string path;  // the folder, or the key path below HKEY_LOCAL_MACHINE
    std::vector<std::string> extensions;
    std::vector<std::string> folderNames;
};

// Arguments taken, the program's name included; the rest are ignored.
inline constexpr size_t kMaxArguments = 1024;

inline bool IsFolderKind(ToolKind kind) {
    return kind == ToolKind::kFile || kind == ToolKind::kCrypFile;
}

// `arguments` without the program's name. A count that is not a number counts as 0; a list
// stops early where the arguments end. False when the log path, the kind or the path is missing.
bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& out);

}  // namespace aclmend
