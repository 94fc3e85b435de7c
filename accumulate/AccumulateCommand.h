// AccumulateCommand.h - the run of the accumulation command once its messages are loaded.
#pragma once

#include <string>
#include <vector>

#include "core/base/Reporter.h"

namespace qvrnx {

// Prints the banner, reads the options, checks the folders and processes the first acceptable
// COUNT information file. `arguments` excludes the program name. Returns the exit code.
int RunAccumulateCommand(const std::vector<std::u16string>& arguments, Reporter& reporter);

}  // namespace qvrnx
