// MergeAllTestCaseTest.cpp - CopyTestCase and MergeAllTestCases on hand-built COUNTLOGs of
// both flavours: the copy, the cumulative counts in both modes and every refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/merge/MergeAllTestCase.h"
#include "tests/support/TestCaseRecords.h"

namespace qvrnx {
namespace {

using testsupport::Describe;
using testsupport::KeyUnit;
using testsupport::MakeTestCase;
using testsupport::RecordingReporter;
using testsupport::TestCaseFields;
using testsupport::Unit;

// The values handed to SetAccumulationMode. The tests treat 0 as NONUMBER, merging line by line,
// and 1 as NUMBER, merging by sequence number.
constexpr int32_t kNoNumber = 0;
constexpr int32_t kNumber = 1;

// Only kFirst has non-zero inserted and deleted counts, 4 and 2, so the merged counts show which
// test case they came from.
const TestCaseFields kFirst{u"T1", u"2024/01/10", u"09:00:00", u"2024/01/11", u"10:00:00", 4, 2};
const TestCaseFields kSecond{u"T2", u"2024/02/01", u"08:00:00", u"2024/02/03", u"18:30:00", 0, 0};
const TestCaseFields kThird{u"T3", u"2024/03/01", u"07:00:00", u"2024/03/02", u"07:30:00", 0, 0};

// The fold expression adds the test cases in argument order. The same helper builds both count-log
// classes through their Create.
template <class Program, class... TestCases>
std::unique_ptr<Program> MakeCountLog(int32_t mode, std::unique_ptr<TestCases>... testCases) {
    auto program = Program::Create();
    program->SetProgramName(u"MAIN");
    program->SetAccumulationMode(mode);
    (program->AddTestCase(std::move(testCases)), ...);
    return program;
}

// Describe writes each line as its number, then the run count, then after the slash the third
// value given, which is 0 when left out.
TEST(MergeAllTestCases, OneTestCaseGivesACopyOfIt) {
    auto countLog = MakeCountLog<CQVRNXProgramInf>(
        kNoNumber, MakeTestCase(kFirst, std::vector<Unit>{{u"MAIN", 80, {{100, 3, 7}, {120, 0}}},
                                                          {u"SUB", 200, {{210, -1}}}}));
    RecordingReporter reporter;
    const auto merged = CQVRNXMergeAllTestCase(reporter).MergeAllTestCases(*countLog);
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(Describe(*merged),
              "case T1 first=2024/01/10 09:00:00 last=2024/01/11 10:00:00 ins=4 del=2 units=2\n"
              "unit MAIN pd=80 lines=2\n"
              "100:3/7\n"
              "120:0/0\n"
              "unit SUB pd=200 lines=1\n"
              "210:-1/0\n");
}

TEST(MergeAllTestCases, NoNumberAddsTheCountsLineByLine) {
    auto countLog = MakeCountLog<CQVRNXProgramInf>(
        kNoNumber,
        MakeTestCase(kFirst, std::vector<Unit>{{u"MAIN", 80, {{100, 1}, {120, 3}, {130, -1}}}}),
        MakeTestCase(kSecond, std::vector<Unit>{{u"MAIN", 80, {{100, 2}, {120, 0}, {130, -1}}}}));
    const std::string before = Describe(*countLog->GetTestCases().front());
    RecordingReporter reporter;
    const auto merged = CQVRNXMergeAllTestCase(reporter).MergeAllTestCases(*countLog);
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(reporter.messages.empty());
    // Line 120 ran 3 and 0 times: 3. The last date and time come from the added test case;
    // NONUMBER leaves the inserted and deleted lines of the first.
    EXPECT_EQ(Describe(*merged),
              "case T1 first=2024/01/10 09:00:00 last=2024/02/03 18:30:00 ins=4 del=2 units=1\n"
              "unit MAIN pd=80 lines=3\n"
              "100:3/0\n"
              "120:3/0\n"
              "130:-2/0\n");
    // The merge must leave the count log's own first test case untouched.
    EXPECT_EQ(Describe(*countLog->GetTestCases().front()), before);
}

TEST(MergeAllTestCases, NumberMergesBySequenceNumberAndCountsInsertedAndDeletedLines) {
    auto countLog = MakeCountLog<CQVRNXProgramInf>(
        kNumber,
        MakeTestCase(kFirst, std::vector<Unit>{{u"MAIN", 80, {{100, 1}, {110, 2}, {120, 3}}},
                                               {u"SUB", 200, {{210, 1}}}}),
        MakeTestCase(kSecond, std::vector<Unit>{{u"MAIN", 80, {{100, 1}, {115, 5, 9}, {120, 0}}},
                                                {u"SUB", 200, {{210, 1}, {220, 4}}}}));
    RecordingReporter reporter;
    const auto merged = CQVRNXMergeAllTestCase(reporter).MergeAllTestCases(*countLog);
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(reporter.messages.empty());
    // MAIN: 115 inserted, 110 deleted; SUB: 220 inserted.
    EXPECT_EQ(Describe(*merged),
              "case T1 first=2024/01/10 09:00:00 last=2024/02/03 18:30:00 ins=2 del=1 units=2\n"
              "unit MAIN pd=80 lines=3\n"
              "100:2/0\n"
              "115:5/9\n"
              "120:3/0\n"
              "unit SUB pd=200 lines=2\n"
              "210:2/0\n"
              "220:4/0\n");
}

// The second test case alone would give 1 inserted and 1 deleted. The third matches the merged
// lines exactly, and the result shows 0 and 0, so only the last addition's changes are kept, not a
// sum.
TEST(MergeAllTestCases, NumberKeepsTheInsertedAndDeletedLinesOfTheLastAddition) {
    auto countLog = MakeCountLog<CQVRNXProgramInf>(
        kNumber, MakeTestCase(kFirst, std::vector<Unit>{{u"MAIN", 80, {{100, 1}, {110, 2}}}}),
        MakeTestCase(kSecond, std::vector<Unit>{{u"MAIN", 80, {{100, 1}, {115, 5}}}}),
        MakeTestCase(kThird, std::vector<Unit>{{u"MAIN", 80, {{100, 0}, {115, 0}}}}));
    RecordingReporter reporter;
    const auto merged = CQVRNXMergeAllTestCase(reporter).MergeAllTestCases(*countLog);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(Describe(*merged),
              "case T1 first=2024/01/10 09:00:00 last=2024/03/02 07:30:00 ins=0 del=0 units=1\n"
              "unit MAIN pd=80 lines=2\n"
              "100:2/0\n"
              "115:5/0\n");
}

// One refusal: the mode, the units of two test cases, and the single message id expected.
struct RefusalCase {
    const char* what;
    int32_t mode;
    std::vector<Unit> first;
    std::vector<Unit> second;
    int messageId;
};

// Each case must return nullptr, report exactly one id and leave the first test case as it was.
// Unit names are compared with case (MAIN against main gives 10028), and every unit is checked,
// not only the first. The first test case's own faults give 10011 and 10010, the same ids
// CopyTestCase reports further below.
TEST(MergeAllTestCases, RefusesTestCasesThatDoNotFitAndLeavesTheCountLogAlone) {
    const RefusalCase cases[] = {
        {"unit names differ (exactly)",
         kNumber,
         {{u"MAIN", 80, {{100, 1}}}},
         {{u"main", 80, {{100, 1}}}},
         10028},
        {"PROCEDURE DIVISION lines differ",
         kNoNumber,
         {{u"MAIN", 80, {{100, 1}}}},
         {{u"MAIN", 81, {{100, 1}}}},
         10030},
        {"second unit's name differs",
         kNoNumber,
         {{u"MAIN", 80, {{100, 1}}}, {u"SUB", 200, {{210, 1}}}},
         {{u"MAIN", 80, {{100, 1}}}, {u"SUB2", 200, {{210, 1}}}},
         10028},
        {"NONUMBER line counts differ",
         kNoNumber,
         {{u"MAIN", 80, {{100, 1}, {110, 1}}}},
         {{u"MAIN", 80, {{100, 1}}}},
         10029},
        {"NONUMBER line numbers differ",
         kNoNumber,
         {{u"MAIN", 80, {{100, 1}, {110, 1}}}},
         {{u"MAIN", 80, {{100, 1}, {111, 1}}}},
         10029},
        {"first test case without units", kNoNumber, {}, {{u"MAIN", 80, {{100, 1}}}}, 10011},
        {"first test case with a unit without lines",
         kNumber,
         {{u"MAIN", 80, {{100, 1}}}, {u"SUB", 200, {}}},
         {{u"MAIN", 80, {{100, 1}}}, {u"SUB", 200, {{210, 1}}}},
         10010},
    };
    for (const RefusalCase& c : cases) {
        auto countLog = MakeCountLog<CQVRNXProgramInf>(c.mode, MakeTestCase(kFirst, c.first),
                                                       MakeTestCase(kSecond, c.second));
        const std::string before = Describe(*countLog->GetTestCases().front());
        RecordingReporter reporter;
        EXPECT_EQ(CQVRNXMergeAllTestCase(reporter).MergeAllTestCases(*countLog), nullptr) << c.what;
        EXPECT_EQ(reporter.Ids(), std::vector<int>{c.messageId}) << c.what;
        EXPECT_EQ(Describe(*countLog->GetTestCases().front()), before) << c.what;
    }
}

// Both count-log classes refuse an empty log with 10033. One merge object serves both calls, so
// the reporter collects the id twice.
TEST(MergeAllTestCases, ReportsACountLogWithoutTestCases) {
    auto countLog = MakeCountLog<CQVRNXProgramInf>(kNoNumber);
    auto copyCountLog = MakeCountLog<CQVRNXProgramInfCopyWord>(kNoNumber);
    RecordingReporter reporter;
    CQVRNXMergeAllTestCase merge(reporter);
    EXPECT_EQ(merge.MergeAllTestCases(*countLog), nullptr);
    EXPECT_EQ(merge.MergeAllTestCases(*copyCountLog), nullptr);
    EXPECT_EQ(reporter.Ids(), (std::vector<int>{10033, 10033}));
}

TEST(CopyTestCase, CopiesEveryFieldUnitAndLine) {
    const auto source = MakeTestCase(
        kFirst, std::vector<Unit>{{u"MAIN", 80, {{100, 3, 7}}}, {u"SUB", 200, {{210, 0, 1}}}});
    RecordingReporter reporter;
    auto target = CQVRNXTestCaseInf::Create();
    // A return of 1 means the copy succeeded; the copy then describes exactly like its source.
    EXPECT_EQ(CQVRNXMergeAllTestCase(reporter).CopyTestCase(*target, *source), 1);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(Describe(*target), Describe(*source));
}

TEST(CopyTestCase, KeepsWhatWasCopiedBeforeAUnitWithoutLines) {
    const auto source =
        MakeTestCase(kFirst, std::vector<Unit>{{u"MAIN", 80, {{100, 3}}}, {u"SUB", 200, {}}});
    RecordingReporter reporter;
    auto target = CQVRNXTestCaseInf::Create();
    // The copy stops at SUB, which has no lines, returns 0 and reports 10010. MAIN, copied before
    // it, stays in the target, so the units count reads 1.
    EXPECT_EQ(CQVRNXMergeAllTestCase(reporter).CopyTestCase(*target, *source), 0);
    EXPECT_EQ(reporter.Ids(), std::vector<int>{10010});
    EXPECT_EQ(Describe(*target),
              "case T1 first=2024/01/10 09:00:00 last=2024/01/11 10:00:00 ins=4 del=2 units=1\n"
              "unit MAIN pd=80 lines=1\n"
              "100:3/0\n");
}

TEST(CopyTestCase, ReportsATestCaseWithoutUnitsAfterCopyingItsFields) {
    const std::string fieldsOnly =
        "case T1 first=2024/01/10 09:00:00 last=2024/01/11 10:00:00 ins=4 del=2 units=0\n";
    RecordingReporter reporter;
    CQVRNXMergeAllTestCase merge(reporter);
    auto target = CQVRNXTestCaseInf::Create();
    // The fields are copied before the missing units are found, so the target still describes with
    // every field and units=0. Both classes report 10011.
    EXPECT_EQ(merge.CopyTestCase(*target, *MakeTestCase(kFirst, std::vector<Unit>{})), 0);
    EXPECT_EQ(Describe(*target), fieldsOnly);
    auto copyTarget = CQVRNXTestCaseInfCopyWord::Create();
    EXPECT_EQ(merge.CopyTestCase(*copyTarget, *MakeTestCase(kFirst, std::vector<KeyUnit>{})), 0);
    EXPECT_EQ(Describe(*copyTarget), fieldsOnly);
    EXPECT_EQ(reporter.Ids(), (std::vector<int>{10011, 10011}));
}

// --- The COPY-phrase twins.

TEST(CopyTestCase, CopyPhraseLinesKeepKeyTextCountAndFourthWord) {
    // A copy-phrase line holds a key, a statement text, a run count and a fourth value. Describe
    // shows them as key[text]:count/fourth.
    const auto source = MakeTestCase(
        kFirst, std::vector<KeyUnit>{{u"MAIN", 80, {{u"100-1", u"MOVE A TO B", 3, 5}}}});
    RecordingReporter reporter;
    auto target = CQVRNXTestCaseInfCopyWord::Create();
    EXPECT_EQ(CQVRNXMergeAllTestCase(reporter).CopyTestCase(*target, *source), 1);
    EXPECT_EQ(Describe(*target),
              "case T1 first=2024/01/10 09:00:00 last=2024/01/11 10:00:00 ins=4 del=2 units=1\n"
              "unit MAIN pd=80 lines=1\n"
              "100-1[MOVE A TO B]:3/5\n");
}

// The counts add up as in the numeric form, 3 plus 0 giving 3. Differing statement texts under the
// same key give 10029, the id used for lines that do not match.
TEST(MergeAllTestCases, CopyPhraseNoNumberNeedsEqualKeysAndStatementTexts) {
    auto countLog = MakeCountLog<CQVRNXProgramInfCopyWord>(
        kNoNumber,
        MakeTestCase(kFirst, std::vector<KeyUnit>{{u"MAIN", 80, {{u"100-1", u"MOVE A", 3}}}}),
        MakeTestCase(kSecond, std::vector<KeyUnit>{{u"MAIN", 80, {{u"100-1", u"MOVE A", 0}}}}));
    RecordingReporter reporter;
    const auto merged = CQVRNXMergeAllTestCase(reporter).MergeAllTestCases(*countLog);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(Describe(*merged),
              "case T1 first=2024/01/10 09:00:00 last=2024/02/03 18:30:00 ins=4 del=2 units=1\n"
              "unit MAIN pd=80 lines=1\n"
              "100-1[MOVE A]:3/0\n");

    auto differentText = MakeCountLog<CQVRNXProgramInfCopyWord>(
        kNoNumber,
        MakeTestCase(kFirst, std::vector<KeyUnit>{{u"MAIN", 80, {{u"100-1", u"MOVE A", 3}}}}),
        MakeTestCase(kSecond, std::vector<KeyUnit>{{u"MAIN", 80, {{u"100-1", u"MOVE B", 0}}}}));
    EXPECT_EQ(CQVRNXMergeAllTestCase(reporter).MergeAllTestCases(*differentText), nullptr);
    // The reporter is shared with the first merge, so this single id also shows that the first
    // merge reported nothing.
    EXPECT_EQ(reporter.Ids(), std::vector<int>{10029});
}

TEST(MergeAllTestCases, CopyPhraseNumberMergesByLineKey) {
    // Lines match by key string: 100-1 gives 1+1=2 and 110-1 gives 3+1=4. 100-2 is dropped with
    // its count of 2, and 100-3 arrives with 4, giving 1 inserted and 1 deleted.
    auto countLog = MakeCountLog<CQVRNXProgramInfCopyWord>(
        kNumber,
        MakeTestCase(kFirst, std::vector<KeyUnit>{{u"MAIN",
                                                   80,
                                                   {{u"100-1", u"MOVE A", 1},
                                                    {u"100-2", u"MOVE B", 2},
                                                    {u"110-1", u"ADD 1", 3}}}}),
        MakeTestCase(kSecond, std::vector<KeyUnit>{{u"MAIN",
                                                    80,
                                                    {{u"100-1", u"MOVE A", 1},
                                                     {u"100-3", u"MOVE C", 4},
                                                     {u"110-1", u"ADD 1", 1}}}}));
    RecordingReporter reporter;
    const auto merged = CQVRNXMergeAllTestCase(reporter).MergeAllTestCases(*countLog);
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_EQ(Describe(*merged),
              "case T1 first=2024/01/10 09:00:00 last=2024/02/03 18:30:00 ins=1 del=1 units=1\n"
              "unit MAIN pd=80 lines=3\n"
              "100-1[MOVE A]:2/0\n"
              "100-3[MOVE C]:4/0\n"
              "110-1[ADD 1]:4/0\n");
}

}  // namespace
}  // namespace qvrnx
