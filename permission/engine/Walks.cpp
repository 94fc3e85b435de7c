// Walks.cpp - the folder and key walks.
#include "permission/engine/Walks.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "permission/engine/Locations.h"
#include "permission/engine/Messages.h"
#include "permission/engine/Request.h"
#include "permission/engine/SettingsRoot.h"
#include "permission/engine/Verdict.h"

namespace aclmend {
namespace {

// A subkey whose name is longer than this many bytes is skipped with no visit in either pass.
constexpr size_t kKeyNameLimit = 1024;

// Folders on the way down from the walk's start, to refuse entering one of them again.
class Ancestors {
  public:
    // False when the folder open as `fd` is already on the way.
    bool Enter(int fd) {
        // Folders are identified by device and inode, so the same folder reached by a second path
        // is recognized. When fstat fails, the folder is not entered.
        struct stat status {};
        if (fstat(fd, &status) != 0) {
            return false;
        }
        for (const auto& [device, inode] : chain_) {
            if (device == status.st_dev && inode == status.st_ino) {
                return false;
            }
        }
        chain_.emplace_back(status.st_dev, status.st_ino);
        return true;
    }
    // Must follow every Enter that returned true. A false Enter pushes nothing, so callers return
    // without calling Leave.
    void Leave() { chain_.pop_back(); }

  private:
    // Holds the folders from the walk's start to the current one, in that order. Each lookup is
    // linear in the depth.
    std::vector<std::pair<dev_t, ino_t>> chain_;
};

enum class EntryType { kFolder, kOther, kLink, kGone };

// The d_type from readdir is trusted when the file system fills it in. For DT_UNKNOWN the entry is
// checked with fstatat, which does not follow links. An entry removed in between gives kGone; any
// other error gives kOther, so that entry is visited as a file.
EntryType TypeOf(int folderFd, const dirent& entry) {
    switch (entry.d_type) {
        case DT_DIR:
            return EntryType::kFolder;
        case DT_LNK:
            return EntryType::kLink;
        case DT_UNKNOWN:
            break;
        default:
            return EntryType::kOther;
    }
    struct stat status {};
    if (fstatat(folderFd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return errno == ENOENT ? EntryType::kGone : EntryType::kOther;
    }
    if (S_ISLNK(status.st_mode)) {
        return EntryType::kLink;
    }
    return S_ISDIR(status.st_mode) ? EntryType::kFolder : EntryType::kOther;
}

// Reads at most three bytes and stops at the terminator, so names of one or two characters are
// handled.
bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// What both walks share: the path in a fixed buffer, the passes' counters, the log.
class WalkBase {
  protected:
    // The path must be terminated within its buffer, because length_ comes from strlen.
    // ChangeFolder writes a zero into the last byte before this runs.
    WalkBase(char* path, FILE* log, unsigned long* countingCounter, unsigned long* progressCounter,
             void* progressWindow, AclmendProgressStep step)
        : path_(path),
          length_(std::strlen(path)),
          log_(log),
          countingCounter_(countingCounter),
          progressCounter_(progressCounter),
          progressWindow_(progressWindow),
          step_(step) {}

    // The pass is chosen by which counter is given: a counting counter means the counting pass,
    // and a null one means the applying pass.
    bool Counting() const { return countingCounter_ != nullptr; }

    // Appends "/" and `name` to the path; false (path unchanged) when it would not fit.
    bool Append(const char* name) {
        const size_t nameLength = std::strlen(name);
        // No "/" is added after a path that already ends in one. So "/data" plus "x" gives
        // "/data/x" (needed 7), and "/" plus "x" gives "/x".
        const bool slash = length_ > 0 && path_[length_ - 1] != '/';
        const size_t needed = length_ + (slash ? 1 : 0) + nameLength;
        // Using ">=" keeps one byte for the terminator, which memcpy copies along with the name.
        if (needed >= ACLMENDMD_PATH_SIZE) {
            return false;
        }
        if (slash) {
            path_[length_++] = '/';
        }
        std::memcpy(path_ + length_, name, nameLength + 1);
        length_ = needed;
        return true;
    }
    // Cuts the path back to a length saved before Append, so each child leaves the path as it
    // found it.
    void Truncate(size_t length) {
        length_ = length;
        path_[length_] = '\0';
    }

    // Counts the object, or moves the progress on and changes it through `aclmendmd`'s steps.
    void Visit(const char* rightsWord, const char* kindWord, const ObjectLocation& location) {
        // The counting pass only counts; it makes no change, moves no progress and logs nothing.
        if (Counting()) {
            ++*countingCounter_;
            return;
        }
        // The progress value stays 0 when no progress counter is given.
        unsigned long progress = 0;
        if (progressCounter_ != nullptr) {
            progress = ++*progressCounter_;
        }
        if (step_ != nullptr) {
            step_(progressWindow_, progress, path_);
        }
        const char* parameters[ACLMENDMD_PARAMETER_COUNT] = {"", rightsWord, kindWord, path_};
        AclmendRequest request{};
        request.parameterCount = ACLMENDMD_PARAMETER_COUNT;
        request.parameters = parameters;
        request.skipChecks = 1;
        // A failed request adds its message to the log and to the failure count.
        if (ProcessRequest(request, &location) != ACLMENDMD_SUCCESS) {
            LogLine(request.message);
        }
    }

    // An object that cannot be named: counted like any other, logged in the applying pass.
    void VisitTooLong(const char* rightsWord, const char* label, const char* name) {
        // Counts exactly as Visit does, so both passes reach the same total even for names that do
        // not fit.
        if (Counting()) {
            ++*countingCounter_;
            return;
        }
        if (progressCounter_ != nullptr) {
            ++*progressCounter_;
        }
        // The full name is built in a std::string because it does not fit the path buffer.
        std::string shown(path_);
        shown += "/";
        shown += name;
        // The formatted message reports this error, because LogCallFailure reads errno.
        errno = ENAMETOOLONG;
        LogCallFailure(rightsWord, label, shown.c_str(), "openat()", -1, kLocationPathTooLong);
    }

    // A failing call of the walk itself (listing a folder), logged in the applying pass only.
    void LogCallFailure(const char* rightsWord, const char* label, const char* path,
                        const char* call, long returned, int location) {
        // The caller must not disturb errno between the failing call and this one, since errno is
        // read here as the error.
        if (Counting()) {
            return;
        }
        CallFailure failure;
        failure.call = call;
        failure.returned = returned;
        failure.error = errno;
        failure.location = location;
        char message[ACLMENDMD_MESSAGE_SIZE];
        FormatApiFailure(rightsWord, label, path, failure, message, sizeof message);
        LogLine(message);
    }

    // failures_ grows even when there is no log. Each line ends in CRLF and is flushed at once.
    void LogLine(const char* message) {
        ++failures_;
        if (log_ != nullptr) {
            std::fputs(message, log_);
            std::fputs("\r\n", log_);
            std::fflush(log_);
        }
    }

    // The caller's buffer of ACLMENDMD_PATH_SIZE bytes, grown by Append and cut back by Truncate
    // around each child.
    char* path_;
    size_t length_;
    // The count returned by Run.
    unsigned long failures_ = 0;
    Ancestors ancestors_;

  private:
    FILE* log_;
    unsigned long* countingCounter_;
    unsigned long* progressCounter_;
    void* progressWindow_;
    AclmendProgressStep step_;
};

constexpr const char* kFileLabel = "File or Folder";

class FolderWalker : public WalkBase {
  public:
    // A negative base length counts as 0. The list pointers are borrowed from `walk` and must stay
    // valid for the whole walk.
    explicit FolderWalker(AclmendFolderWalk& walk)
        : WalkBase(walk.currentPath, walk.log, walk.countingCounter, walk.progressCounter,
                   walk.progressWindow, walk.progressStep),
          basePathLength_(walk.basePathLength < 0 ? 0 : static_cast<size_t>(walk.basePathLength)),
          cryp_(walk.cryp != 0) {
        lists_.extensionCount = walk.extensionCount;
        lists_.extensions = walk.extensions;
        lists_.folderNameCount = walk.folderNameCount;
        lists_.folderNames = walk.folderNames;
    }

    // The start is checked with stat, which follows a link, so a start given as a link to a folder
    // is walked as a folder. Any other start, or one stat cannot read, is visited as a single
    // file. Its extension is taken from the part after the last "/".
    unsigned long Run(int parentRights) {
        const size_t start = length_;
        struct stat status {};
        const bool folder = stat(path_, &status) == 0 && S_ISDIR(status.st_mode);
        const ObjectLocation location{AT_FDCWD, path_, true};
        if (folder) {
            WalkFolder(location, FolderVerdict(parentRights, cryp_, Below(), lists_, scratch_));
        } else {
            const char* slash = std::strrchr(path_, '/');
            const Rights verdict =
                FileVerdict(parentRights, cryp_, slash != nullptr ? slash + 1 : path_, lists_);
            Visit(RightsWord(verdict), "FILE", location);
        }
        // Restores the path to its starting length and returns only the count of failure lines.
        Truncate(start);
        return failures_;
    }

  private:
    // Example: with the base "/srv" (length 4) and the path "/srv/a/b", this gives "/a/b". The
    // base folder itself gives an empty view.
    std::string_view Below() const {
        return basePathLength_ < length_
                   ? std::string_view(path_ + basePathLength_, length_ - basePathLength_)
                   : std::string_view();
    }

    // The folder is visited before it is opened. So a folder that cannot be opened or listed still
    // gets its own change and is counted.
    void WalkFolder(const ObjectLocation& location, Rights verdict) {
        const char* rightsWord = RightsWord(verdict);
        Visit(rightsWord, "FILE", location);
        const int fd =
            openat(location.directoryFd, location.name,
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC | (location.followLink ? 0 : O_NOFOLLOW));
        if (fd < 0) {
            // A folder that vanished has been reported by its own visit.
            if (errno != ENOENT) {
                LogCallFailure(rightsWord, kFileLabel, path_, "openat()", fd, kLocationOpenFolder);
            }
            return;
        }
        // A folder already on the way down has been visited once more, but its contents are not
        // walked again.
        if (!ancestors_.Enter(fd)) {
            close(fd);
            return;
        }
        // On success the DIR takes over `fd`, and closedir closes it. On failure the descriptor is
        // still open and is closed here.
        DIR* folder = fdopendir(fd);
        if (folder == nullptr) {
            LogCallFailure(rightsWord, kFileLabel, path_, "fdopendir()", 0, kLocationListFolder);
            close(fd);
            ancestors_.Leave();
            return;
        }
        for (;;) {
            // errno is cleared because readdir returns null both at the end of the folder and on
            // an error; only errno tells the two apart.
            errno = 0;
            const dirent* entry = readdir(folder);
            if (entry == nullptr) {
                if (errno != 0) {
                    LogCallFailure(rightsWord, kFileLabel, path_, "readdir()", 0,
                                   kLocationListFolder);
                }
                break;
            }
            if (IsDotOrDotDot(entry->d_name)) {
                continue;
            }
            const EntryType type = TypeOf(fd, *entry);
            // Links and vanished entries are skipped in both passes, so they are neither counted
            // nor changed.
            if (type == EntryType::kLink || type == EntryType::kGone) {
                continue;
            }
            const size_t length = length_;
            // A name that does not fit is counted and logged but not entered, and the walk goes on
            // with the next entry.
            if (!Append(entry->d_name)) {
                VisitTooLong(rightsWord, kFileLabel, entry->d_name);
                continue;
            }
            // The child is named by the open parent descriptor and its entry name, and is opened
            // without following links.
            const ObjectLocation child{fd, entry->d_name, false};
            if (type == EntryType::kFolder) {
                // The child folder's verdict builds on this folder's verdict, so FULL passes down
                // to everything below.
                WalkFolder(child, FolderVerdict(static_cast<int>(verdict), cryp_, Below(), lists_,
                                                scratch_));
            } else {
                const Rights fileVerdict =
                    FileVerdict(static_cast<int>(verdict), cryp_, entry->d_name, lists_);
                Visit(RightsWord(fileVerdict), "FILE", child);
            }
            // Cuts the path back before the next entry.
            Truncate(length);
        }
        closedir(folder);
        ancestors_.Leave();
    }

    size_t basePathLength_;
    bool cryp_;
    ExemptionLists lists_;
    // Reused by every FolderVerdict call of this walk.
    std::string scratch_;
};

class KeyWalker : public WalkBase {
  public:
    // path_ is the display path used for messages, not the folder being walked. Key walks use no
    // exemption lists, so every key gets the same rights word.
    KeyWalker(AclmendKeyWalk& walk, char* displayPath)
        : WalkBase(displayPath, walk.log, walk.countingCounter, walk.progressCounter,
                   walk.progressWindow, walk.progressStep),
          rightsWord_(walk.cryp != 0 ? "CRYP" : "READ") {}

    // A start key that cannot be opened yields 0, with no visit and no log line. WalkKey takes
    // over the descriptor.
    unsigned long Run(const std::string& folder) {
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            return 0;  // a key that does not open is left without action
        }
        WalkKey(fd, ObjectLocation{AT_FDCWD, folder.c_str(), true});
        return failures_;
    }

  private:
    // `fd` is the key open for reading; `location` names it for the change. Closes `fd`.
    void WalkKey(int fd, const ObjectLocation& location) {
        Visit(rightsWord_, "KEY", location);
        if (!ancestors_.Enter(fd)) {
            close(fd);
            return;
        }
        DIR* key = fdopendir(fd);
        if (key == nullptr) {
            LogCallFailure(rightsWord_, "KEY", path_, "fdopendir()", 0, kLocationListFolder);
            close(fd);
            ancestors_.Leave();
            return;
        }
        for (;;) {
            errno = 0;
            const dirent* entry = readdir(key);
            if (entry == nullptr) {
                if (errno != 0) {
                    LogCallFailure(rightsWord_, "KEY", path_, "readdir()", 0, kLocationListFolder);
                }
                break;
            }
            // Only subfolders count as subkeys; files, links and overlong names are skipped.
            if (IsDotOrDotDot(entry->d_name) || TypeOf(fd, *entry) != EntryType::kFolder ||
                std::strlen(entry->d_name) > kKeyNameLimit) {
                continue;
            }
            const size_t length = length_;
            // Unlike the folder walk, a name that does not fit ends the listing of this key.
            if (!Append(entry->d_name)) {
                VisitTooLong(rightsWord_, "KEY", entry->d_name);
                break;
            }
            const int child =
                openat(fd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) {
                // An error on opening a subkey ends the enumeration at this level.
                LogCallFailure(rightsWord_, "KEY", path_, "openat()", child, kLocationOpenFolder);
                // The path is cut back before the loop ends, so the caller's Truncate sees the
                // length it expects.
                Truncate(length);
                break;
            }
            // The child call closes its own descriptor, and the child is named relative to `fd`.
            WalkKey(child, ObjectLocation{fd, entry->d_name, false});
            Truncate(length);
        }
        closedir(key);
        ancestors_.Leave();
    }

    const char* rightsWord_;
};

}  // namespace

// Writing a zero into the last byte makes sure strlen in WalkBase stays within the buffer.
unsigned long ChangeFolder(AclmendFolderWalk& walk) {
    walk.currentPath[ACLMENDMD_PATH_SIZE - 1] = '\0';
    FolderWalker walker(walk);
    return walker.Run(walk.parentRights);
}

// A key path that contains "." or ".." returns 0 with no visit. Otherwise the folder is the
// settings root joined with the relative path; for example, "A\B" gives the root plus "/A/B".
unsigned long ChangeKey(AclmendKeyWalk& walk) {
    walk.keyPath[ACLMENDMD_PATH_SIZE - 1] = '\0';
    std::string relative;
    if (!KeyFolderPath(walk.keyPath, relative)) {
        return 0;
    }
    std::string folder = SystemSettingsRoot();
    if (!relative.empty()) {
        folder += "/" + relative;
    }
    // The key path as shown in messages; subkeys are appended to it.
    std::vector<char> display(ACLMENDMD_PATH_SIZE, '\0');
    const std::string shown = KeyDisplayPath(walk.keyPath);
    std::memcpy(display.data(), shown.data(), shown.size());
    KeyWalker walker(walk, display.data());
    return walker.Run(folder);
}

}  // namespace aclmend
