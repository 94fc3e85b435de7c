// LineMerge.h - the line-level merge rules shared by the accumulation engine and the test-case
// merge: strict addition of counts (NONUMBER) and the merge by line number (NUMBER), each for
// both record flavours.
#pragma once

#include <cstdint>

#include "core/model/InSideProgramInf.h"

namespace qvrnx {

// The plain sum of two run counts, held within the 32-bit range. A line without count (-1) on
// both sides gives -2; every reader treats any negative count as "no count".
int32_t SumRunCounts(int32_t existing, int32_t added);

// NONUMBER: both units must hold the same lines in the same order (same line numbers; for
// COPY phrases the same line keys and statement texts). Unless `checkOnly`, the counts of
// `newUnit` are added to those of `existing` line by line. Returns 0, or 10029 when the line
// structure differs (lines walked before the difference keep their sums).
int AddCountsStrict(CQVRNXInSideProgramInf& existing, const CQVRNXInSideProgramInf& newUnit,
                    bool checkOnly = false);
int AddCountsStrict(CQVRNXInSideProgramInfCopyWord& existing,
                    const CQVRNXInSideProgramInfCopyWord& newUnit, bool checkOnly = false);

// NUMBER: `existing` takes exactly the lines of `newUnit`, with summed counts where a line
// existed before. `inserted` and `deleted` receive the numbers of lines added to and removed
// from `existing`.
void MergeLinesByNumber(const CQVRNXInSideProgramInf& newUnit, CQVRNXInSideProgramInf& existing,
                        int32_t& inserted, int32_t& deleted);
void MergeLinesByNumber(const CQVRNXInSideProgramInfCopyWord& newUnit,
                        CQVRNXInSideProgramInfCopyWord& existing, int32_t& inserted,
                        int32_t& deleted);

}  // namespace qvrnx
