// SourceProgramId.h - reads the first PROGRAM-ID of a COBOL source.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/Reporter.h"

namespace qvrnx {

// The first PROGRAM-ID of the source at `sourcePath` (Shift-JIS when `sourceEncoding` is 0,
// else UTF-8), found by the keyword rule of the source analysis in a working copy made in
// `workFolder`. Null after reporting, with the
// source's path, 30003 (no working copy), 30026 (the copy cannot be opened), 30027 (a read
// error) or 30028 (no PROGRAM-ID line).
std::optional<std::u16string> ReadFirstProgramId(std::u16string_view sourcePath,
                                                 int32_t sourceEncoding,
                                                 std::u16string_view workFolder,
                                                 Reporter& reporter);

}  // namespace qvrnx
