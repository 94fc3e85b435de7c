// FullFolder.h - folders in which writing fails: a small tmpfs filled to the last block, and a
// folder the tests' unprivileged user may not write to.
#pragma once

#include <string>

namespace qvrnx::testsupport {

// Mounts a small tmpfs on `folder` (which must exist) for the life of the object. Mounting
// needs root; Mounted() tells whether it worked.
class SmallFileSystem {
  public:
    SmallFileSystem(const std::string& folder, long long sizeBytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    // Writes a filler file until the file system is full: every later write fails with ENOSPC.
    void FillUp() const;

  private:
    std::string folder_;
    bool mounted_ = false;
};

// The user id the tests drop to in a child process so that folder permissions hold even when
// the tests run as root ("nobody").
inline constexpr int kUnprivilegedUser = 65534;

// Gives everybody access to `path` (mode 0777 for folders, 0666 for files).
void OpenToEverybody(const std::string& path);
// Lets nobody but the owner write into `folder` (mode 0555).
void MakeReadOnly(const std::string& folder);

}  // namespace qvrnx::testsupport
