// Messages.cpp - the texts of aclmendmd's results.
#include "permission/engine/Messages.h"

#include <cstdio>

#include "permission/aclmendmd.h"

namespace aclmend {

void FormatValidationMessage(int result, const char* argument, char* out, size_t size) {
    // With no room at all nothing is written, not even the terminating null; otherwise snprintf
    // cuts each text to `size` and always ends it with a null.
    if (size == 0) {
        return;
    }
    // A null argument, which ProcessRequest passes for result 1, prints as empty text in the
    // messages that have a "%s".
    const char* value = argument != nullptr ? argument : "";
    switch (result) {
        case ACLMENDMD_BAD_PARAMETER_COUNT:
            std::snprintf(out, size, "The number of parameters is numbers except three.");
            return;
        case ACLMENDMD_BAD_RIGHTS_WORD:
            std::snprintf(out, size, "The 1st parameter is wrong. The 1st parameter = %s.", value);
            return;
        case ACLMENDMD_BAD_KIND_WORD:
            std::snprintf(out, size, "The 2nd parameter is wrong. The 2nd parameter = %s.", value);
            return;
        case ACLMENDMD_NO_FILE:
            std::snprintf(out, size, "The file or the folder is not exists. File or Folder = %s.",
                          value);
            return;
        case ACLMENDMD_NO_KEY:
            std::snprintf(out, size, "The registry key is not exists. Registry key = %s.", value);
            return;
        case ACLMENDMD_OS_WITHOUT_SECURITY:
            std::snprintf(out, size, "OS doese not correspond to security.");
            return;
        case ACLMENDMD_DRIVE_WITHOUT_SECURITY:
            std::snprintf(out, size, "Drive does not correspond to security. Drive = %s.", value);
            return;
        // Any result outside 1 to 7, including the API failures 8 and 9, leaves an empty message.
        default:
            out[0] = '\0';
            return;
    }
}

void FormatApiFailure(const char* rightsWord, const char* label, const char* path,
                      const CallFailure& failure, char* out, size_t size) {
    // The return value and errno are cast to unsigned int, so a -1 return prints as 0xffffffff and
    // errno 2 as 0x00000002; a long keeps only what fits in unsigned int.
    std::snprintf(out, size,
                  "Windows API failed. Everyone = %s. %s = %s. Windows API = %s. Return = 0x%08x. "
                  "GetLastError() = 0x%08x. Line = %d.",
                  rightsWord, label, path, failure.call,
                  static_cast<unsigned int>(failure.returned),
                  static_cast<unsigned int>(failure.error), failure.location);
}

}  // namespace aclmend
