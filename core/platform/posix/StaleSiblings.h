// StaleSiblings.h - removes the hidden siblings that interrupted runs left beside a target.
#pragma once

#include <string>

namespace qvrnx::platform::posix {

// Removes the files "<folder>/<prefix>XXXXXX" (six characters of a unique part) that were last
// changed before this process started and that no process holds locked: the leftovers of
// replacements that never finished. Failures are ignored.
void RemoveStaleSiblings(const std::string& folder, const std::string& prefix);

}  // namespace qvrnx::platform::posix
