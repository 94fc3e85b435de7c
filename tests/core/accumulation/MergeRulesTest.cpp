// MergeRulesTest.cpp - the merge rules of the accumulation engine on records built by hand:
// lines by number and by key, strict sums, program units and test cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccumulationTestSupport.h"
#include "core/accumulation/Accumulation.h"
#include "core/countfile/SysCount.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

using testsupport::DescribeLines;
using testsupport::KeyLineRow;
using testsupport::LineRow;
using testsupport::MakeProgram;
using testsupport::MakeTestCase;
using testsupport::MakeUnit;

// Members are initialized in declaration order, so the reporter exists before the reader and the
// engine that take it, and the reader exists before the engine; reordering these fields would hand
// them unconstructed objects.
class MergeRulesTest : public ::testing::Test {
  protected:
    testsupport::RecordingReporter reporter;
    CQVRNXSysCount reader{reporter};
    CQVRNXAccumulation engine{reader, reporter};
};

// --- MergeLinesByNumber, normal lines.

struct NumberMergeCase {
    const char* name;
    std::vector<LineRow> existing;
    std::vector<LineRow> added;
    const char* expected;
    int32_t inserted;
    int32_t deleted;
};

const NumberMergeCase kNumberMergeCases[] = {
    {"same lines are summed",
     {{100, 3}, {200, -1}, {300, 0}},
     {{100, 2}, {200, -1}, {300, 5}},
     "100:5/0 200:-2/0 300:5/0",
     0,
     0},
    {"one line deleted and one inserted",
     {{100, 3}, {200, 4}, {300, 5}},
     {{100, 1}, {250, 7}, {300, 1}},
     "100:4/0 250:7/0 300:6/0",
     1,
     1},
    {"existing exhausted: the rest is appended",
     {{100, 1}},
     {{100, 1}, {200, 2}, {300, 3}},
     "100:2/0 200:2/0 300:3/0",
     2,
     0},
    {"new exhausted: the rest is deleted",
     {{100, 1}, {200, 2}, {300, 3}},
     {{100, 1}},
     "100:2/0",
     0,
     2},
    {"empty existing unit takes copies with their third word",
     {},
     {{100, 1, 7}, {200, -1, 8}},
     "100:1/7 200:-1/8",
     2,
     0},
    {"empty new unit empties the existing one", {{100, 1}, {200, 2}}, {}, "", 0, 2},
    {"a new first line goes before the head",
     {{200, 1}},
     {{100, 1}, {200, 1}},
     "100:1/0 200:2/0",
     1,
     0},
    {"no line in common", {{100, 1}, {300, 3}}, {{200, 2}, {400, 4}}, "200:2/0 400:4/0", 2, 2},
    {"an inserted copy keeps its third word",
     {{300, 1, 5}},
     {{100, 2, 9}, {300, 1, 6}},
     "100:2/9 300:2/5",
     1,
     0},
};

// SCOPED_TRACE tags any failure with the row name, since all rows run inside one test.
TEST_F(MergeRulesTest, MergeLinesByNumberTakesTheNewLineSet) {
    for (const auto& c : kNumberMergeCases) {
        SCOPED_TRACE(c.name);
        auto existing = MakeUnit(u"MAIN", 10, c.existing);
        auto added = MakeUnit(u"MAIN", 10, c.added);
        // The -99 start values make the assertions prove that the merge writes both outputs,
        // including a 0.
        int32_t inserted = -99;
        int32_t deleted = -99;
        // The new unit comes first and the existing unit second; only the existing unit is
        // expected to change.
        engine.MergeLinesByNumber(*added, *existing, inserted, deleted);
        EXPECT_EQ(DescribeLines(*existing), c.expected);
        EXPECT_EQ(inserted, c.inserted);
        EXPECT_EQ(deleted, c.deleted);
        // After the merge the existing unit holds the new run's line set, so its stored count must
        // equal the new unit's.
        EXPECT_EQ(existing->GetLineCount(), added->GetLineCount());
    }
}

// --- MergeLinesByNumber, COPY-phrase lines keyed "n-m".

struct KeyMergeCase {
    const char* name;
    std::vector<KeyLineRow> existing;
    std::vector<KeyLineRow> added;
    const char* expected;
    int32_t inserted;
    int32_t deleted;
};

// Keys are compared as pairs of numbers, so "01-5" equals "1-5" and "9-1" sorts before "10-1"; a
// matched line keeps its existing key text. In the last row, 1-1 is deleted (1), while 3-1 and 5-1
// are inserted (2) with count 1 each. The matched lines sum 6+1=7, 7+1=8 and 8+1=9.
const KeyMergeCase kKeyMergeCases[] = {
    {"same keys are summed",
     {{u"1-1", u"MOVE A", 3}, {u"1-2", u"ADD B", -1}},
     {{u"1-1", u"MOVE A", 1}, {u"1-2", u"ADD B", -1}},
     "1-1[MOVE A]:4/0 1-2[ADD B]:-2/0",
     0,
     0},
    {"leading zeros in the first number: equal keys",
     {{u"01-5", u"MOVE A", 3}},
     {{u"1-5", u"MOVE A", 2}},
     "01-5[MOVE A]:5/0",
     0,
     0},
    {"leading zeros in the second number: equal keys",
     {{u"2-05", u"MOVE A", 3}, {u"2-6", u"MOVE B", 1}},
     {{u"2-5", u"MOVE A", 2}, {u"002-006", u"MOVE B", 1}},
     "2-05[MOVE A]:5/0 2-6[MOVE B]:2/0",
     0,
     0},
    {"existing first number smaller: deleted, the match keeps its count",
     {{u"1-1", u"MOVE A", 5}, {u"3-1", u"MOVE C", 4}},
     {{u"3-1", u"MOVE C", 1}},
     "3-1[MOVE C]:5/0",
     0,
     1},
    {"existing first number greater: the new line is inserted",
     {{u"5-1", u"MOVE E", 2}},
     {{u"4-1", u"MOVE D", 1}, {u"5-1", u"MOVE E", 1}},
     "4-1[MOVE D]:1/0 5-1[MOVE E]:3/0",
     1,
     0},
    {"same first number, existing second smaller: deleted",
     {{u"2-1", u"MOVE A", 1}, {u"2-2", u"MOVE B", 2}},
     {{u"2-2", u"MOVE B", 3}},
     "2-2[MOVE B]:5/0",
     0,
     1},
    {"same first number, existing second greater: the new line is inserted",
     {{u"2-3", u"MOVE C", 1}},
     {{u"2-1", u"MOVE A", 4}, {u"2-3", u"MOVE C", 1}},
     "2-1[MOVE A]:4/0 2-3[MOVE C]:2/0",
     1,
     0},
    {"keys are ordered as numbers, not as texts",
     {{u"10-1", u"MOVE J", 1}},
     {{u"9-1", u"MOVE I", 1}, {u"10-1", u"MOVE J", 1}},
     "9-1[MOVE I]:1/0 10-1[MOVE J]:2/0",
     1,
     0},
    {"existing exhausted: copies keep key, statement text and fourth word",
     {{u"1-1", u"MOVE A", 1}},
     {{u"1-1", u"MOVE A", 1}, {u"2-1", u"ADD X", 6, 9}},
     "1-1[MOVE A]:2/0 2-1[ADD X]:6/9",
     1,
     0},
    {"new exhausted: the rest is deleted",
     {{u"1-1", u"MOVE A", 1}, {u"2-1", u"MOVE B", 2}, {u"3-1", u"MOVE C", 3}},
     {{u"1-1", u"MOVE A", 1}},
     "1-1[MOVE A]:2/0",
     0,
     2},
    {"no matching line loses its count among deletions and insertions",
     {{u"1-1", u"A", 5}, {u"2-1", u"B", 6}, {u"4-1", u"D", 7}, {u"6-1", u"F", 8}},
     {{u"2-1", u"B", 1},
      {u"3-1", u"C", 1},
      {u"4-1", u"D", 1},
      {u"5-1", u"E", 1},
      {u"6-1", u"F", 1}},
     "2-1[B]:7/0 3-1[C]:1/0 4-1[D]:8/0 5-1[E]:1/0 6-1[F]:9/0",
     2,
     1},
};

// The same MergeLinesByNumber name is called with keyed units, and the rows expect ordering by the
// numeric key pair rather than by text.
TEST_F(MergeRulesTest, MergeLinesByKeyComparesKeysAsNumberPairs) {
    for (const auto& c : kKeyMergeCases) {
        SCOPED_TRACE(c.name);
        auto existing = MakeUnit(u"MAIN", 10, c.existing);
        auto added = MakeUnit(u"MAIN", 10, c.added);
        int32_t inserted = -99;
        int32_t deleted = -99;
        engine.MergeLinesByNumber(*added, *existing, inserted, deleted);
        EXPECT_EQ(DescribeLines(*existing), c.expected);
        EXPECT_EQ(inserted, c.inserted);
        EXPECT_EQ(deleted, c.deleted);
        EXPECT_EQ(existing->GetLineCount(), added->GetLineCount());
    }
}

// --- AddCountsStrict.

struct StrictCase {
    const char* name;
    std::vector<LineRow> existing;
    std::vector<LineRow> added;
    int result;
    const char* expected;
};

const StrictCase kStrictCases[] = {
    {"equal lines are summed plainly",
     {{100, 3}, {200, -1}, {300, 0}},
     {{100, 2}, {200, -1}, {300, -1}},
     1,
     "100:5/0 200:-2/0 300:-1/0"},
    {"different line counts change nothing", {{100, 3}}, {{100, 1}, {200, 1}}, 0, "100:3/0"},
    {"different line numbers stop the walk",
     {{100, 3}, {200, 1}},
     {{100, 1}, {300, 1}},
     0,
     "100:4/0 200:1/0"},
};

TEST_F(MergeRulesTest, AddCountsStrictNeedsTheSameLines) {
    for (const auto& c : kStrictCases) {
        SCOPED_TRACE(c.name);
        auto existing = MakeUnit(u"MAIN", 10, c.existing);
        auto added = MakeUnit(u"MAIN", 10, c.added);
        // Argument order here is existing first, then new, the reverse of MergeLinesByNumber.
        EXPECT_EQ(engine.AddCountsStrict(*existing, *added), c.result);
        // Success must leave message 0; every refusal must leave kLineInfoMismatch.
        EXPECT_EQ(engine.GetMessage(), c.result == 1 ? 0 : msg::kLineInfoMismatch);
        EXPECT_EQ(DescribeLines(*existing), c.expected);
    }
}

struct StrictKeyCase {
    const char* name;
    std::vector<KeyLineRow> existing;
    std::vector<KeyLineRow> added;
    int result;
    const char* expected;
};

// Keyed lines match when the keys are equal as numbers and the statement texts are equal; "01-1"
// and "1-1" sum 3+4=7, while "MOVE A" against "MOVE B" is refused.
const StrictKeyCase kStrictKeyCases[] = {
    {"equal keys and texts are summed",
     {{u"1-1", u"MOVE A", 3}, {u"1-2", u"ADD B", -1}},
     {{u"1-1", u"MOVE A", 4}, {u"1-2", u"ADD B", -1}},
     1,
     "1-1[MOVE A]:7/0 1-2[ADD B]:-2/0"},
    {"keys equal as numbers are equal",
     {{u"01-1", u"MOVE A", 3}},
     {{u"1-1", u"MOVE A", 4}},
     1,
     "01-1[MOVE A]:7/0"},
    {"different statement text",
     {{u"1-1", u"MOVE A", 3}},
     {{u"1-1", u"MOVE B", 4}},
     0,
     "1-1[MOVE A]:3/0"},
    {"different key", {{u"1-1", u"MOVE A", 3}}, {{u"1-2", u"MOVE A", 4}}, 0, "1-1[MOVE A]:3/0"},
    {"different line counts",
     {{u"1-1", u"MOVE A", 3}},
     {{u"1-1", u"MOVE A", 4}, {u"1-2", u"MOVE B", 1}},
     0,
     "1-1[MOVE A]:3/0"},
};

TEST_F(MergeRulesTest, AddCountsStrictByKeyNeedsTheSameKeysAndTexts) {
    for (const auto& c : kStrictKeyCases) {
        SCOPED_TRACE(c.name);
        auto existing = MakeUnit(u"MAIN", 10, c.existing);
        auto added = MakeUnit(u"MAIN", 10, c.added);
        EXPECT_EQ(engine.AddCountsStrict(*existing, *added), c.result);
        EXPECT_EQ(engine.GetMessage(), c.result == 1 ? 0 : msg::kLineInfoMismatch);
        EXPECT_EQ(DescribeLines(*existing), c.expected);
    }
}

// --- MergeUnits.

// Two test cases with units MAIN (procedure line 10) and SUB (20); the new one's dates are
// D2/T2 to D3/T3.
struct UnitPair {
    // The new test case has an empty name and new mark 1, the existing one is named T1 with mark
    // 0, and the two date ranges differ, so each date field's source can be told apart.
    std::unique_ptr<CQVRNXTestCaseInf> added =
        MakeTestCase<CQVRNXTestCaseInf>(u"", 1, {u"D2", u"T2", u"D3", u"T3"});
    std::unique_ptr<CQVRNXTestCaseInf> existing =
        MakeTestCase<CQVRNXTestCaseInf>(u"T1", 0, {u"D0", u"T0", u"D1", u"T1"});
};

// The existing figures start at 5 and 7, and the merge expects them replaced by this run's
// figures, not added to. MAIN gains 150 and loses 200, SUB gains 310, so inserted is 1+1=2 and
// deleted is 1. The first date stays D0 and the last date and time take D3/T3.
TEST_F(MergeRulesTest, MergeUnitsInNumberModeReportsThisRunsInsertedAndDeletedLines) {
    UnitPair pair;
    pair.existing->SetInsertedLines(5);
    pair.existing->SetDeletedLines(7);
    pair.existing->AddProgramUnit(MakeUnit(u"MAIN", 10, {{100, 1}, {200, 1}}));
    pair.existing->AddProgramUnit(MakeUnit(u"SUB", 20, {{300, 1}}));
    pair.added->AddProgramUnit(MakeUnit(u"MAIN", 10, {{100, 2}, {150, 2}}));
    pair.added->AddProgramUnit(MakeUnit(u"SUB", 20, {{300, 2}, {310, 2}}));

    ASSERT_EQ(engine.MergeUnits(*pair.added, *pair.existing, AccumulationMode::Number), 1);
    EXPECT_EQ(engine.GetMessage(), 0);
    EXPECT_EQ(pair.existing->GetInsertedLines(), 2);
    EXPECT_EQ(pair.existing->GetDeletedLines(), 1);
    EXPECT_EQ(pair.existing->GetFirstDate(), u"D0");
    EXPECT_EQ(pair.existing->GetLastDate(), u"D3");
    EXPECT_EQ(pair.existing->GetLastTime(), u"T3");
    const auto& units = pair.existing->GetProgramUnits();
    EXPECT_EQ(DescribeLines(*units.front()), "100:3/0 150:2/0");
    EXPECT_EQ(DescribeLines(*units.back()), "300:3/0 310:2/0");
}

// Lines are summed by position (1+4=5, -1+0=-1) and the stored inserted and deleted figures stay 5
// and 7. The last date is still taken from the new test case.
TEST_F(MergeRulesTest, MergeUnitsInNonumberModeSumsAndLeavesLineFiguresAlone) {
    UnitPair pair;
    pair.existing->SetInsertedLines(5);
    pair.existing->SetDeletedLines(7);
    pair.existing->AddProgramUnit(MakeUnit(u"MAIN", 10, {{1, 1}, {2, -1}}));
    pair.added->AddProgramUnit(MakeUnit(u"MAIN", 10, {{1, 4}, {2, 0}}));

    ASSERT_EQ(engine.MergeUnits(*pair.added, *pair.existing, AccumulationMode::NoNumber), 1);
    EXPECT_EQ(DescribeLines(*pair.existing->GetProgramUnits().front()), "1:5/0 2:-1/0");
    EXPECT_EQ(pair.existing->GetInsertedLines(), 5);
    EXPECT_EQ(pair.existing->GetDeletedLines(), 7);
    EXPECT_EQ(pair.existing->GetLastDate(), u"D3");
}

struct UnitMismatchCase {
    const char* name;
    std::u16string addedSecondName;
    int32_t addedSecondProcedureLine;
    int32_t mode;
    int32_t message;
};

// Each mismatch is checked under both mode values with the same expected message.
const UnitMismatchCase kUnitMismatchCases[] = {
    {"unit name differs, NONUMBER", u"OTHER", 20, 0, msg::kProgramNameMismatch},
    {"unit name differs, NUMBER", u"OTHER", 20, 1, msg::kProgramNameMismatch},
    {"procedure division line differs, NONUMBER", u"SUB", 21, 0, msg::kProcedureLineMismatch},
    {"procedure division line differs, NUMBER", u"SUB", 21, 1, msg::kProcedureLineMismatch},
};

// MAIN matches in every row, so only the second unit causes the refusal; the last date staying D1
// shows dates are not merged on a refused test case.
TEST_F(MergeRulesTest, MergeUnitsRefusesUnitsThatDoNotMatch) {
    for (const auto& c : kUnitMismatchCases) {
        SCOPED_TRACE(c.name);
        UnitPair pair;
        pair.existing->AddProgramUnit(MakeUnit(u"MAIN", 10, {{1, 1}}));
        pair.existing->AddProgramUnit(MakeUnit(u"SUB", 20, {{5, 1}}));
        pair.added->AddProgramUnit(MakeUnit(u"MAIN", 10, {{1, 1}}));
        pair.added->AddProgramUnit(
            MakeUnit(c.addedSecondName, c.addedSecondProcedureLine, {{5, 1}}));

        EXPECT_EQ(engine.MergeUnits(*pair.added, *pair.existing, AccumulationModeOf(c.mode)), 0);
        EXPECT_EQ(engine.GetMessage(), c.message);
        EXPECT_EQ(pair.existing->GetLastDate(), u"D1");
    }
}

// A keyed unit whose statement text differs at the same key is refused with kLineInfoMismatch, the
// same message the strict add gives.
TEST_F(MergeRulesTest, MergeUnitsByKeyRefusesADifferentStatement) {
    auto existing = MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"T1", 0);
    auto added = MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"", 1);
    existing->AddProgramUnit(MakeUnit(u"MAIN", 10, {{u"1-1", u"MOVE A", 1}}));
    added->AddProgramUnit(MakeUnit(u"MAIN", 10, {{u"1-1", u"MOVE Z", 1}}));

    EXPECT_EQ(engine.MergeUnits(*added, *existing, AccumulationMode::NoNumber), 0);
    EXPECT_EQ(engine.GetMessage(), msg::kLineInfoMismatch);
}

// --- MergeTestCase.

std::unique_ptr<CQVRNXTestCaseInf> TestCaseWithMain(std::u16string_view name, int32_t newMark,
                                                    const testsupport::Dates& dates,
                                                    std::vector<LineRow> lines) {
    auto testCase = MakeTestCase<CQVRNXTestCaseInf>(name, newMark, dates);
    testCase->AddProgramUnit(MakeUnit(u"MAIN", 10, lines));
    return testCase;
}

// The old range D0/T0 to D1/T1 and the new range D2/T2 to D3/T3 never share a value, so each
// asserted date shows which record it came from.
const testsupport::Dates kOldDates{u"D0", u"T0", u"D1", u"T1"};
const testsupport::Dates kNewDates{u"D2", u"T2", u"D3", u"T3"};

// The current name T1 names an existing test case, so the new case's counts are summed into it
// (1+2=3, 0+3=3). The new case is then removed and the count falls from 2 to 1. The program's last
// date and time also take D3/T3.
TEST_F(MergeRulesTest, MergeTestCaseSumsIntoTheSameNameAndDropsTheNewTestCase) {
    auto program = MakeProgram<CQVRNXProgramInf>(u"PROG", 0, 0, u"T1");
    program->AddTestCase(TestCaseWithMain(u"T1", 0, kOldDates, {{1, 1}, {2, 0}}));
    program->AddTestCase(TestCaseWithMain(u"", 1, kNewDates, {{1, 2}, {2, 3}}));

    ASSERT_EQ(engine.MergeTestCase(*program), 1);
    EXPECT_EQ(engine.GetMessage(), 0);
    ASSERT_EQ(program->GetTestCaseCount(), 1);
    const auto& kept = *program->GetTestCases().front();
    EXPECT_EQ(kept.GetTestCaseName(), u"T1");
    EXPECT_EQ(DescribeLines(*kept.GetProgramUnits().front()), "1:3/0 2:3/0");
    EXPECT_EQ(kept.GetFirstDate(), u"D0");
    EXPECT_EQ(kept.GetLastDate(), u"D3");
    EXPECT_EQ(program->GetLastDate(), u"D3");
    EXPECT_EQ(program->GetLastTime(), u"T3");
}

// With two test cases named T1, only the later one receives the counts, 100+2=102; the first T1
// keeps 1 and T2 keeps 10.
TEST_F(MergeRulesTest, MergeTestCaseSumsIntoTheLastTestCaseOfTheSameName) {
    auto program = MakeProgram<CQVRNXProgramInf>(u"PROG", 0, 0, u"T1");
    program->AddTestCase(TestCaseWithMain(u"T1", 0, kOldDates, {{1, 1}}));
    program->AddTestCase(TestCaseWithMain(u"T2", 0, kOldDates, {{1, 10}}));
    program->AddTestCase(TestCaseWithMain(u"T1", 0, kOldDates, {{1, 100}}));
    program->AddTestCase(TestCaseWithMain(u"", 1, kNewDates, {{1, 2}}));

    ASSERT_EQ(engine.MergeTestCase(*program), 1);
    std::vector<std::string> counts;
    for (const auto& testCase : program->GetTestCases()) {
        counts.push_back(DescribeLines(*testCase->GetProgramUnits().front()));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1:1/0", "1:10/0", "1:102/0"}));
}

// The same name with 1 unit against 2 is refused with kProgramCountMismatch, and no test case is
// removed.
TEST_F(MergeRulesTest, MergeTestCaseRefusesADifferentNumberOfUnitsUnderTheSameName) {
    auto program = MakeProgram<CQVRNXProgramInf>(u"PROG", 0, 0, u"T1");
    program->AddTestCase(TestCaseWithMain(u"T1", 0, kOldDates, {{1, 1}}));
    auto added = TestCaseWithMain(u"", 1, kNewDates, {{1, 2}});
    added->AddProgramUnit(MakeUnit(u"SUB", 20, {{30, 1}}));
    program->AddTestCase(std::move(added));

    EXPECT_EQ(engine.MergeTestCase(*program), 0);
    EXPECT_EQ(engine.GetMessage(), msg::kProgramCountMismatch);
    EXPECT_EQ(program->GetTestCaseCount(), 2);
}

// T9 names no existing test case, so the new case is checked against the first one (OLD), left
// unchanged (counts and last date D1), and kept under the name T9. All four of its date fields
// take its last date and time, D3/T3, under both mode values.
TEST_F(MergeRulesTest, MergeTestCaseChecksANewNameAgainstTheFirstTestCaseAndAddsIt) {
    for (int32_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        auto program = MakeProgram<CQVRNXProgramInf>(u"PROG", 0, mode, u"T9");
        program->AddTestCase(TestCaseWithMain(u"OLD", 0, kOldDates, {{1, 1}, {2, 0}}));
        program->AddTestCase(TestCaseWithMain(u"", 1, kNewDates, {{1, 5}, {2, 6}}));

        ASSERT_EQ(engine.MergeTestCase(*program), 1);
        ASSERT_EQ(program->GetTestCaseCount(), 2);
        const auto& first = *program->GetTestCases().front();
        const auto& added = *program->GetTestCases().back();
        EXPECT_EQ(DescribeLines(*first.GetProgramUnits().front()), "1:1/0 2:0/0");
        EXPECT_EQ(first.GetLastDate(), u"D1");
        EXPECT_EQ(added.GetTestCaseName(), u"T9");
        EXPECT_EQ(DescribeLines(*added.GetProgramUnits().front()), "1:5/0 2:6/0");
        EXPECT_EQ(added.GetFirstDate(), u"D3");
        EXPECT_EQ(added.GetFirstTime(), u"T3");
        EXPECT_EQ(added.GetLastDate(), u"D3");
        EXPECT_EQ(added.GetLastTime(), u"T3");
    }
}

// A new test case with 1 line against OLD's 2 is refused with kLineInfoMismatch, and nothing is
// added or removed.
TEST_F(MergeRulesTest, MergeTestCaseRefusesANewNameThatDoesNotFitTheFirstTestCase) {
    auto program = MakeProgram<CQVRNXProgramInf>(u"PROG", 0, 0, u"T9");
    program->AddTestCase(TestCaseWithMain(u"OLD", 0, kOldDates, {{1, 1}, {2, 0}}));
    program->AddTestCase(TestCaseWithMain(u"", 1, kNewDates, {{1, 5}}));

    EXPECT_EQ(engine.MergeTestCase(*program), 0);
    EXPECT_EQ(engine.GetMessage(), msg::kLineInfoMismatch);
    EXPECT_EQ(program->GetTestCaseCount(), 2);

    // The check-only state ends with the check: a later merge sums again.
    auto existing = MakeUnit(u"MAIN", 10, {{1, 1}});
    auto added = MakeUnit(u"MAIN", 10, {{1, 2}});
    // A later strict add summing 1+2=3 shows the check done inside MergeTestCase does not carry
    // over into later calls.
    ASSERT_EQ(engine.AddCountsStrict(*existing, *added), 1);
    EXPECT_EQ(DescribeLines(*existing), "1:3/0");
}

TEST_F(MergeRulesTest, MergeTestCaseRefusesANewNameWithADifferentNumberOfUnits) {
    auto program = MakeProgram<CQVRNXProgramInf>(u"PROG", 0, 0, u"T9");
    auto old = TestCaseWithMain(u"OLD", 0, kOldDates, {{1, 1}});
    old->AddProgramUnit(MakeUnit(u"SUB", 20, {{30, 1}}));
    program->AddTestCase(std::move(old));
    program->AddTestCase(TestCaseWithMain(u"", 1, kNewDates, {{1, 5}}));

    // OLD has 2 units and the new case 1, so the unit count is refused before any lines are
    // compared.
    EXPECT_EQ(engine.MergeTestCase(*program), 0);
    EXPECT_EQ(engine.GetMessage(), msg::kProgramCountMismatch);
}

// When the new test case is the only one, it takes the current name T1, its first date is set to
// its last date D3, and the program's last date follows.
TEST_F(MergeRulesTest, MergeTestCaseNamesAnOnlyTestCase) {
    auto program = MakeProgram<CQVRNXProgramInf>(u"PROG", 0, 1, u"T1");
    program->AddTestCase(TestCaseWithMain(u"", 1, kNewDates, {{1, 5}}));

    ASSERT_EQ(engine.MergeTestCase(*program), 1);
    const auto& only = *program->GetTestCases().front();
    EXPECT_EQ(only.GetTestCaseName(), u"T1");
    EXPECT_EQ(only.GetFirstDate(), u"D3");
    EXPECT_EQ(only.GetLastDate(), u"D3");
    EXPECT_EQ(program->GetLastDate(), u"D3");
}

// A program with no test case carrying the new mark is refused with kInternalError, and its single
// test case stays.
TEST_F(MergeRulesTest, MergeTestCaseWithoutANewTestCaseFails) {
    auto program = MakeProgram<CQVRNXProgramInf>(u"PROG", 0, 1, u"T1");
    program->AddTestCase(TestCaseWithMain(u"T1", 0, kOldDates, {{1, 5}}));

    EXPECT_EQ(engine.MergeTestCase(*program), 0);
    EXPECT_EQ(engine.GetMessage(), msg::kInternalError);
    EXPECT_EQ(program->GetTestCaseCount(), 1);
}

// "02-1" matches "2-1" as numbers, so counts sum 2+5=7 under the existing key. 1-1 is deleted and
// 3-1 inserted, giving 1 and 1, and the new test case is removed.
TEST_F(MergeRulesTest, MergeTestCaseByKeySumsIntoTheSameName) {
    auto program = MakeProgram<CQVRNXProgramInfCopyWord>(u"PROG", 0, 1, u"T1");
    auto old = MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"T1", 0, kOldDates);
    old->AddProgramUnit(MakeUnit(u"MAIN", 10, {{u"1-1", u"A", 1}, {u"2-1", u"B", 2}}));
    auto added = MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"", 1, kNewDates);
    added->AddProgramUnit(MakeUnit(u"MAIN", 10, {{u"02-1", u"B", 5}, {u"3-1", u"C", 1}}));
    program->AddTestCase(std::move(old));
    program->AddTestCase(std::move(added));

    ASSERT_EQ(engine.MergeTestCase(*program), 1);
    ASSERT_EQ(program->GetTestCaseCount(), 1);
    const auto& kept = *program->GetTestCases().front();
    EXPECT_EQ(DescribeLines(*kept.GetProgramUnits().front()), "2-1[B]:7/0 3-1[C]:1/0");
    EXPECT_EQ(kept.GetInsertedLines(), 1);
    EXPECT_EQ(kept.GetDeletedLines(), 1);
    EXPECT_EQ(kept.GetLastDate(), u"D3");
}

}  // namespace
}  // namespace qvrnx
