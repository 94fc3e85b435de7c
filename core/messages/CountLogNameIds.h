// CountLogNameIds.h - names for the texts that COUNTLOG file names are built from.
//
// The libraries of the programs that write COUNTLOGs carry them: QVK7TRC2 (accumulation
// command) and QVK7TRC1 (GUI). The table command's library uses 20262 for another text.
#pragma once

namespace qvrnx::msg {

// Parts of COUNTLOG file names: ".clg", the path separator, "___COPY.clg".
inline constexpr int kCountLogExtension = 20258;
inline constexpr int kPathSeparator = 20259;
inline constexpr int kCopyCountLogSuffix = 20262;

}  // namespace qvrnx::msg
