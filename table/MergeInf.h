// MergeInf.h - CVKTABMergeInf, the check-and-add step that adds one test case's program unit
// into the merged record of the cumulative form.
#pragma once

#include <cstdint>

#include "core/model/InSideProgramInf.h"

namespace qvrnx {

class CVKTABMergeInf {
  public:
    // `sequenceMode` nonzero: the lines carry source sequence numbers (NUMBER).
    explicit CVKTABMergeInf(int32_t sequenceMode) : sequenceMode_(sequenceMode) {}

    // Adds `added` into `merged`. With line numbers both units must hold the same lines (same
    // count, same numbers in the same order) and the counts are added; with sequence numbers
    // the lines are matched by number, lines missing on one side being inserted or dropped.
    // 1, or 0 with the failure's message id (10029) kept in GetMessage().
    int AddUnit(CQVRNXInSideProgramInf& merged, const CQVRNXInSideProgramInf& added);

    // The lines inserted into and deleted from merged units so far (sequence numbers only).
    int32_t GetInserted() const { return inserted_; }
    int32_t GetDeleted() const { return deleted_; }
    // The message id of the last failure; 0 until one occurs.
    int32_t GetMessage() const { return message_; }

  private:
    int32_t sequenceMode_;
    int32_t message_ = 0;
    int32_t inserted_ = 0;
    int32_t deleted_ = 0;
};

}  // namespace qvrnx
