// ModelTest.cpp - tests of the coverage records: initial values, counts, lookup and ownership.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/model/ProgramInf.h"
#include "core/model/TimeInfo.h"

namespace qvrnx {
namespace {

std::unique_ptr<CQVRNXTestCaseInf> MakeTestCase(std::u16string_view name, int units,
                                                int linesPerUnit) {
    auto testCase = CQVRNXTestCaseInf::Create();
    testCase->SetTestCaseName(name);
    for (int u = 0; u < units; ++u) {
        auto unit = std::make_unique<CQVRNXInSideProgramInf>(u"UNIT", 10 * u);
        for (int l = 0; l < linesPerUnit; ++l) {
            unit->AddLine(CQVRNXLineInf(l + 1, l, 0));
        }
        testCase->AddProgramUnit(std::move(unit));
    }
    return testCase;
}

std::vector<int32_t> LineNumbers(const CQVRNXInSideProgramInf& unit) {
    std::vector<int32_t> numbers;
    for (const auto& line : unit.GetLines()) {
        numbers.push_back(line.GetLineNumber());
    }
    return numbers;
}

TEST(ProgramInfTest, DefaultHasSelectedOneAndEverythingElseEmpty) {
    CQVRNXProgramInf program;
    // Selected starts at 1; every other number is 0 and every text empty.
    EXPECT_EQ(program.GetSelected(), 1);
    EXPECT_EQ(program.GetTrailingWord(), 0);
    EXPECT_EQ(program.GetCreateMode(), 0);
    EXPECT_EQ(program.GetSourceKind(), 0);
    EXPECT_EQ(program.GetModeShown(), 0);
    EXPECT_EQ(program.GetFormatWord(), 0);
    EXPECT_EQ(program.GetAccumulationMode(), 0);
    EXPECT_EQ(program.GetTestCaseCount(), 0);
    EXPECT_TRUE(program.GetCsvFileName().empty());
    EXPECT_TRUE(program.GetCurrentTestCaseName().empty());
    EXPECT_TRUE(program.GetExclusionFileName().empty());
    EXPECT_TRUE(program.GetSourceFileName().empty());
    EXPECT_TRUE(program.GetLastTime().empty());
    EXPECT_TRUE(program.GetFirstTime().empty());
    EXPECT_TRUE(program.GetLastDate().empty());
    EXPECT_TRUE(program.GetFirstDate().empty());
    EXPECT_TRUE(program.GetProgramName().empty());
    EXPECT_TRUE(program.IsEmpty());
}

TEST(ProgramInfTest, ResetRestoresInitialValuesAndFreesTestCases) {
    CQVRNXProgramInf program;
    program.SetSelected(0);
    program.SetProgramName(u"PROG");
    program.SetFormatWord(1);
    program.SetTrailingWord(7);
    program.AddTestCase(MakeTestCase(u"T1", 1, 2));
    // Reset puts back the defaults, selected back to 1, and frees the test cases.
    program.Reset();
    EXPECT_EQ(program.GetSelected(), 1);
    EXPECT_TRUE(program.GetProgramName().empty());
    EXPECT_EQ(program.GetFormatWord(), 0);
    EXPECT_EQ(program.GetTrailingWord(), 0);
    EXPECT_EQ(program.GetTestCaseCount(), 0);
    EXPECT_TRUE(program.IsEmpty());
}

TEST(ProgramInfTest, LoadingFlagLeavesTheStoredCountAlone) {
    CQVRNXProgramInf program;
    // With the loading flag the case is stored but the count is left alone. So IsEmpty goes by the
    // stored cases, and the count (1) can differ from the number stored (2).
    program.AddTestCase(CQVRNXTestCaseInf::Create(), true);
    EXPECT_EQ(program.GetTestCaseCount(), 0);
    EXPECT_FALSE(program.IsEmpty());
    program.AddTestCase(CQVRNXTestCaseInf::Create(), false);
    EXPECT_EQ(program.GetTestCaseCount(), 1);
    EXPECT_EQ(program.GetTestCases().size(), 2u);
}

TEST(ProgramInfTest, FindTestCaseIsCaseSensitiveAndTakesTheFirstMatch) {
    CQVRNXProgramInf program;
    program.AddTestCase(MakeTestCase(u"Case", 0, 0));
    auto* first = program.AddTestCase(MakeTestCase(u"CASE", 0, 0));
    auto* second = program.AddTestCase(MakeTestCase(u"CASE", 0, 0));
    // The name must match exactly, case and trailing blanks included; with two equal names the
    // earlier added one is returned.
    EXPECT_EQ(program.FindTestCase(u"CASE"), first);
    EXPECT_NE(program.FindTestCase(u"CASE"), second);
    EXPECT_EQ(program.FindTestCase(u"case"), nullptr);
    EXPECT_EQ(program.FindTestCase(u"CASE "), nullptr);
    EXPECT_EQ(program.FindTestCase(u""), nullptr);
}

TEST(ProgramInfTest, WalkingFromTheHeadVisitsTestCasesInOrder) {
    CQVRNXProgramInf program;
    for (const char16_t* name : {u"A", u"B", u"C"}) {
        program.AddTestCase(MakeTestCase(name, 0, 0));
    }
    std::u16string visited;
    for (auto pos = program.GetHeadPosition(); !program.IsEnd(pos);) {
        // GetNext returns the test case at pos and advances pos, so the loop ends when pos reaches
        // the end.
        visited += program.GetNext(pos)->GetTestCaseName();
    }
    EXPECT_EQ(visited, u"ABC");
}

TEST(ProgramInfTest, RemoveAtFreesTheTestCaseAndDecrementsTheCount) {
    CQVRNXProgramInf program;
    program.AddTestCase(MakeTestCase(u"A", 2, 3));
    program.AddTestCase(MakeTestCase(u"B", 2, 3));
    program.AddTestCase(MakeTestCase(u"C", 2, 3));
    auto pos = program.GetHeadPosition();
    // One step from the head is "B". RemoveTestCaseAt frees it, returns the position of "C" and
    // lowers the count to 2.
    ++pos;
    auto next = program.RemoveTestCaseAt(pos);
    EXPECT_EQ(program.GetTestCaseCount(), 2);
    EXPECT_EQ((*next)->GetTestCaseName(), u"C");
    EXPECT_EQ(program.FindTestCase(u"B"), nullptr);
    ASSERT_NE(program.FindTestCase(u"A"), nullptr);
}

TEST(ProgramInfTest, RemoveAllFreesTheWholeTree) {
    CQVRNXProgramInf program;
    program.AddTestCase(MakeTestCase(u"A", 2, 5));
    program.AddTestCase(MakeTestCase(u"B", 3, 1));
    program.RemoveAllTestCases();
    EXPECT_EQ(program.GetTestCaseCount(), 0);
    EXPECT_TRUE(program.IsEmpty());
    // Adding after removal starts counting from zero again.
    program.AddTestCase(MakeTestCase(u"C", 0, 0));
    EXPECT_EQ(program.GetTestCaseCount(), 1);
}

TEST(TestCaseInfTest, ResetClearsFieldsAndUnits) {
    auto testCase = MakeTestCase(u"T", 2, 2);
    testCase->SetNewMark(1);
    testCase->SetWord8(8);
    testCase->SetInsertedLines(3);
    testCase->SetDeletedLines(4);
    testCase->SetFirstDate(u"2024/01/02");
    testCase->SetLastTime(u"10:11:12");
    EXPECT_EQ(testCase->GetProgramUnitCount(), 2);
    // Reset clears the name, dates, times and counters and frees every unit.
    testCase->Reset();
    EXPECT_EQ(testCase->GetNewMark(), 0);
    EXPECT_EQ(testCase->GetWord8(), 0);
    EXPECT_EQ(testCase->GetInsertedLines(), 0);
    EXPECT_EQ(testCase->GetDeletedLines(), 0);
    EXPECT_TRUE(testCase->GetFirstDate().empty());
    EXPECT_TRUE(testCase->GetLastTime().empty());
    EXPECT_TRUE(testCase->GetTestCaseName().empty());
    EXPECT_EQ(testCase->GetProgramUnitCount(), 0);
    EXPECT_TRUE(testCase->IsEmpty());
}

TEST(TestCaseInfTest, LoadingFlagAndRemoveAllOnUnits) {
    CQVRNXTestCaseInf testCase;
    // The loading flag keeps the unit count at 1 for two stored units, and RemoveAllProgramUnits
    // zeroes it.
    testCase.AddProgramUnit(std::make_unique<CQVRNXInSideProgramInf>(), true);
    testCase.AddProgramUnit(std::make_unique<CQVRNXInSideProgramInf>());
    EXPECT_EQ(testCase.GetProgramUnitCount(), 1);
    testCase.RemoveAllProgramUnits();
    EXPECT_EQ(testCase.GetProgramUnitCount(), 0);
    EXPECT_TRUE(testCase.IsEmpty());
}

TEST(InSideProgramInfTest, ConstructorTakesNameAndProcedureDivisionLine) {
    CQVRNXInSideProgramInf unit(u"SUBPROG", 120);
    EXPECT_EQ(unit.GetUnitName(), u"SUBPROG");
    EXPECT_EQ(unit.GetProcedureDivisionLine(), 120);
    EXPECT_EQ(unit.GetRunTimeWord(), 0);
    EXPECT_EQ(unit.GetLineCount(), 0);
    CQVRNXInSideProgramInf plain;
    EXPECT_TRUE(plain.GetUnitName().empty());
    EXPECT_EQ(plain.GetProcedureDivisionLine(), 0);
}

TEST(InSideProgramInfTest, InsertBeforeKeepsOrderAndCounts) {
    CQVRNXInSideProgramInf unit;
    unit.AddLine(CQVRNXLineInf(10, 1, 0));
    unit.AddLine(CQVRNXLineInf(30, 1, 0));
    auto pos = unit.GetHeadPosition();
    unit.GetNext(pos);  // now at line 30
    // InsertLineBefore returns the position of the new line, so it can be read at once; inserting
    // before the head puts the line first.
    auto inserted = unit.InsertLineBefore(pos, CQVRNXLineInf(20, 0, 0));
    EXPECT_EQ(inserted->GetLineNumber(), 20);
    unit.InsertLineBefore(unit.GetHeadPosition(), CQVRNXLineInf(5, -1, 0));
    EXPECT_EQ(LineNumbers(unit), (std::vector<int32_t>{5, 10, 20, 30}));
    EXPECT_EQ(unit.GetLineCount(), 4);
}

TEST(InSideProgramInfTest, InsertBeforeTheEndPositionAppends) {
    CQVRNXInSideProgramInf unit;
    unit.AddLine(CQVRNXLineInf(1, 0, 0));
    auto end = unit.GetHeadPosition();
    // Stepping past the only line reaches the end position, and inserting before it appends.
    unit.GetNext(end);
    unit.InsertLineBefore(end, CQVRNXLineInf(2, 0, 0));
    EXPECT_EQ(LineNumbers(unit), (std::vector<int32_t>{1, 2}));
}

TEST(InSideProgramInfTest, RemoveAtReturnsTheFollowingLine) {
    CQVRNXInSideProgramInf unit;
    for (int32_t number : {1, 2, 3}) {
        unit.AddLine(CQVRNXLineInf(number, 0, 0));
    }
    auto pos = unit.GetHeadPosition();
    pos = unit.RemoveLineAt(pos);
    EXPECT_EQ(pos->GetLineNumber(), 2);
    EXPECT_EQ(unit.GetLineCount(), 2);
    unit.RemoveLineAt(unit.GetTailPosition());
    EXPECT_EQ(LineNumbers(unit), (std::vector<int32_t>{2}));
    EXPECT_EQ(unit.GetLineCount(), 1);
    unit.RemoveAllLines();
    EXPECT_EQ(unit.GetLineCount(), 0);
    EXPECT_TRUE(unit.IsEmpty());
}

TEST(InSideProgramInfTest, WalkingBackwardFromTheTail) {
    CQVRNXInSideProgramInf unit;
    // On an empty unit the tail position is already the end.
    EXPECT_TRUE(unit.IsEnd(unit.GetTailPosition()));
    for (int32_t number : {1, 2, 3}) {
        unit.AddLine(CQVRNXLineInf(number, 0, 0));
    }
    std::vector<int32_t> visited;
    for (auto pos = unit.GetTailPosition(); !unit.IsEnd(pos);) {
        // GetPrev returns the line at pos and steps back; stepping back from the head reaches the
        // same end position that IsEnd tests.
        visited.push_back(unit.GetPrev(pos).GetLineNumber());
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{3, 2, 1}));
}

TEST(InSideProgramInfTest, LoadingFlagLeavesTheStoredLineCountAlone) {
    CQVRNXInSideProgramInf unit;
    // The line count is a stored value, not the list size. A loading add leaves the preset 5 as it
    // is, and a normal add raises it to 6.
    unit.SetLineCount(5);
    unit.AddLine(CQVRNXLineInf(1, 0, 0), true);
    EXPECT_EQ(unit.GetLineCount(), 5);
    unit.AddLine(CQVRNXLineInf(2, 0, 0));
    EXPECT_EQ(unit.GetLineCount(), 6);
    EXPECT_EQ(LineNumbers(unit), (std::vector<int32_t>{1, 2}));
}

// The unit stores its own copy of each line, and that copy stays where it is while lines
// before and after it come and go.
TEST(InSideProgramInfTest, StoredLineStaysInPlaceWhileOthersComeAndGo) {
    CQVRNXInSideProgramInf unit;
    CQVRNXLineInf given(20, 1, 0);
    // AddLine stores a copy and returns a reference to it, so the later change to given does not
    // reach the stored line.
    CQVRNXLineInf& stored = unit.AddLine(given);
    given.SetRunCount(99);
    unit.AddLine(CQVRNXLineInf(30, 0, 0));
    unit.InsertLineBefore(unit.GetHeadPosition(), CQVRNXLineInf(10, 0, 0));
    unit.RemoveLineAt(unit.GetTailPosition());
    // One hundred more lines, after insertions and removals around it, must not move the stored
    // line: the reference is still valid and sits at the same address.
    for (int32_t number = 40; number < 140; ++number) {
        unit.AddLine(CQVRNXLineInf(number, 0, 0));
    }
    stored.SetRunCount(7);
    auto pos = unit.GetHeadPosition();
    unit.GetNext(pos);
    const CQVRNXLineInf& second = unit.GetNext(pos);
    EXPECT_EQ(&second, &stored);
    EXPECT_EQ(second.GetLineNumber(), 20);
    EXPECT_EQ(second.GetRunCount(), 7);
}

TEST(LineInfTest, ConstructorOrderIsLineNumberRunCountThirdWord) {
    // The arguments are line number, run count, third word; a run count of -1 is kept as given.
    CQVRNXLineInf line(120, -1, 7);
    EXPECT_EQ(line.GetLineNumber(), 120);
    EXPECT_EQ(line.GetRunCount(), -1);
    EXPECT_EQ(line.GetThirdWord(), 7);
    CQVRNXLineInf plain;
    EXPECT_EQ(plain.GetLineNumber(), 0);
    EXPECT_EQ(plain.GetRunCount(), 0);
    EXPECT_EQ(plain.GetThirdWord(), 0);
}

TEST(LineInfTest, CopyWordConstructorOrderIsKeyTextRunCountFourthWord) {
    // The arguments are line key, statement text, run count, fourth word; a default line has empty
    // texts and zero numbers.
    CQVRNXLineInfCopyWord line(u"12-3", u"MOVE A TO B", 5, 9);
    EXPECT_EQ(line.GetLineKey(), u"12-3");
    EXPECT_EQ(line.GetStatementText(), u"MOVE A TO B");
    EXPECT_EQ(line.GetRunCount(), 5);
    EXPECT_EQ(line.GetFourthWord(), 9);
    CQVRNXLineInfCopyWord plain;
    EXPECT_TRUE(plain.GetLineKey().empty());
    EXPECT_TRUE(plain.GetStatementText().empty());
    EXPECT_EQ(plain.GetRunCount(), 0);
    EXPECT_EQ(plain.GetFourthWord(), 0);
}

TEST(CopyWordTreeTest, HoldsOnlyCopyWordChildren) {
    // The type aliases pin each level of the copy-word tree to its copy-word child. The
    // is_invocable check shows at compile time that AddTestCase there does not accept a plain
    // CQVRNXTestCaseInf.
    static_assert(std::is_same_v<CQVRNXProgramInfCopyWord::TestCase, CQVRNXTestCaseInfCopyWord>);
    static_assert(
        std::is_same_v<CQVRNXTestCaseInfCopyWord::ProgramUnit, CQVRNXInSideProgramInfCopyWord>);
    static_assert(std::is_same_v<CQVRNXInSideProgramInfCopyWord::Line, CQVRNXLineInfCopyWord>);
    static_assert(
        !std::is_invocable_v<decltype(&CQVRNXProgramInfCopyWord::AddTestCase),
                             CQVRNXProgramInfCopyWord&, std::unique_ptr<CQVRNXTestCaseInf>, bool>);

    CQVRNXProgramInfCopyWord program;
    EXPECT_EQ(program.GetSelected(), 1);
    auto testCase = CQVRNXTestCaseInfCopyWord::Create();
    testCase->SetTestCaseName(u"COPY");
    auto unit = std::make_unique<CQVRNXInSideProgramInfCopyWord>(u"P", 3);
    unit->AddLine(CQVRNXLineInfCopyWord(u"1-1", u"DISPLAY X", -1, 0));
    testCase->AddProgramUnit(std::move(unit));
    program.AddTestCase(std::move(testCase));
    ASSERT_NE(program.FindTestCase(u"COPY"), nullptr);
    EXPECT_EQ(program.FindTestCase(u"COPY")->GetProgramUnitCount(), 1);
    program.RemoveAllTestCases();
    EXPECT_EQ(program.GetTestCaseCount(), 0);
}

TEST(TimeInfoTest, StartsEmptyAndKeepsWhatIsSet) {
    // The date-time texts start empty and come back exactly as set, with no parsing or
    // reformatting.
    CQvrnxTimeInfo time;
    EXPECT_TRUE(time.GetLastDateTime().empty());
    EXPECT_TRUE(time.GetFirstDateTime().empty());
    time.SetLastDateTime(u"2024/05/06 07:08:09");
    time.SetFirstDateTime(u"2023/01/02 03:04:05");
    EXPECT_EQ(time.GetLastDateTime(), u"2024/05/06 07:08:09");
    EXPECT_EQ(time.GetFirstDateTime(), u"2023/01/02 03:04:05");
}

}  // namespace
}  // namespace qvrnx
