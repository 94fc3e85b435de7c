// StaleSiblings.h - removes the siblings that interrupted runs left beside a target.
#pragma once

#include <string_view>

namespace qvrnx::platform::win32 {

// Removes the files "<folder>\<prefix>XXXXXX" (six characters of a unique part) that were last
// written before this process started and that no process holds open: the leftovers of
// replacements that never finished. A sibling another run still writes is open without
// sharing, so Windows refuses to remove it. Failures are ignored.
void RemoveStaleSiblings(std::u16string_view folder, std::u16string_view prefix);

}  // namespace qvrnx::platform::win32
