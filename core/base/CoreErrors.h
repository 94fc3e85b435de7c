// CoreErrors.h - typed exceptions that carry the cause numbers of file and archive failures.
//
// File and archive operations throw these; the operation that opened the file catches them
// and turns each into one numbered message (the cause becomes the "Details" insert).
#pragma once

#include <stdexcept>
#include <string>

namespace qvrnx {

// Causes of a file failure, in the order whose numbers the cause texts 11000 + cause use.
enum class FileCause : unsigned {
    None = 0,
    Generic = 1,
    FileNotFound = 2,
    BadPath = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidFile = 6,
    RemoveCurrentDir = 7,
    DirectoryFull = 8,
    BadSeek = 9,
    HardIo = 10,
    SharingViolation = 11,
    LockViolation = 12,
    DiskFull = 13,
    EndOfFile = 14,
};

// Causes of an archive failure, numbered as the cause texts 12000 + cause use.
enum class ArchiveCause : unsigned {
    None = 0,
    Generic = 1,
    ReadOnly = 2,
    EndOfFile = 3,
    WriteOnly = 4,
    BadIndex = 5,
    BadClass = 6,
    BadSchema = 7,
};

// Exception kinds as GetCauseMessage numbers them.
enum class ExceptionKind : int { File = 0, Archive = 1 };

// Maps an operating-system error number (errno) to the file cause that describes it.
FileCause FileCauseFromErrno(int error);

// When a file failure happened: while opening (or creating) the file, or afterwards while
// reading, writing or closing it. Reports name the two differently ("when opening" against
// "while reading" / "while writing").
enum class FileStage { Open, ReadWrite };

class FileError : public std::runtime_error {
  public:
    FileError(FileCause cause, int osError = 0, FileStage stage = FileStage::ReadWrite)
        : std::runtime_error("file error"), cause_(cause), osError_(osError), stage_(stage) {}
    FileCause Cause() const { return cause_; }
    int OsError() const { return osError_; }
    FileStage Stage() const { return stage_; }
    bool DuringOpen() const { return stage_ == FileStage::Open; }

  private:
    FileCause cause_;
    int osError_;
    FileStage stage_;
};

class ArchiveError : public std::runtime_error {
  public:
    explicit ArchiveError(ArchiveCause cause)
        : std::runtime_error("archive error"), cause_(cause) {}
    ArchiveCause Cause() const { return cause_; }

  private:
    ArchiveCause cause_;
};

}  // namespace qvrnx
