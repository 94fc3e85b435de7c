// MergeInfTest.cpp - CVKTABMergeInf: counts added when the lines match, 10029 when they do
// not, and the sequence-number rule.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "table/MergeInf.h"

namespace qvrnx {
namespace {

using Lines = std::vector<std::pair<int32_t, int32_t>>;  // line number, run count

CQVRNXInSideProgramInf Unit(const Lines& lines) {
    // Each unit is named PROGA and built with 10 as its second argument; only the lines differ
    // between tests.
    CQVRNXInSideProgramInf unit(u"PROGA", 10);
    for (const auto& [number, count] : lines) {
        unit.AddLine(CQVRNXLineInf(number, count, 0));
    }
    return unit;
}

Lines LinesOf(const CQVRNXInSideProgramInf& unit) {
    Lines lines;
    for (const auto& line : unit.GetLines()) {
        lines.emplace_back(line.GetLineNumber(), line.GetRunCount());
    }
    return lines;
}

TEST(MergeInf, LineNumbersAddCountsOfMatchingLines) {
    CQVRNXInSideProgramInf merged = Unit({{11, 1}, {12, 0}, {14, -1}});
    const CQVRNXInSideProgramInf added = Unit({{11, 2}, {12, 5}, {14, -1}});
    // Mode 0 pairs lines by position: 1+2=3, 0+5=5 and -1+-1=-2; AddUnit returns 1 and leaves
    // message 0.
    CVKTABMergeInf merge(0);
    EXPECT_EQ(merge.AddUnit(merged, added), 1);
    EXPECT_EQ(LinesOf(merged), (Lines{{11, 3}, {12, 5}, {14, -2}}));
    EXPECT_EQ(merge.GetMessage(), 0);
}

TEST(MergeInf, LineNumbersRefuseDifferentLines) {
    struct Case {
        const char* title;
        Lines merged;
        Lines added;
    };
    // Either a different line count or one different number makes AddUnit return 0 and set message
    // 10029.
    const Case cases[] = {
        {"different line counts", {{11, 1}, {12, 1}}, {{11, 1}}},
        {"different numbers", {{11, 1}, {12, 1}}, {{11, 1}, {13, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CQVRNXInSideProgramInf merged = Unit(c.merged);
        CVKTABMergeInf merge(0);
        EXPECT_EQ(merge.AddUnit(merged, Unit(c.added)), 0);
        EXPECT_EQ(merge.GetMessage(), 10029);
    }
}

TEST(MergeInf, SequenceNumbersMatchByNumber) {
    CQVRNXInSideProgramInf merged = Unit({{100, 1}, {200, 2}, {300, 3}});
    const CQVRNXInSideProgramInf added = Unit({{100, 4}, {250, 1}, {300, 0}});
    // Mode 1 pairs by sequence number: 100 gives 1+4=5, 300 gives 3+0=3, 200 from merged alone is
    // dropped and counted deleted, and 250 from added alone is taken with its count 1 and counted
    // inserted.
    CVKTABMergeInf merge(1);
    EXPECT_EQ(merge.AddUnit(merged, added), 1);
    EXPECT_EQ(LinesOf(merged), (Lines{{100, 5}, {250, 1}, {300, 3}}));
    EXPECT_EQ(merge.GetInserted(), 1);
    EXPECT_EQ(merge.GetDeleted(), 1);
    EXPECT_EQ(merge.GetMessage(), 0);
}

}  // namespace
}  // namespace qvrnx
