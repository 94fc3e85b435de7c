// ConversionResult.h - the outcome of a whole-file conversion and the names of its steps.
#pragma once

#include <string>
#include <utility>

#include "core/platform/SystemErrors.h"

namespace qvrnx {

// Which file was at fault when a conversion failed.
inline constexpr int kSideOutput = 0;
inline constexpr int kSideInput = 1;

// Error code of a failure that is not an operating system error (bad input bytes, a signature
// the converter does not take, an over-long line). It is the system's "illegal byte sequence"
// number (Windows: "no mapping for the Unicode character"), so that the system's description
// shown with the failure says what went wrong.
inline const int kConversionErrorCode = platform::InvalidCharacterError();

// Names of the steps a conversion can fail in.
namespace step {
inline constexpr const char* kCreateFile = "CreateFile";
inline constexpr const char* kMalloc = " malloc";
inline constexpr const char* kReadFile = "ReadFile";
inline constexpr const char* kSetFilePointer = "SetFilePointer";
inline constexpr const char* kRealloc = "realloc";
inline constexpr const char* kWriteFile = "WriteFile";
inline constexpr const char* kCloseHandle = "CloseHandle";
inline constexpr const char* kSignatureUtf8 = "Signature(UTF8)";
inline constexpr const char* kSignatureUcs2L = "Signature(UCS2L)";
inline constexpr const char* kSignatureUcs2B = "Signature(UCS2B)";
inline constexpr const char* kUcs2ToUtf8 = "MDucs2utf8";
inline constexpr const char* kUtf8ToUcs2 = "MDutf8ucs2";
}  // namespace step

struct ConversionResult {
    bool succeeded = true;
    // On failure: kSideInput or kSideOutput.
    int side = kSideOutput;
    // On failure: the failing step, empty when the failure belongs to no step.
    std::string step;
    // On failure: the operating system's error number, or kConversionErrorCode.
    int errorCode = 0;

    static ConversionResult Failure(int side, std::string step, int errorCode) {
        return ConversionResult{false, side, std::move(step), errorCode};
    }
};

}  // namespace qvrnx
