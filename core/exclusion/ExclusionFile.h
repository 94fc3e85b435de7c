// ExclusionFile.h - reading exclusion statement number direction files (".end").
//
// The file starts with the header line "LUMORAN QV-RUNTALLIX Exclusion Statement Number
// Direction File" (or its Japanese form), then program markers "******[PROGRAM-ID]******",
// each followed by statement lines: the statement number in six characters and a reason.
#pragma once

#include <string>
#include <string_view>

#include "core/base/Reporter.h"
#include "core/figures/ExclusionMap.h"
#include "core/text/TextEncoding.h"

namespace qvrnx {

// How a consumer shows the reason of an excluded statement.
enum class ExclusionReasonStyle {
    Hash,           // "# " + reason (coverage view, CSV forms)
    ExcludedLabel,  // catalogue text 20356 ("Excluded:%s") with the reason (source viewer)
};

// Empties `map` and fills it from the file (in `encoding`, read
// through a working copy in `workFolder`). 0 when read to the end; -1 after reporting the
// failure (a conversion failure, 10023 when the working copy cannot be opened, 10062 (as
// information) when the header is not an exclusion file header).
int LoadExceptionMap(std::u16string_view path, TextEncoding encoding,
                     std::u16string_view workFolder, ExclusionMap& map, ExclusionReasonStyle style,
                     Reporter& reporter);

// 1 with the first PROGRAM-ID of the file in `programId` (empty when the file names none);
// 0 when the header is not an exclusion file header (nothing reported); -1 when the file could
// not be converted or opened or has no line.
int ReadExceptionProgramId(std::u16string_view path, TextEncoding encoding,
                           std::u16string_view workFolder, std::u16string& programId,
                           Reporter& reporter);

// The check of a chosen exclusion file against the COUNTLOG program `countLogProgramId`:
// 0 when the file's first PROGRAM-ID equals it without regard to case; otherwise reports and
// returns 10062 (not an exclusion file, or it cannot be read) or 10064 (both PROGRAM-IDs
// differ; a file that names none differs too).
int CheckExclusionFileProgram(std::u16string_view path, TextEncoding encoding,
                              std::u16string_view workFolder, std::u16string_view countLogProgramId,
                              Reporter& reporter);

}  // namespace qvrnx
