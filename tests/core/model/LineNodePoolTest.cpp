// LineNodePoolTest.cpp - tests of the node pool behind a unit's lines and of the line list
// that uses it.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "core/model/LineInf.h"
#include "core/model/LineInfCopyWord.h"
#include "core/model/LineList.h"
#include "core/model/LineNodePool.h"

namespace qvrnx {
namespace {

TEST(LineNodePoolTest, NodeSizeIsRoundedUpToTheAlignment) {
    // The requested size is rounded up to the alignment: 28 with 8 gives 32, and 32 stays 32. A
    // node is never smaller than a pointer, so 4 with 4 gives sizeof(void*).
    EXPECT_EQ(LineNodePool(28, 8).NodeSize(), 32u);
    EXPECT_EQ(LineNodePool(32, 8).NodeSize(), 32u);
    EXPECT_EQ(LineNodePool(4, 4).NodeSize(), sizeof(void*));
}

// Enough nodes to fill several blocks: every node is distinct, aligned and writable in full.
TEST(LineNodePoolTest, HandsOutDistinctAlignedNodesOverSeveralBlocks) {
    LineNodePool pool(28, 8);
    std::set<std::uintptr_t> seen;
    // 5000 nodes span several blocks; each one is filled across its whole NodeSize to show all of
    // it is writable.
    for (int i = 0; i < 5000; ++i) {
        auto* node = static_cast<unsigned char*>(pool.Allocate());
        const auto address = reinterpret_cast<std::uintptr_t>(node);
        EXPECT_EQ(address % 8, 0u);
        EXPECT_TRUE(seen.insert(address).second);
        for (std::size_t b = 0; b < pool.NodeSize(); ++b) {
            node[b] = static_cast<unsigned char>(i);
        }
    }
    // The set keeps addresses sorted, so a gap of at least NodeSize between neighbours shows that
    // no two nodes overlap.
    for (auto it = seen.begin(); std::next(it) != seen.end(); ++it) {
        EXPECT_GE(*std::next(it) - *it, pool.NodeSize());
    }
}

TEST(LineNodePoolTest, ReleasedNodesAreHandedOutAgainLastFirst) {
    LineNodePool pool(24, 8);
    void* first = pool.Allocate();
    void* second = pool.Allocate();
    pool.Release(first);
    pool.Release(second);
    // Released nodes come back last in, first out; only after both are reused does the pool hand
    // out a fresh node.
    EXPECT_EQ(pool.Allocate(), second);
    EXPECT_EQ(pool.Allocate(), first);
    void* fresh = pool.Allocate();
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);
}

std::vector<int32_t> NumbersOf(const LineList<CQVRNXLineInf>& lines) {
    std::vector<int32_t> numbers;
    for (const auto& line : lines.Items()) {
        numbers.push_back(line.GetLineNumber());
    }
    return numbers;
}

// A moved list keeps its lines where they were, and both lists can go on growing.
TEST(LineListTest, MovedListKeepsItsLinesInPlace) {
    LineList<CQVRNXLineInf> source;
    source.Add(CQVRNXLineInf(1, 0, 0), false);
    // The reference is kept across the move; writing through it afterwards and reading 4 from the
    // moved list shows the node went with the list and was not copied.
    CQVRNXLineInf& second = source.Add(CQVRNXLineInf(2, 0, 0), false);
    LineList<CQVRNXLineInf> moved(std::move(source));
    second.SetRunCount(4);
    moved.Add(CQVRNXLineInf(3, 0, 0), false);
    EXPECT_EQ(NumbersOf(moved), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(moved.Count(), 3);
    EXPECT_EQ(std::next(moved.Items().begin())->GetRunCount(), 4);

    LineList<CQVRNXLineInf> assigned;
    assigned.Add(CQVRNXLineInf(9, 0, 0), false);
    assigned = std::move(moved);
    EXPECT_EQ(NumbersOf(assigned), (std::vector<int32_t>{1, 2, 3}));
}

// Removed lines give their nodes to later lines; the order stays the order of the list.
TEST(LineListTest, RemovedNodesServeLaterLines) {
    LineList<CQVRNXLineInf> lines;
    for (int32_t number = 1; number <= 40; ++number) {
        lines.Add(CQVRNXLineInf(number, 0, 0), false);
    }
    for (auto pos = lines.HeadPosition(); !lines.IsEnd(pos);) {
        // RemoveAt returns the position after the removed line, so the loop advances on both
        // branches; the even numbers go and 20 odd lines remain.
        pos = pos->GetLineNumber() % 2 == 0 ? lines.RemoveAt(pos) : std::next(pos);
    }
    for (auto pos = lines.HeadPosition(); !lines.IsEnd(pos);) {
        // GetNext returns the line and moves pos past it, so the even number is inserted right
        // after its odd predecessor, reusing freed nodes and restoring 1 to 40.
        const int32_t number = lines.GetNext(pos).GetLineNumber();
        lines.InsertBefore(pos, CQVRNXLineInf(number + 1, 0, 0));
    }
    std::vector<int32_t> expected;
    for (int32_t number = 1; number <= 40; ++number) {
        expected.push_back(number);
    }
    EXPECT_EQ(NumbersOf(lines), expected);
    EXPECT_EQ(lines.Count(), 40);
    lines.RemoveAll();
    EXPECT_TRUE(lines.IsEmpty());
    lines.Add(CQVRNXLineInf(7, 0, 0), true);
    EXPECT_EQ(NumbersOf(lines), (std::vector<int32_t>{7}));
    EXPECT_EQ(lines.Count(), 0);
}

TEST(LineListTest, HoldsCopyWordLinesWithTheirTexts) {
    LineList<CQVRNXLineInfCopyWord> lines;
    for (int i = 0; i < 100; ++i) {
        // One hundred lines with 40-character texts; the letter cycles through 26 and the run
        // count is the index, so each stored line can be matched back to its index.
        lines.Add(CQVRNXLineInfCopyWord(u"1-" + std::u16string(1, u'0' + i % 10),
                                        std::u16string(40, u'A' + i % 26), i, 0),
                  false);
    }
    int i = 0;
    for (const auto& line : lines.Items()) {
        EXPECT_EQ(line.GetStatementText(), std::u16string(40, u'A' + i % 26));
        EXPECT_EQ(line.GetRunCount(), i);
        ++i;
    }
    EXPECT_EQ(i, 100);
}

}  // namespace
}  // namespace qvrnx
