// UnitMergeTest.cpp - MergeUnitInto: counts added when the lines match, 10029 when they do not,
// the merge by line number, and a check that changes nothing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/merge/UnitMerge.h"

namespace qvrnx {
namespace {

using Lines = std::vector<std::pair<int32_t, int32_t>>;  // line number, run count

CQVRNXInSideProgramInf Unit(const Lines& lines) {
    CQVRNXInSideProgramInf unit(u"PROGA", 10);
    for (const auto& [number, count] : lines) {
        unit.AddLine(CQVRNXLineInf(number, count, 0));
    }
    return unit;
}

// Reduces a unit to (number, count) pairs so whole units can be compared in one expectation.
Lines LinesOf(const CQVRNXInSideProgramInf& unit) {
    Lines lines;
    for (const auto& line : unit.GetLines()) {
        lines.emplace_back(line.GetLineNumber(), line.GetRunCount());
    }
    return lines;
}

// With matching lines, counts add by position, negatives too: 1+2=3, 0+5=5, -1+-1=-2. 0 means
// success.
TEST(MergeUnitInto, LineNumbersAddCountsOfMatchingLines) {
    CQVRNXInSideProgramInf merged = Unit({{11, 1}, {12, 0}, {14, -1}});
    const CQVRNXInSideProgramInf added = Unit({{11, 2}, {12, 5}, {14, -1}});
    LineChanges changes;
    EXPECT_EQ(
        MergeUnitInto(merged, added, AccumulationMode::NoNumber, MergeStep::AddCounts, changes), 0);
    EXPECT_EQ(LinesOf(merged), (Lines{{11, 3}, {12, 5}, {14, -2}}));
}

TEST(MergeUnitInto, LineNumbersRefuseDifferentLines) {
    struct Case {
        const char* title;
        Lines merged;
        Lines added;
    };
    const Case cases[] = {
        {"different line counts", {{11, 1}, {12, 1}}, {{11, 1}}},
        {"different numbers", {{11, 1}, {12, 1}}, {{11, 1}, {13, 1}}},
    };
    // Both steps refuse with 10029, so a check finds the same mismatches a real merge would.
    for (const MergeStep step : {MergeStep::AddCounts, MergeStep::CheckOnly}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.title);
            CQVRNXInSideProgramInf merged = Unit(c.merged);
            LineChanges changes;
            EXPECT_EQ(
                MergeUnitInto(merged, Unit(c.added), AccumulationMode::NoNumber, step, changes),
                10029);
        }
    }
}

TEST(MergeUnitInto, SequenceNumbersMatchByNumber) {
    CQVRNXInSideProgramInf merged = Unit({{100, 1}, {200, 2}, {300, 3}});
    const CQVRNXInSideProgramInf added = Unit({{100, 4}, {250, 1}, {300, 0}});
    LineChanges changes;
    EXPECT_EQ(MergeUnitInto(merged, added, AccumulationMode::Number, MergeStep::AddCounts, changes),
              0);
    EXPECT_EQ(LinesOf(merged), (Lines{{100, 5}, {250, 1}, {300, 3}}));
    EXPECT_EQ(changes.inserted, 1);
    EXPECT_EQ(changes.deleted, 1);
}

TEST(MergeUnitInto, ACheckChangesNothing) {
    const Lines before{{100, 1}, {200, 2}};
    // In both modes a check returns 0, keeps the merged lines as they were and records no
    // insertions or deletions.
    for (const AccumulationMode mode : {AccumulationMode::NoNumber, AccumulationMode::Number}) {
        CQVRNXInSideProgramInf merged = Unit(before);
        LineChanges changes;
        EXPECT_EQ(
            MergeUnitInto(merged, Unit({{100, 4}, {200, 1}}), mode, MergeStep::CheckOnly, changes),
            0);
        EXPECT_EQ(LinesOf(merged), before);
        EXPECT_EQ(changes.inserted, 0);
        EXPECT_EQ(changes.deleted, 0);
    }
}

}  // namespace
}  // namespace qvrnx
