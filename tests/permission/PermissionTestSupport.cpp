// PermissionTestSupport.cpp - scratch trees, ACL text, mounts and child processes.
#include "tests/permission/PermissionTestSupport.h"

#include <acl/libacl.h>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace aclmend::testing {
namespace {

// Provides test helpers for the permission tests: scratch folders that remove themselves, ACLs
// read and set through libacl's text form, temporary mounts, and child processes with a controlled
// environment and user. ScratchTree makes its tree under the temporary root and removes it through
// descriptors without leaving its device. Expected puts hand-written ACL text into the order
// libacl prints, so it compares equal with AclText. RunProgram forks and execs, collects standard
// error through a pipe until EOF, then waits for the exit status.
std::string TemporaryRoot() {
    for (const char* name : {"TMPDIR", "TEMP"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return value;
        }
    }
    return "/tmp";
}

// Removes everything inside the folder open as `fd` that lies on `device`, through descriptors
// so that paths of any length go; file systems mounted below are left alone.
void RemoveContents(int fd, dev_t device) {
    DIR* folder = fdopendir(fd);
    if (folder == nullptr) {
        close(fd);
        return;
    }
    while (const dirent* entry = readdir(folder)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
            continue;
        }
        struct stat status {};
        // Entries that cannot be stat'ed are skipped, and so are entries on another device, which
        // keeps removal out of mounts below. Symlinks are not followed, so a link is removed and
        // its target is not.
        if (fstatat(fd, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || status.st_dev != device) {
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            // The folder's mode is opened up first, so a folder made with a narrow mode such as
            // 0700 can still be opened and emptied.
            fchmodat(fd, name, 0700, 0);
            const int child = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0) {
                RemoveContents(child, device);
            }
            // The folder can only be removed after its contents are gone. The recursive call has
            // already closed the child descriptor through closedir.
            unlinkat(fd, name, AT_REMOVEDIR);
        } else {
            unlinkat(fd, name, 0);
        }
    }
    // closedir also closes fd, which fdopendir took over.
    closedir(folder);
}

// Makes the folder and its missing parents; folders that exist keep their mode.
void MakeFolders(const std::string& path) {
    // The search starts at index 1 so the leading "/" is not taken as an empty parent. Errors on
    // parents are ignored, and the final mkdir reports them.
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        mkdir(path.substr(0, slash).c_str(), 0755);
    }
    // A folder that already exists is accepted and keeps its mode.
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
        throw std::runtime_error("mkdir " + path + ": " + std::strerror(errno));
    }
}

// Ranks follow libacl's print order: owner 0, named user 1, owning group 2, named group 3, mask 4,
// other 5. For "g:27:rwx" the rank is 3 and id is 27.
int TagRank(const std::string& entry, unsigned long& id) {
    const size_t colon = entry.find(':');
    const std::string tag = entry.substr(0, colon);
    const std::string qualifier = entry.substr(colon + 1, entry.find(':', colon + 1) - colon - 1);
    id = qualifier.empty() ? 0 : std::stoul(qualifier);
    if (tag == "u") {
        return qualifier.empty() ? 0 : 1;
    }
    if (tag == "g") {
        return qualifier.empty() ? 2 : 3;
    }
    return tag == "m" ? 4 : 5;
}

}  // namespace

ScratchTree::ScratchTree(const std::string& label) {
    std::string pattern = TemporaryRoot() + "/aclmend-" + label + "-XXXXXX";
    // mkdtemp makes the folder with mode 0700. The chmod then widens it to 0755 so a child running
    // as another user can reach paths below it.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
    chmod(path_.c_str(), 0755);
}

ScratchTree::~ScratchTree() {
    struct stat status {};
    // O_NOFOLLOW keeps removal from following a symlink put in place of the tree. rmdir runs even
    // when the open fails.
    const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0 && fstat(fd, &status) == 0) {
        RemoveContents(fd, status.st_dev);
    } else if (fd >= 0) {
        close(fd);
    }
    rmdir(path_.c_str());
}

std::string ScratchTree::Folder(const std::string& relative, mode_t mode) const {
    const std::string path = At(relative);
    MakeFolders(path);
    // chmod runs after MakeFolders, so a folder that already exists also gets the mode.
    chmod(path.c_str(), mode);
    return path;
}

std::string ScratchTree::File(const std::string& relative, mode_t mode,
                              const std::string& text) const {
    const std::string path = At(relative);
    // At always inserts a '/', so the slash is found and the parent part is never empty.
    const size_t slash = path.rfind('/');
    MakeFolders(path.substr(0, slash));
    WriteFile(path, text);
    chmod(path.c_str(), mode);
    return path;
}

std::string AclText(const std::string& path, bool defaultAcl) {
    acl_t acl = acl_get_file(path.c_str(), defaultAcl ? ACL_TYPE_DEFAULT : ACL_TYPE_ACCESS);
    if (acl == nullptr) {
        throw std::runtime_error("acl_get_file " + path + ": " + std::strerror(errno));
    }
    // Abbreviated tags and numeric ids with ',' between entries give the form Expected produces.
    char* text = acl_to_any_text(acl, nullptr, ',', TEXT_ABBREVIATE | TEXT_NUMERIC_IDS);
    std::string result = text != nullptr ? text : "";
    acl_free(text);
    acl_free(acl);
    return result;
}

void SetAclText(const std::string& path, const std::string& text, bool defaultAcl) {
    acl_t acl = acl_from_text(text.c_str());
    if (acl == nullptr) {
        throw std::runtime_error("acl_from_text " + text);
    }
    const int done =
        acl_set_file(path.c_str(), defaultAcl ? ACL_TYPE_DEFAULT : ACL_TYPE_ACCESS, acl);
    // errno is saved before acl_free, so the error reported is the one from acl_set_file.
    const int error = errno;
    acl_free(acl);
    if (done != 0) {
        throw std::runtime_error("acl_set_file " + path + ": " + std::strerror(error));
    }
}

uint32_t AdministratorsGid() {
    for (const char* name : {"sudo", "wheel", "admin"}) {
        if (const group* found = getgrnam(name)) {
            return found->gr_gid;
        }
    }
    // With none of the three groups present, the id 0 is used.
    return 0;
}

std::string Expected(const std::string& text) {
    std::string filled;
    for (char c : text) {
        if (c == '@') {
            filled += std::to_string(AdministratorsGid());
        } else {
            filled.push_back(c);
        }
    }
    std::vector<std::string> entries;
    std::stringstream stream(filled);
    for (std::string entry; std::getline(stream, entry, ',');) {
        entries.push_back(entry);
    }
    // The sort is by rank, then by numeric id. For example, "o::r--,g:27:rw-,u::rw-" becomes
    // "u::rw-,g:27:rw-,o::r--".
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::string& a, const std::string& b) {
                         unsigned long idA = 0;
                         unsigned long idB = 0;
                         const int rankA = TagRank(a, idA);
                         const int rankB = TagRank(b, idB);
                         return rankA != rankB ? rankA < rankB : idA < idB;
                     });
    std::string out;
    for (const std::string& entry : entries) {
        out += (out.empty() ? "" : ",") + entry;
    }
    return out;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps "\r\n" as the tool wrote it.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    // The file is truncated, so WriteFile(path, "") empties an existing log.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
    out << text;
}

bool Exists(const std::string& path) {
    struct stat status {};
    // lstat makes a symlink count as existing even when its target does not.
    return lstat(path.c_str(), &status) == 0;
}

Mount Mount::Ramfs(const std::string& folder) {
    Mount mount;
    mount.folder_ = folder;
    // On failure mounted_ stays false and the reason holds the error text, so callers can skip the
    // test.
    if (::mount("ramfs", folder.c_str(), "ramfs", 0, "mode=0755") != 0) {
        mount.reason_ = std::string("this machine does not let the test mount a ramfs (") +
                        std::strerror(errno) + "); it needs root with CAP_SYS_ADMIN";
        return mount;
    }
    mount.mounted_ = true;
    return mount;
}

Mount Mount::Bind(const std::string& source, const std::string& folder) {
    Mount mount;
    mount.folder_ = folder;
    if (::mount(source.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        mount.reason_ = std::string("this machine does not let the test make a bind mount (") +
                        std::strerror(errno) + "); it needs root with CAP_SYS_ADMIN";
        return mount;
    }
    mount.mounted_ = true;
    return mount;
}

Mount::Mount(Mount&& other) noexcept
    : folder_(std::move(other.folder_)),
      mounted_(other.mounted_),
      reason_(std::move(other.reason_)) {
    // Clearing the moved-from flag means only one object unmounts.
    other.mounted_ = false;
}

Mount::~Mount() {
    if (mounted_) {
        // A detaching unmount succeeds even while the mount is still busy.
        umount2(folder_.c_str(), MNT_DETACH);
    }
}

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment, int userId) {
    // argv[0] is the program path, followed by the arguments.
    std::vector<std::string> argumentStore{program};
    argumentStore.insert(argumentStore.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argumentStore) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    std::map<std::string, std::string> full = environment;
    // Sanitizer options pass through from this process unless the caller sets them.
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name); value != nullptr && !full.count(name)) {
            full[name] = value;
        }
    }
    std::vector<std::string> environmentStore;
    for (const auto& [name, value] : full) {
        environmentStore.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& text : environmentStore) {
        envp.push_back(text.data());
    }
    envp.push_back(nullptr);

    int errorPipe[2];
    // O_CLOEXEC closes both original pipe ends at exec. The dup2 copy on stderr carries no
    // close-on-exec flag, so it stays open in the program.
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        dup2(errorPipe[1], STDERR_FILENO);
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, STDIN_FILENO);
        dup2(devNull, STDOUT_FILENO);
        // The alarm survives execve. A hung child ends by SIGALRM, which Run's signal check
        // reports.
        alarm(60);  // a child that hangs is ended, and the test fails
        // Supplementary groups and the gid must be dropped before setuid, because afterwards the
        // child can no longer change them. Any failure exits with 126.
        if (userId >= 0 && (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(userId)) != 0 ||
                            setuid(static_cast<uid_t>(userId)) != 0)) {
            _exit(126);
        }
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    // The parent closes its write end, so read sees EOF once the child and anything it started
    // close stderr.
    close(errorPipe[1]);
    ProcessResult result;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(errorPipe[0], buffer, sizeof buffer);
        if (got > 0) {
            result.standardError.append(buffer, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            break;
        }
    }
    close(errorPipe[0]);
    int status = 0;
    // waitpid is retried when a signal interrupts it.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // When a signal ends the child, exitCode stays at -1 and signal is set.
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }
    return result;
}

std::string AclmendProgram() {
    // QVRNX_BIN_DIR is a macro supplied at build time.
    return std::string(QVRNX_BIN_DIR) + "/aclmend";
}

}  // namespace aclmend::testing
