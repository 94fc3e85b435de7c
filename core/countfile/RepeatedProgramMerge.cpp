// RepeatedProgramMerge.cpp - merges programs that occur more than once in the lists of a COUNT
// information file.
#include "core/countfile/RepeatedProgramMerge.h"

#include <iterator>
#include <limits>

#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

// Plain lines are matched by line number only. Their run counts are not compared, because they are
// added later.
bool SameLine(const CQVRNXLineInf& earlier, const CQVRNXLineInf& later) {
    return earlier.GetLineNumber() == later.GetLineNumber();
}

// CopyWord lines are matched by their key.
bool SameLine(const CQVRNXLineInfCopyWord& earlier, const CQVRNXLineInfCopyWord& later) {
    return earlier.GetLineKey() == later.GetLineKey();
}

// The checks run in a fixed order: name, PROCEDURE DIVISION line, line count, then the lines pair
// by pair. The first failing check gives the message number. Both GetLineCount and the list size
// must match, so the walk over the later lines never runs past their end.
template <class Unit>
int CompareUnits(const Unit& earlier, const Unit& later) {
    if (earlier.GetUnitName() != later.GetUnitName()) {
        return msg::kProgramNameMismatch;
    }
    if (earlier.GetProcedureDivisionLine() != later.GetProcedureDivisionLine()) {
        return msg::kProcedureLineMismatch;
    }
    if (earlier.GetLineCount() != later.GetLineCount() ||
        earlier.GetLines().size() != later.GetLines().size()) {
        return msg::kLineInfoMismatch;
    }
    auto laterLine = later.GetLines().begin();
    for (const auto& earlierLine : earlier.GetLines()) {
        if (!SameLine(earlierLine, *laterLine)) {
            return msg::kLineInfoMismatch;
        }
        ++laterLine;
    }
    return 0;
}

template <class TestCase>
int CompareTestCases(const TestCase& earlier, const TestCase& later) {
    // Both the unit count and the list size are checked before the units are walked in step.
    if (earlier.GetProgramUnitCount() != later.GetProgramUnitCount() ||
        earlier.GetProgramUnits().size() != later.GetProgramUnits().size()) {
        return msg::kProgramCountMismatch;
    }
    auto laterUnit = later.GetProgramUnits().begin();
    for (const auto& earlierUnit : earlier.GetProgramUnits()) {
        // The first unit mismatch is returned unchanged, so its specific message number reaches
        // the caller.
        if (const int mismatch = CompareUnits(*earlierUnit, **laterUnit)) {
            return mismatch;
        }
        ++laterUnit;
    }
    return 0;
}

// Called once the structures have been found equal.
template <class TestCase>
void AddTestCaseCounts(const TestCase& earlier, const TestCase& later) {
    // The earlier and later units and lines are walked in step. The equal sizes proven by
    // CompareTestCases keep both iterators within their lists.
    auto laterUnit = later.GetProgramUnits().begin();
    for (const auto& earlierUnit : earlier.GetProgramUnits()) {
        auto laterLine = (*laterUnit)->GetLines().begin();
        for (auto position = earlierUnit->GetHeadPosition(); !earlierUnit->IsEnd(position);) {
            auto& earlierLine = earlierUnit->GetNext(position);
            // Example: earlier 3 and later -1 gives 3; earlier 3 and later 4 gives 7.
            earlierLine.SetRunCount(
                AddRunCounts(earlierLine.GetRunCount(), laterLine->GetRunCount()));
            ++laterLine;
        }
        ++laterUnit;
    }
}

template <class Program>
auto* FirstTestCase(Program& program) {
    // The result is null when the program has no test case. Only the first test case of each
    // program is compared and merged.
    return program.GetTestCases().empty() ? nullptr : program.GetTestCases().front().get();
}

// Absorbs `later` into `earlier`: 0, or the number of the mismatch.
template <class Program>
int Absorb(Program& earlier, Program& later) {
    // The last date and time are taken before the comparison, so they change even when a mismatch
    // follows.
    earlier.SetLastDate(later.GetLastDate());
    earlier.SetLastTime(later.GetLastTime());
    auto* earlierCase = FirstTestCase(earlier);
    auto* laterCase = FirstTestCase(later);
    if (earlierCase == nullptr || laterCase == nullptr) {
        // Two programs without test cases count as equal. If only one has a test case, it is a
        // program count mismatch.
        return earlierCase == laterCase ? 0 : msg::kProgramCountMismatch;
    }
    if (const int mismatch = CompareTestCases(*earlierCase, *laterCase)) {
        return mismatch;
    }
    // Counts are added only after the whole structure has matched, so a mismatch leaves the
    // earlier counts untouched.
    AddTestCaseCounts(*earlierCase, *laterCase);
    earlierCase->SetLastDate(laterCase->GetLastDate());
    earlierCase->SetLastTime(laterCase->GetLastTime());
    return 0;
}

template <class Program>
int MergeList(std::list<std::unique_ptr<Program>>& programs) {
    // Example: names A, B, A, A. Both later A records are absorbed into the first A and erased,
    // leaving A, B.
    for (auto earlier = programs.begin(); earlier != programs.end(); ++earlier) {
        for (auto later = std::next(earlier); later != programs.end();) {
            if ((*later)->GetProgramName() != (*earlier)->GetProgramName()) {
                ++later;
                continue;
            }
            if (const int mismatch = Absorb(**earlier, **later)) {
                // Merging stops at the first mismatch. The mismatching program and any later
                // duplicates stay in the list.
                return mismatch;
            }
            // erase returns the next element, so later is not advanced here.
            later = programs.erase(later);
        }
    }
    return 0;
}

}  // namespace

int32_t AddRunCounts(int32_t earlier, int32_t later) {
    if (later < 0) {
        // Example: -1 and -1 give kNoRunCount, and 5 and -1 give 5.
        return earlier < 0 ? CQVRNXLineInf::kNoRunCount : earlier;
    }
    if (earlier < 0) {
        return later;
    }
    // The sum is formed in 64 bits. Example: 2147483000 + 1000 is held at 2147483647.
    const int64_t sum = static_cast<int64_t>(earlier) + later;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(sum > kMax ? kMax : sum);
}

// Both overloads share one template, so plain and CopyWord lists follow the same rules.
int MergeRepeatedProgramList(std::list<std::unique_ptr<CQVRNXProgramInf>>& programs) {
    return MergeList(programs);
}

int MergeRepeatedProgramList(std::list<std::unique_ptr<CQVRNXProgramInfCopyWord>>& programs) {
    return MergeList(programs);
}

}  // namespace qvrnx
