// SourceProgramId.h - reads the first PROGRAM-ID of a COBOL source.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/base/Reporter.h"
#include "core/text/TextEncoding.h"

namespace qvrnx {

// The first PROGRAM-ID of the source at `sourcePath`, found by the keyword rule of the source
// analysis in a working copy made in `workFolder`. Null after reporting, with the
// source's path, 30003 (no working copy), 30026 (the copy cannot be opened), 30027 (a read
// error) or 30028 (no PROGRAM-ID line).
std::optional<std::u16string> ReadFirstProgramId(std::u16string_view sourcePath,
                                                 TextEncoding sourceEncoding,
                                                 std::u16string_view workFolder,
                                                 Reporter& reporter);

}  // namespace qvrnx
