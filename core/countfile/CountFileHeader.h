// CountFileHeader.h - reads the first line of a COUNT information file's working copy and
// tells which header it carries.
#pragma once

#include <string_view>

#include "core/base/Reporter.h"
#include "core/countfile/CountFileLine.h"

namespace qvrnx {

// Opens the working copy `workPath` and tests its first line against the header texts.
// CountHeader::None also when the copy cannot be opened (reported as 10049) or read (10050),
// both naming `countFileName`, or when it is empty.
CountHeader ReadCountHeader(std::u16string_view workPath, std::u16string_view countFileName,
                            Reporter& reporter);

// Reports a failure to open the COUNT file `countFileName` (10049) or to read it (10050) with
// the cause text of the operating system's error number `error`.
void ReportCountFileError(int messageId, std::u16string_view countFileName, int error,
                          Reporter& reporter);

}  // namespace qvrnx
