// FolderCheck.h - the checks of the COUNTLOG folder and the work folder before a run.
#pragma once

#include <string>

#include "accumulate/QvrnData.h"
#include "core/base/Reporter.h"

namespace qvrnx {

enum class FolderRole { kCountLog, kWork };

// Makes `folder` absolute and canonical in place and checks it: not longer than 255 bytes
// before and after canonicalisation (10106), not the root (10404), absolute (work folder,
// 10400), existing (10067 / 10069) and a folder (10068 / 10070). Reports the first failure
// with the folder's path and returns its message number; 0 when the folder can be used.
int CheckFolder(std::u16string& folder, FolderRole role, Reporter& reporter);

// Checks the COUNTLOG folder, then the work folder; 0, or the number of the first failure.
int CheckFolders(CQvrnData& options, Reporter& reporter);

}  // namespace qvrnx
