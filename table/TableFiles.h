// TableFiles.h - collects the COUNTLOG files, sources and exclusion files of a table command
// run, and files the sources and exclusion files by PROGRAM-ID.
#pragma once

#include <string_view>

#include "core/base/Reporter.h"
#include "table/ProgramIdTable.h"
#include "table/TableData.h"

namespace qvrnx {

// "/IF": the one COUNTLOG; "/ID": every ".clg" file under the input folder, subfolders
// included, except the COPY-phrase companions ("___COPY.clg").
void CollectCountLogFiles(CVKTABData& data);

// "/SF": the one source; "/SD": every ".cob" file under the source folder. In folder mode the
// first PROGRAM-ID of each source found is entered into `table` with the source's path.
void CollectSourceFiles(CVKTABData& data, ProgramIdTable& table, std::u16string_view workFolder,
                        Reporter& reporter);

// With an exclusion folder ("/EX" in folder mode): every ".end" file under it, each entered
// into `table` under the first PROGRAM-ID it names. Files that are not exclusion files are
// reported (10062) and left out.
void CollectExclusionFiles(CVKTABData& data, ProgramIdTable& table, std::u16string_view workFolder,
                           Reporter& reporter);

// The folder searched for exclusion files: the "/EX" folder in folder mode, else empty.
std::u16string_view ExclusionFolder(const CVKTABData& data);

}  // namespace qvrnx
