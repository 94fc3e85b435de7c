// Messages.h - the texts of aclmendmd's results, kept word for word.
#pragma once

#include <cstddef>

#include "permission/engine/LibaclBackend.h"

namespace aclmend {

// The message of validation result 1 to 7; `argument` fills the one "%s" where the text has
// one. Results 8 and 9 are API failures (FormatApiFailure); any other number gives "".
void FormatValidationMessage(int result, const char* argument, char* out, size_t size);

// "Windows API failed. Everyone = <rights word>. <label> = <path>. Windows API = <call>.
// Return = 0x%08x. GetLastError() = 0x%08x. Line = %d." where the label is "File or Folder" for
// file-system objects, else the kind word, and GetLastError() is errno.
void FormatApiFailure(const char* rightsWord, const char* label, const char* path,
                      const CallFailure& failure, char* out, size_t size);

}  // namespace aclmend
