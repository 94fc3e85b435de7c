// UnitMerge.h - one test case merged into another, program unit by program unit: the merge step
// that accumulation files a new test case with and that adds up the test cases of a COUNTLOG.
#pragma once

#include <cstdint>

#include "core/model/RecordModes.h"
#include "core/model/TestCaseInf.h"

namespace qvrnx {

// AddCounts merges; CheckOnly only checks that the merge would succeed and changes nothing.
enum class MergeStep { AddCounts, CheckOnly };

// The lines a NUMBER-mode merge inserted into and deleted from the units it merged into.
struct LineChanges {
    int32_t inserted = 0;
    int32_t deleted = 0;
};

// Merges `added` into `into` in `mode`. NONUMBER: both units must hold the same lines, whose
// counts are added (10029 when the lines differ; lines walked before the difference keep their
// sums). NUMBER: `into` takes the lines of `added`, counts summed where a line was there before,
// and `changes` grows by the lines inserted and deleted. With CheckOnly, NONUMBER units are
// only compared and NUMBER units are left alone. Returns 0 or 10029.
int MergeUnitInto(CQVRNXInSideProgramInf& into, const CQVRNXInSideProgramInf& added,
                  AccumulationMode mode, MergeStep step, LineChanges& changes);
int MergeUnitInto(CQVRNXInSideProgramInfCopyWord& into, const CQVRNXInSideProgramInfCopyWord& added,
                  AccumulationMode mode, MergeStep step, LineChanges& changes);

// Merges every unit of `added` into the unit at the same position of `into` (the shorter list
// decides how many). Paired units must have the same name (else 10028) and PROCEDURE DIVISION
// line (else 10030). With AddCounts, `into` then takes the last date and time of `added` and,
// in NUMBER mode, the inserted and deleted lines of this merge summed over the units. Returns 0
// or the number of the message that says why not; the units merged before a failure keep
// their new counts.
int MergeTestCaseInto(CQVRNXTestCaseInf& into, const CQVRNXTestCaseInf& added,
                      AccumulationMode mode, MergeStep step);
int MergeTestCaseInto(CQVRNXTestCaseInfCopyWord& into, const CQVRNXTestCaseInfCopyWord& added,
                      AccumulationMode mode, MergeStep step);

}  // namespace qvrnx
