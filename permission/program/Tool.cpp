// Tool.cpp - start-up checks and the two passes of aclmend.
#include "permission/program/Tool.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "permission/aclmendmd.h"
#include "permission/engine/SettingsRoot.h"

namespace aclmend {
namespace {

// The text is cut at the buffer size. When `second` is empty only `first` is passed, so a format
// with two "%s" needs a non-empty second.
std::string Line(const char* format, const std::string& first, const std::string& second = "") {
    char text[ACLMENDMD_PATH_SIZE + 256];
    if (second.empty()) {
        std::snprintf(text, sizeof text, format, first.c_str());
    } else {
        std::snprintf(text, sizeof text, format, first.c_str(), second.c_str());
    }
    return text;
}

// The volume takes no ACLs: reading the folder's ACL is not supported.
bool DriveWithoutSecurity(const std::string& folder) {
    acl_t acl = acl_get_file(folder.c_str(), ACL_TYPE_ACCESS);
    if (acl != nullptr) {
        acl_free(acl);
        return false;
    }
    return errno == ENOTSUP || errno == EOPNOTSUPP;
}

// A missing path, or a path with a part that is not a folder, gives a message. A start that is a
// file gives "" and is later walked as a single file.
std::string FolderFailure(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return Line("The system cannot find the folder specified. Folder = %s\r\n", path);
        }
        return "";  // any other trouble shows in the walk's log
    }
    if (S_ISDIR(status.st_mode) && DriveWithoutSecurity(path)) {
        return Line("Drive does not support to security. Folder = %s\r\n", path);
    }
    return "";
}

// Builds the same folder as ChangeKey and checks that it opens. A key path with "." or ".."
// reports the ENOENT text.
std::string KeyFailure(const std::string& keyPath) {
    std::string relative;
    int error = ENOENT;
    if (KeyFolderPath(keyPath, relative)) {
        std::string folder = SystemSettingsRoot();
        if (!relative.empty()) {
            folder += "/" + relative;
        }
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            close(fd);
            return "";
        }
        error = errno;
    }
    return Line("%s. Folder = %s\r\n", std::strerror(error), keyPath);
}

// Turns the walk's C callback back into the Progress object passed as `window`.
void StepWindow(void* window, unsigned long progress, const char* path) {
    static_cast<Progress*>(window)->Step(progress, path);
}

// The pointer lists borrow from commandLine's strings and must outlive change_folder. A path too
// long for the buffer is cut by snprintf, and the base length is measured after that cut. A
// parentRights of 0 marks the base folder.
unsigned long WalkFolder(const CommandLine& commandLine, FILE* log, unsigned long* counting,
                         unsigned long* progress, Progress* window) {
    std::vector<const char*> extensions;
    for (const std::string& extension : commandLine.extensions) {
        extensions.push_back(extension.c_str());
    }
    std::vector<const char*> folderNames;
    for (const std::string& name : commandLine.folderNames) {
        folderNames.push_back(name.c_str());
    }
    auto walk = std::make_unique<AclmendFolderWalk>();
    std::snprintf(walk->currentPath, sizeof walk->currentPath, "%s", commandLine.path.c_str());
    walk->basePathLength = static_cast<int>(std::strlen(walk->currentPath));
    walk->parentRights = 0;
    walk->extensionCount = static_cast<int>(extensions.size());
    walk->extensions = extensions.data();
    walk->folderNameCount = static_cast<int>(folderNames.size());
    walk->folderNames = folderNames.data();
    walk->log = log;
    walk->countingCounter = counting;
    walk->progressCounter = progress;
    walk->progressWindow = window;
    walk->progressStep = window != nullptr ? StepWindow : nullptr;
    walk->cryp = commandLine.kind == ToolKind::kCrypFile ? 1 : 0;
    return change_folder(walk.get());
}

// The key path is cut by snprintf when it does not fit. Only kCrypKey sets `cryp`.
unsigned long WalkKey(const CommandLine& commandLine, FILE* log, unsigned long* counting,
                      unsigned long* progress, Progress* window) {
    auto walk = std::make_unique<AclmendKeyWalk>();
    std::snprintf(walk->keyPath, sizeof walk->keyPath, "%s", commandLine.path.c_str());
    walk->log = log;
    walk->countingCounter = counting;
    walk->progressCounter = progress;
    walk->progressWindow = window;
    walk->progressStep = window != nullptr ? StepWindow : nullptr;
    walk->cryp = commandLine.kind == ToolKind::kCrypKey ? 1 : 0;
    return change_key(walk.get());
}

}  // namespace

// An empty string means no start-up failure was found.
std::string StartupFailure(const CommandLine& commandLine) {
    return IsFolderKind(commandLine.kind) ? FolderFailure(commandLine.path)
                                          : KeyFailure(commandLine.path);
}

// The first pass only counts, with no window, and its total becomes the bar's range. The second
// pass applies the changes and moves the progress. Only the second pass logs, so the failures
// returned are those of the changes.
unsigned long RunPasses(const CommandLine& commandLine, FILE* log, Progress* progress) {
    const auto walk = IsFolderKind(commandLine.kind) ? WalkFolder : WalkKey;
    unsigned long total = 0;
    walk(commandLine, log, &total, nullptr, nullptr);
    if (progress != nullptr) {
        progress->SetTotal(total);
    }
    unsigned long done = 0;
    const unsigned long failures = walk(commandLine, log, nullptr, &done, progress);
    if (progress != nullptr) {
        progress->Finish();
    }
    return failures;
}

}  // namespace aclmend
