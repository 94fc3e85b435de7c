// UnitMerge.cpp - one test case merged into another, unit by unit, for both record flavours.
#include "core/merge/UnitMerge.h"

#include "core/merge/LineMerge.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

template <class Unit>
int MergeUnitOf(Unit& into, const Unit& added, AccumulationMode mode, MergeStep step,
                LineChanges& changes) {
    // In NONUMBER mode the counts are added or, with CheckOnly, only compared. `changes` is never
    // touched in this mode.
    if (mode == AccumulationMode::NoNumber) {
        return AddCountsStrict(into, added, step == MergeStep::CheckOnly);
    }
    // In NUMBER mode with CheckOnly nothing is done and 0 is returned, since the merge by line
    // number has no failure case.
    if (step == MergeStep::AddCounts) {
        int32_t inserted = 0;
        int32_t deleted = 0;
        MergeLinesByNumber(added, into, inserted, deleted);
        // The counts accumulate, so one test-case merge sums the inserted and deleted lines of
        // every unit.
        changes.inserted += inserted;
        changes.deleted += deleted;
    }
    return 0;
}

template <class TestCase>
int MergeTestCaseOf(TestCase& into, const TestCase& added, AccumulationMode mode, MergeStep step) {
    // The changes start at 0 on each call, so the test case records only this merge's line
    // changes.
    LineChanges changes;
    const auto& addedUnits = added.GetProgramUnits();
    const auto& intoUnits = into.GetProgramUnits();
    auto from = addedUnits.begin();
    auto to = intoUnits.begin();
    // Units are paired by position. Extra units on either side are neither merged nor reported.
    for (; from != addedUnits.end() && to != intoUnits.end(); ++from, ++to) {
        // The name is checked first, so a pair that differs in both name and line reports
        // kProgramNameMismatch.
        if ((*from)->GetUnitName() != (*to)->GetUnitName()) {
            return msg::kProgramNameMismatch;
        }
        if ((*from)->GetProcedureDivisionLine() != (*to)->GetProcedureDivisionLine()) {
            return msg::kProcedureLineMismatch;
        }
        if (const int messageId = MergeUnitOf(**to, **from, mode, step, changes)) {
            return messageId;
        }
    }
    // CheckOnly leaves the dates and line counts as they were, even after a successful check.
    if (step == MergeStep::CheckOnly) {
        return 0;
    }
    into.SetLastDate(added.GetLastDate());
    into.SetLastTime(added.GetLastTime());
    // In NONUMBER mode the inserted and deleted counts keep whatever values `into` already had.
    if (mode == AccumulationMode::Number) {
        into.SetInsertedLines(changes.inserted);
        into.SetDeletedLines(changes.deleted);
    }
    return 0;
}

}  // namespace

int MergeUnitInto(CQVRNXInSideProgramInf& into, const CQVRNXInSideProgramInf& added,
                  AccumulationMode mode, MergeStep step, LineChanges& changes) {
    return MergeUnitOf(into, added, mode, step, changes);
}

int MergeUnitInto(CQVRNXInSideProgramInfCopyWord& into, const CQVRNXInSideProgramInfCopyWord& added,
                  AccumulationMode mode, MergeStep step, LineChanges& changes) {
    return MergeUnitOf(into, added, mode, step, changes);
}

int MergeTestCaseInto(CQVRNXTestCaseInf& into, const CQVRNXTestCaseInf& added,
                      AccumulationMode mode, MergeStep step) {
    return MergeTestCaseOf(into, added, mode, step);
}

int MergeTestCaseInto(CQVRNXTestCaseInfCopyWord& into, const CQVRNXTestCaseInfCopyWord& added,
                      AccumulationMode mode, MergeStep step) {
    return MergeTestCaseOf(into, added, mode, step);
}

}  // namespace qvrnx
