// RemoveTree.h - removes a folder with everything below it, also paths longer than Windows'
// usual 260 characters.
#pragma once

#include <string>

namespace qvrnx::testsupport {

// Removes `folder` and everything in it; failures are ignored.
void RemoveTree(const std::string& folder);

}  // namespace qvrnx::testsupport
