// Request.cpp - validation and rewrite of one object.
#include "permission/engine/Request.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "permission/engine/AclModel.h"
#include "permission/engine/AdministratorsGroup.h"
#include "permission/engine/LibaclBackend.h"
#include "permission/engine/Locations.h"
#include "permission/engine/Messages.h"
#include "permission/engine/PosixMapping.h"
#include "permission/engine/SettingsRoot.h"
#include "permission/engine/Words.h"

namespace aclmend {
namespace {

// Closes a descriptor on every path.
class Descriptor {
  public:
    // Closes the descriptor once, when the wrapper leaves scope; copying is deleted so no second
    // close can happen, and a negative value is never closed.
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

bool ProcFileDescriptorsAvailable() {
    // Checked once per process and cached; when /proc/self/fd cannot be searched, each ACL call
    // resolves the object's path again.
    static const bool available = access("/proc/self/fd", X_OK) == 0;
    return available;
}

// The path through which the ACL calls reach the object open as `fd` (O_PATH); without /proc
// the object's own path.
std::string ObjectPath(int fd, const std::string& fallback) {
    if (!ProcFileDescriptorsAvailable()) {
        return fallback;
    }
    char path[40];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    return path;
}

// "x/." and "x/./." name the folder x; "/." names "/".
std::string WithoutTrailingDot(std::string_view path) {
    // Each pass drops one "/.": "a/./." becomes "a/." and then "a", while "/." empties the path
    // and gives "/"; "a/.." is left as it is.
    while (path.size() >= 2 && path.substr(path.size() - 2) == "/.") {
        path.remove_suffix(2);
        if (path.empty()) {
            return "/";
        }
    }
    return std::string(path);
}

// The mount point of the file system that holds `path`: its "drive".
std::string VolumeOf(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    // When the path cannot be resolved, the input comes back unchanged; when the resolved path
    // cannot be stat'ed, that resolved path comes back.
    if (resolved == nullptr) {
        return path;
    }
    std::string current(resolved);
    std::free(resolved);
    struct stat here {};
    if (stat(current.c_str(), &here) != 0) {
        return current;
    }
    // Walks toward "/" while the parent is on the same device. Example: with /home on its own file
    // system, "/home/u/f" stops at "/home" because "/" has another st_dev.
    while (current != "/") {
        const size_t slash = current.rfind('/');
        const std::string parent = slash == 0 ? std::string("/") : current.substr(0, slash);
        struct stat above {};
        if (stat(parent.c_str(), &above) != 0 || above.st_dev != here.st_dev) {
            break;
        }
        current = parent;
    }
    return current;
}

int Validation(AclmendRequest& request, int result, const char* argument) {
    request.result = result;
    FormatValidationMessage(result, argument, request.message, sizeof request.message);
    return result;
}

struct Target {
    const char* rightsWord;
    const char* label;     // "File or Folder" or the kind word
    const char* path;      // shown in messages
    int apiFailureResult;  // 8 or 9
};

// Unlike Validation, this also records the failing step's location number in the request.
int ApiFailure(AclmendRequest& request, const Target& target, const CallFailure& failure) {
    request.result = target.apiFailureResult;
    request.location = failure.location;
    FormatApiFailure(target.rightsWord, target.label, target.path, failure, request.message,
                     sizeof request.message);
    return request.result;
}

int CallFailed(AclmendRequest& request, const Target& target, const char* call, long returned,
               int location) {
    CallFailure failure;
    failure.call = call;
    failure.returned = returned;
    // errno is read here, so callers must get here before any other call can change it;
    // ProcessFile sets ELOOP just before calling for a link.
    failure.error = errno;
    failure.location = location;
    return ApiFailure(request, target, failure);
}

// Rewrite steps 2 to 6 for the object open as `fd` (O_PATH) with status `status`.
int Rewrite(AclmendRequest& request, const Target& target, Rights rights, ObjectKind kind, int fd,
            const struct stat& status, const std::string& fallbackPath) {
    const Principal administrators = NamedGroup(AdministratorsGroupId());
    const std::string objectPath = ObjectPath(fd, fallbackPath);
    const bool container = kind != ObjectKind::kFile;
    CallFailure failure;
    PosixAcl old;
    // Folders and keys also read their default ACL; files read only the access ACL.
    if (!ReadPosixAcl(objectPath.c_str(), container, old, failure)) {
        return ApiFailure(request, target, failure);
    }
    const AccessList rewritten =
        RewriteAccessList(kind, rights, FromPosix(kind, old), administrators);
    // The owner's execute bit from fstat decides whether administrators and Everyone keep execute
    // on a file.
    const PosixAcl updated =
        ToPosix(kind, rewritten, administrators, (status.st_mode & S_IXUSR) != 0);
    // When the rebuilt ACLs equal the current ones, entry by entry and in order, nothing is
    // written and the request succeeds.
    if (updated == old) {
        return 0;
    }
    if (!WritePosixAcl(objectPath.c_str(), container, updated, failure)) {
        return ApiFailure(request, target, failure);
    }
    return 0;
}

int ProcessKey(AclmendRequest& request, Rights rights, const ObjectLocation* location) {
    const char* keyPath = request.parameters[3];
    const char* kindWord = request.parameters[2];
    const Target target{request.parameters[1], kindWord, keyPath, ACLMENDMD_KEY_API_FAILED};
    std::string relative;
    // A key path with a "." or ".." component is reported as a missing key before anything is
    // opened.
    if (!KeyFolderPath(keyPath, relative)) {
        return Validation(request, ACLMENDMD_NO_KEY, keyPath);
    }
    std::string folder = SystemSettingsRoot();
    if (!relative.empty()) {
        folder += "/" + relative;
    }
    // Unless checks are skipped, the key folder must open for reading: ENOENT or ENOTDIR means a
    // missing key, and any other error is an API failure. The descriptor is closed at once,
    // because the ACLs go through the O_PATH descriptor opened next.
    if (request.skipChecks == 0) {
        const int keyFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (keyFd < 0) {
            if (errno == ENOENT || errno == ENOTDIR) {
                return Validation(request, ACLMENDMD_NO_KEY, keyPath);
            }
            return CallFailed(request, target, "open()", keyFd, kLocationOpenKey);
        }
        close(keyFd);
    }
    // O_NOFOLLOW is set only when the walk asks for it; a direct request follows a link to the key
    // folder.
    const int flags = O_PATH | O_CLOEXEC | O_DIRECTORY |
                      (location != nullptr && !location->followLink ? O_NOFOLLOW : 0);
    // With a location, the object is opened relative to the walk's folder, and `folder` serves
    // only as the fallback path when /proc is missing.
    const Descriptor fd(location != nullptr ? openat(location->directoryFd, location->name, flags)
                                            : open(folder.c_str(), flags));
    if (fd.Get() < 0) {
        return CallFailed(request, target, "openat()", fd.Get(), kLocationOpenObject);
    }
    struct stat status {};
    if (fstat(fd.Get(), &status) != 0) {
        return CallFailed(request, target, "fstat()", -1, kLocationStatObject);
    }
    return Rewrite(request, target, rights, ObjectKind::kKey, fd.Get(), status, folder);
}

int ProcessFile(AclmendRequest& request, Rights rights, const ObjectLocation* location) {
    const std::string path = WithoutTrailingDot(request.parameters[3]);
    const Target target{request.parameters[1], "File or Folder", path.c_str(),
                        ACLMENDMD_FILE_API_FAILED};
    const bool follow = location == nullptr || location->followLink;
    const int flags = O_PATH | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW);
    const Descriptor fd(location != nullptr ? openat(location->directoryFd, location->name, flags)
                                            : open(path.c_str(), flags));
    if (fd.Get() < 0) {
        // A missing object, or a non-folder in the middle of the path, gives result 4, also when a
        // name found by a walk has since vanished.
        if (errno == ENOENT || errno == ENOTDIR) {
            return Validation(request, ACLMENDMD_NO_FILE, path.c_str());
        }
        return CallFailed(request, target, "openat()", fd.Get(), kLocationOpenObject);
    }
    struct stat status {};
    if (fstat(fd.Get(), &status) != 0) {
        return CallFailed(request, target, "fstat()", -1, kLocationStatObject);
    }
    // With O_PATH and O_NOFOLLOW the descriptor can refer to the link itself.
    if (S_ISLNK(status.st_mode)) {
        // Only without following links: the walk found something else under this name.
        errno = ELOOP;
        return CallFailed(request, target, "openat()", -1, kLocationOpenObject);
    }
    const ObjectKind kind = S_ISDIR(status.st_mode) ? ObjectKind::kFolder : ObjectKind::kFile;
    // The file-system check goes through the open descriptor, but the drive named in the message
    // is worked out from the textual path by VolumeOf.
    if (request.skipChecks == 0 && AclsUnsupported(ObjectPath(fd.Get(), path).c_str())) {
        return Validation(request, ACLMENDMD_DRIVE_WITHOUT_SECURITY, VolumeOf(path).c_str());
    }
    return Rewrite(request, target, rights, kind, fd.Get(), status, path);
}

}  // namespace

int ProcessRequest(AclmendRequest& request, const ObjectLocation* location) {
    // Result, message and location are reset first, so every return below leaves them consistent
    // for this request.
    request.result = ACLMENDMD_SUCCESS;
    request.message[0] = '\0';
    request.location = 0;
    const char* const* parameters = request.parameters;
    // At least the expected count is always required, exactly that count unless checks are
    // skipped, and parameters 1 to 3 must not be null; parameter 0 is not looked at.
    if (parameters == nullptr || request.parameterCount < ACLMENDMD_PARAMETER_COUNT ||
        (request.skipChecks == 0 && request.parameterCount != ACLMENDMD_PARAMETER_COUNT) ||
        parameters[1] == nullptr || parameters[2] == nullptr || parameters[3] == nullptr) {
        return Validation(request, ACLMENDMD_BAD_PARAMETER_COUNT, nullptr);
    }
    const std::optional<Rights> rights = ParseRights(parameters[1]);
    if (!rights) {
        return Validation(request, ACLMENDMD_BAD_RIGHTS_WORD, parameters[1]);
    }
    // The kind word is matched ignoring case, so "key" and "File" pass; anything else gives result
    // 3.
    const bool key = EqualsIgnoringCase(parameters[2], "KEY");
    if (!key && !EqualsIgnoringCase(parameters[2], "FILE")) {
        return Validation(request, ACLMENDMD_BAD_KIND_WORD, parameters[2]);
    }
    // Step 4, the system's support for security, always holds on POSIX (result 6 never occurs).
    return key ? ProcessKey(request, *rights, location) : ProcessFile(request, *rights, location);
}

}  // namespace aclmend
