// MessageIds.h - names for the numbered messages that the code raises.
#pragma once

namespace qvrnx::msg {

// COUNTLOG reading and writing.
inline constexpr int kCountLogReadFileError = 10012;
inline constexpr int kCountLogReadMemory = 10013;
inline constexpr int kCountLogReadArchiveError = 10014;
inline constexpr int kCountLogOpenForWriteError = 10015;
inline constexpr int kCountLogWriteFileError = 10016;
inline constexpr int kCountLogWriteMemory = 10017;
inline constexpr int kCountLogWriteArchiveError = 10018;

// Names longer than 255 bytes.
inline constexpr int kFileNameTooLong = 10107;

// Cause texts: base + cause number.
inline constexpr int kFileCauseBase = 11000;
inline constexpr int kArchiveCauseBase = 12000;

// Internal and work-folder errors.
inline constexpr int kInternalError = 13000;
inline constexpr int kWorkFolderError = 13001;

}  // namespace qvrnx::msg
