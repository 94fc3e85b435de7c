// MergeAllTestCase.cpp - CQVRNXMergeAllTestCase: a free-standing copy of one test case, or all
// test cases of a COUNTLOG added together, for both record flavours.
#include "core/merge/MergeAllTestCase.h"

#include <new>

#include "core/merge/UnitMerge.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

// Copies only the test case's own scalar fields. CopyUnits copies the units and lines, so the two
// calls together make the full copy.
template <class TestCase>
void CopyOwnFields(TestCase& target, const TestCase& source) {
    target.SetTestCaseName(source.GetTestCaseName());
    target.SetFirstDate(source.GetFirstDate());
    target.SetFirstTime(source.GetFirstTime());
    target.SetLastDate(source.GetLastDate());
    target.SetLastTime(source.GetLastTime());
    target.SetInsertedLines(source.GetInsertedLines());
    target.SetDeletedLines(source.GetDeletedLines());
}

// Fills `target` with copies of the units and lines of `source`: 0, or the number of the
// message that says why not.
template <class TestCase>
int CopyUnits(TestCase& target, const TestCase& source) {
    using Unit = typename TestCase::ProgramUnit;
    // A source without units is refused rather than copied as an empty test case.
    if (source.GetProgramUnits().empty()) {
        return msg::kNoInnerProgramInfo;
    }
    for (const auto& unit : source.GetProgramUnits()) {
        // Each copy keeps the unit name and PROCEDURE DIVISION line, because MergeTestCaseInto
        // later compares both to pair units.
        auto copy = std::make_unique<Unit>(unit->GetUnitName(), unit->GetProcedureDivisionLine());
        // A unit without lines stops the copy. Units already moved into target stay there, so
        // target is left partly filled. The current copy is freed with its unique_ptr.
        if (unit->GetLines().empty()) {
            return msg::kLineInfoNotFound;
        }
        for (const auto& line : unit->GetLines()) {
            copy->AddLine(line);
        }
        // The target takes ownership of the copied unit.
        target.AddProgramUnit(std::move(copy));
    }
    return 0;
}

template <class TestCase>
int CopyTestCaseOf(TestCase& target, const TestCase& source, Reporter& reporter) {
    int messageId = 0;
    // Running out of memory while copying fields or units becomes kMergeMemory instead of escaping
    // to the caller.
    try {
        CopyOwnFields(target, source);
        messageId = CopyUnits(target, source);
    } catch (const std::bad_alloc&) {
        messageId = msg::kMergeMemory;
    }
    // The failure is reported here, so a caller that sees 0 must not report it again.
    if (messageId != 0) {
        reporter.Report(messageId);
        return 0;
    }
    return 1;
}

template <class Program>
std::unique_ptr<typename Program::TestCase> MergeAllTestCasesOf(const Program& countLog,
                                                                Reporter& reporter) {
    using TestCase = typename Program::TestCase;
    const auto& testCases = countLog.GetTestCases();
    if (testCases.empty()) {
        reporter.Report(msg::kTestCaseNotFound);
        return nullptr;
    }
    try {
        // The first test case is copied, and the others are merged into that copy in list order.
        // The COUNTLOG's own test cases are only read.
        auto merged = TestCase::Create();
        if (CopyTestCaseOf(*merged, *testCases.front(), reporter) == 0) {
            return nullptr;
        }
        // One mode, taken from the COUNTLOG, applies to every merge.
        const AccumulationMode mode = AccumulationModeOf(countLog.GetAccumulationMode());
        for (auto added = std::next(testCases.begin()); added != testCases.end(); ++added) {
            // Each merge overwrites the last date and time and, in NUMBER mode, the inserted and
            // deleted counts. The result therefore ends with the last test case's date and the
            // line changes of the final merge only. With a single test case it keeps the copied
            // values.
            if (const int messageId =
                    MergeTestCaseInto(*merged, **added, mode, MergeStep::AddCounts)) {
                reporter.Report(messageId);
                // The partly merged copy is dropped when this returns null.
                return nullptr;
            }
        }
        return merged;
    } catch (const std::bad_alloc&) {
        // bad_alloc from Create or a merge gives kMergeTestCasesMemory. Inside CopyTestCaseOf it
        // is caught earlier and reported as kMergeMemory.
        reporter.Report(msg::kMergeTestCasesMemory);
        return nullptr;
    }
}

}  // namespace

// Only a reference is kept, so the Reporter must outlive this object.
CQVRNXMergeAllTestCase::CQVRNXMergeAllTestCase(Reporter& reporter) : reporter_(reporter) {}

int CQVRNXMergeAllTestCase::CopyTestCase(CQVRNXTestCaseInf& target,
                                         const CQVRNXTestCaseInf& source) {
    return CopyTestCaseOf(target, source, reporter_);
}

int CQVRNXMergeAllTestCase::CopyTestCase(CQVRNXTestCaseInfCopyWord& target,
                                         const CQVRNXTestCaseInfCopyWord& source) {
    return CopyTestCaseOf(target, source, reporter_);
}

std::unique_ptr<CQVRNXTestCaseInf> CQVRNXMergeAllTestCase::MergeAllTestCases(
    const CQVRNXProgramInf& countLog) {
    return MergeAllTestCasesOf(countLog, reporter_);
}

std::unique_ptr<CQVRNXTestCaseInfCopyWord> CQVRNXMergeAllTestCase::MergeAllTestCases(
    const CQVRNXProgramInfCopyWord& countLog) {
    return MergeAllTestCasesOf(countLog, reporter_);
}

}  // namespace qvrnx
