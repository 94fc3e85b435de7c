// TableFiles.h - collects the COUNTLOG files, sources and exclusion files of a table command
// run, and files the sources and exclusion files by PROGRAM-ID.
#pragma once

#include <string_view>

#include "core/base/Reporter.h"
#include "table/ProgramIdTable.h"
#include "table/TableData.h"

namespace qvrnx {

// Each of the three returns false when a folder of its search could not be read; such a folder
// is reported (30032) and its files are left out.

// "/IF": the one COUNTLOG; "/ID": every ".clg" file under the input folder, subfolders
// included, except the COPY-phrase companions ("___COPY.clg").
bool CollectCountLogFiles(CVKTABData& data, Reporter& reporter);

// "/SF": the one source; "/SD": every ".cob" file under the source folder. In folder mode the
// first PROGRAM-ID of each source found is entered into `table` with the source's path.
bool CollectSourceFiles(CVKTABData& data, ProgramIdTable& table, std::u16string_view workFolder,
                        Reporter& reporter);

// With an exclusion folder ("/EX" in folder mode): every ".end" file under it, each entered
// into `table` under the first PROGRAM-ID it names. Files that are not exclusion files are
// reported (10062) and left out.
bool CollectExclusionFiles(CVKTABData& data, ProgramIdTable& table, std::u16string_view workFolder,
                           Reporter& reporter);

// The folder searched for exclusion files: the "/EX" folder in folder mode, else empty.
std::u16string_view ExclusionFolder(const CVKTABData& data);

}  // namespace qvrnx
