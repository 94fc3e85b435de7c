// ReplacingFileWriter.cpp - Windows replace-by-rename: a sibling ".<name>.XXXXXX" is written,
// flushed and put in the target's place with ReplaceFileW, which keeps the target's
// attributes and access rights (MoveFileExW when there is no target yet).
#include "core/platform/ReplacingFileWriter.h"

#include <windows.h>

#include <string>

#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/platform/win32/TemporaryFileRegistry.h"
#include "core/platform/win32/WideText.h"

namespace qvrnx::platform {
namespace {

using win32::LastError;
using win32::Wide;

bool EndsWithSeparator(std::u16string_view path) {
    return !path.empty() && (path.back() == u'\\' || path.back() == u'/');
}

// ReplaceFileW fails in two ways after the target has already been moved aside or removed;
// the new file is then moved into place by name so that the target is not left missing.
bool TargetWasMovedAside(int error) {
    return error == ERROR_UNABLE_TO_MOVE_REPLACEMENT || error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2;
}

// 0 when the target may be replaced now: no other process holds it open without letting it be
// deleted (a COUNTLOG shown elsewhere is held so). Asked before ReplaceFileW, which some
// systems leave a backup file of their own behind when it fails on a held target.
int CheckTargetIsFree(const std::u16string& target) {
    HANDLE probe = CreateFileW(Wide(target).c_str(), DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (probe == INVALID_HANDLE_VALUE) {
        return LastError();
    }
    CloseHandle(probe);
    return 0;
}

// The replaced file keeps the attributes it had (hidden, archive, ...), whether or not the
// system's ReplaceFileW carries them over.
void KeepAttributes(const std::u16string& target, DWORD attributes) {
    const DWORD now = GetFileAttributesW(Wide(target).c_str());
    if (now != INVALID_FILE_ATTRIBUTES && now != attributes) {
        SetFileAttributesW(Wide(target).c_str(), attributes);
    }
}

int PutInPlace(const std::u16string& temporary, const std::u16string& target) {
    const DWORD attributes = GetFileAttributesW(Wide(target).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return RenameReplacing(temporary, target);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return ERROR_ACCESS_DENIED;
    }
    if (const int held = CheckTargetIsFree(target); held != 0) {
        return held;
    }
    if (ReplaceFileW(Wide(target).c_str(), Wide(temporary).c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
        win32::ForgetTemporaryFile(temporary);
        KeepAttributes(target, attributes);
        return 0;
    }
    const int error = LastError();
    if (TargetWasMovedAside(error) && RenameReplacing(temporary, target) == 0) {
        return 0;
    }
    return error;
}

}  // namespace

ReplacingFileWriter::~ReplacingFileWriter() {
    Abandon();
}

int ReplacingFileWriter::Begin(std::u16string_view target) {
    Abandon();
    if (target.empty() || EndsWithSeparator(target)) {
        return ERROR_DIRECTORY;
    }
    std::u16string temporary;
    int error = file_.CreateSiblingForWriting(target, temporary);
    if (error != 0) {
        return error;
    }
    target_ = std::u16string(target);
    temporary_ = std::move(temporary);
    writeError_ = 0;
    return 0;
}

int ReplacingFileWriter::Write(const void* data, size_t size) {
    if (temporary_.empty()) {
        return ERROR_INVALID_HANDLE;
    }
    if (writeError_ != 0) {
        return writeError_;
    }
    writeError_ = file_.Write(data, size);
    return writeError_;
}

int ReplacingFileWriter::Commit() {
    if (temporary_.empty()) {
        return ERROR_INVALID_HANDLE;
    }
    int error = writeError_;
    if (error == 0) {
        error = file_.Sync();
    }
    const int closeError = file_.Close();
    if (error == 0) {
        error = closeError;
    }
    if (error == 0) {
        error = PutInPlace(temporary_, target_);
    }
    if (error != 0) {
        Abandon();
        return error;
    }
    temporary_.clear();
    target_.clear();
    return 0;
}

void ReplacingFileWriter::Abandon() {
    file_.Close();
    if (!temporary_.empty()) {
        RemoveFile(temporary_);
    }
    temporary_.clear();
    target_.clear();
    writeError_ = 0;
}

}  // namespace qvrnx::platform
