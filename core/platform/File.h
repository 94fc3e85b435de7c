// File.h - an open file: reading, writing and positioning with errors as error numbers.
//
// Readers keep writers out (others may read, nobody may write); writers keep everybody out.
// On POSIX that is a shared or exclusive fcntl lock beside the open, on Windows the share mode
// of the open itself ("deny write" for readers, exclusive for writers). Every operation that
// can fail returns 0 or the operating system's error number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qvrnx::platform {

class File {
  public:
    File() = default;
    ~File();
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens an existing file for reading; others may read it too but not write it.
    int OpenForReading(std::u16string_view path);
    // Creates the file, or truncates an existing one, for writing; nobody else may open it.
    int CreateForWriting(std::u16string_view path);
    // Opens a log-like file for appending, making it when absent. Only a regular file is taken:
    // a symbolic link (POSIX ELOOP, Windows ERROR_CANT_RESOLVE_FILENAME), a folder, pipe or
    // device (EINVAL, ERROR_BAD_FILE_TYPE) and on POSIX a file of another user (EPERM) are
    // refused. Keeps other writers out, waiting while another process appends, so that the
    // lines of concurrent runs never mix.
    int OpenForAppending(std::u16string_view path);
    // Creates the hidden sibling ".<name>.<unique part>" of `target` in the target's folder,
    // for writing with nobody else let in, so that a complete file can be renamed over the
    // target. Siblings of the same target left by runs that ended before this process started
    // (interrupted hard) are removed first; a sibling another process still writes is kept.
    int CreateSiblingForWriting(std::u16string_view target, std::u16string& path);
    // Creates a new file named `prefix` + a unique part in `folder` (never an existing one),
    // for writing with nobody else let in; its path goes to `path`.
    int CreateUniqueForWriting(std::u16string_view folder, std::u16string_view prefix,
                               std::u16string& path);

    // Reads up to `size` bytes; `got` is 0 at end of file.
    int Read(void* buffer, size_t size, size_t& got);
    // Writes all `size` bytes or fails.
    int Write(const void* data, size_t size);
    // Sets the position to `offset` bytes from the start.
    int Seek(int64_t offset);
    // Size of the open file in bytes, or -1.
    int64_t Size() const;
    // Flushes written data to the device.
    int Sync();
    // Closes the file; returns the error of the close, if any. A closed File closes again as 0.
    int Close();

    bool IsOpen() const { return handle_ != kClosed; }

  private:
    // The descriptor (POSIX) or the handle (Windows) of the open file.
    static constexpr intptr_t kClosed = -1;
    intptr_t handle_ = kClosed;
};

// True when `error`, returned by an open above, tells that another process holds the file with
// a lock that conflicts with the one asked for (the file is in use): POSIX a conflicting fcntl
// lock, Windows a sharing or lock violation.
bool IsLockConflict(int error);

}  // namespace qvrnx::platform
