// MergeInf.cpp - CVKTABMergeInf, the check-and-add step of the cumulative merge.
#include "table/MergeInf.h"

#include "core/merge/LineMerge.h"

namespace qvrnx {

// In sequence mode it always succeeds and only accumulates the insert and delete counts.
// Otherwise, a nonzero result from AddCountsStrict is kept as the message and 0 is returned.
int CVKTABMergeInf::AddUnit(CQVRNXInSideProgramInf& merged, const CQVRNXInSideProgramInf& added) {
    if (sequenceMode_ != 0) {
        int32_t inserted = 0;
        int32_t deleted = 0;
        MergeLinesByNumber(added, merged, inserted, deleted);
        inserted_ += inserted;
        deleted_ += deleted;
        return 1;
    }
    if (const int failure = AddCountsStrict(merged, added); failure != 0) {
        message_ = failure;
        return 0;
    }
    return 1;
}

}  // namespace qvrnx
