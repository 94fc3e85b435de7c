// RepeatedProgramMerge.h - merges programs that occur more than once in the lists of a COUNT
// information file.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "core/model/ProgramInf.h"

namespace qvrnx {

// For each program, every later program of the same name (exact comparison) is checked against
// it, its run counts are added to the earlier one's, its last date and time become the earlier
// one's, and it is removed from the list. Returns 0, or on the first mismatch its message
// number (10027 to 10030); programs absorbed before the mismatch are removed, the mismatching
// one stays and the earlier program's counts are left as they were.
int MergeRepeatedProgramList(std::list<std::unique_ptr<CQVRNXProgramInf>>& programs);
int MergeRepeatedProgramList(std::list<std::unique_ptr<CQVRNXProgramInfCopyWord>>& programs);

// The sum of two run counts, where a negative count means "no count" and adds nothing: -1
// when both have none, the one count when only one has one, else the sum (held at the 32-bit
// maximum).
int32_t AddRunCounts(int32_t earlier, int32_t later);

}  // namespace qvrnx
