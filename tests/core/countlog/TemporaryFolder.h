// TemporaryFolder.h - the shared scratch folder and file helpers under this area's names.
#pragma once

#include "tests/support/ScratchFolder.h"

namespace qvrnx::test {

using TemporaryFolder = testsupport::ScratchFolder;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

}  // namespace qvrnx::test
