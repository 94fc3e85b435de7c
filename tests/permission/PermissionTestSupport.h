// PermissionTestSupport.h - scratch trees, real ACLs read back with libacl, mounts and child
// processes for the permission tool's tests. Nothing here is shared with the coverage tests.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace aclmend::testing {

// A fresh folder "<TMPDIR or /tmp>/aclmend-<label>-XXXXXX", removed with everything in it. The
// removal never crosses into a file system mounted below it.
class ScratchTree {
  public:
    explicit ScratchTree(const std::string& label = "test");
    ~ScratchTree();
    ScratchTree(const ScratchTree&) = delete;
    ScratchTree& operator=(const ScratchTree&) = delete;

    const std::string& Path() const { return path_; }
    std::string At(const std::string& relative) const { return path_ + "/" + relative; }
    // Makes a folder (and its missing parents) below the scratch folder and gives it `mode`;
    // returns its path.
    std::string Folder(const std::string& relative, mode_t mode = 0755) const;
    // Makes a file with `mode` and `text` (and its missing folders); returns its path.
    std::string File(const std::string& relative, mode_t mode = 0644,
                     const std::string& text = "") const;

  private:
    std::string path_;
};

// The object's access ACL (or default ACL) as libacl writes it, short form with numeric ids:
// "u::rw-,g::r--,g:27:rwx,m::rwx,o::r--". The default ACL of a folder without one is "" (files
// have none to read).
// Throws std::runtime_error when it cannot be read.
std::string AclText(const std::string& path, bool defaultAcl = false);
// Sets an ACL from text in the same form. Throws std::runtime_error on failure.
void SetAclText(const std::string& path, const std::string& text, bool defaultAcl = false);

// `text` with every "@" replaced by the administrators group's id (looked up here on its own:
// the first of "sudo", "wheel", "admin", else 0) and the entries put in the order the system
// keeps them (owner, named users, owning group, named groups, mask, other; named by id).
std::string Expected(const std::string& text);
uint32_t AdministratorsGid();

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
bool Exists(const std::string& path);

// A file system mounted on a folder for the test's time. `Mounted()` is false, with the reason,
// when this machine does not let the test mount (no CAP_SYS_ADMIN, for one).
class Mount {
  public:
    // A ramfs: a file system that takes no ACLs (ENOTSUP).
    static Mount Ramfs(const std::string& folder);
    // `source` bound on `folder`.
    static Mount Bind(const std::string& source, const std::string& folder);
    Mount(Mount&& other) noexcept;
    Mount& operator=(Mount&&) = delete;
    ~Mount();

    bool Mounted() const { return mounted_; }
    const std::string& Reason() const { return reason_; }

  private:
    Mount() = default;
    std::string folder_;
    bool mounted_ = false;
    std::string reason_;
};

struct ProcessResult {
    int exitCode = -1;  // -1 when a signal ended the child
    int signal = 0;
    std::string standardError;
};

// Runs a program with exactly `environment` plus the sanitizer options of this process. With
// `userId` not negative the child drops to that user and group (and no supplementary groups)
// before exec. Exit code 127 means the child could not start the program.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment, int userId = -1);

// The built aclmend program.
std::string AclmendProgram();

}  // namespace aclmend::testing
