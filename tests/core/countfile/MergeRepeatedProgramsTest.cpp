// MergeRepeatedProgramsTest.cpp - tests of CQVRNXSysCount::MergeRepeatedPrograms: programs that
// occur more than once are summed into the first occurrence, mismatches are named.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "CountFileTestSupport.h"
#include "core/countfile/RepeatedProgramMerge.h"
#include "core/countfile/SysCount.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

using testsupport::DescribeAll;
using testsupport::FixturePath;

// A unit to build: its name, its PROCEDURE DIVISION line, and its lines as pairs of line number
// and run count.
struct UnitSpec {
    std::u16string name;
    int32_t procedureDivisionLine;
    std::vector<std::pair<int32_t, int32_t>> lines;  // line number, run count
};

// Builds a program with one test case, one date for first and last, and fixed times. A merge
// result can then show which occurrence's date ended up as last. Units and lines are added in spec
// order.
std::unique_ptr<CQVRNXProgramInf> MakeProgram(std::u16string_view name, std::u16string_view date,
                                              const std::vector<UnitSpec>& units) {
    auto program = CQVRNXProgramInf::Create();
    program->SetProgramName(name);
    program->SetFirstDate(date);
    program->SetLastDate(date);
    program->SetFirstTime(u"10:00:00");
    program->SetLastTime(u"10:00:00");
    auto* testCase = program->AddTestCase(CQVRNXTestCaseInf::Create());
    testCase->SetLastDate(date);
    for (const UnitSpec& unitSpec : units) {
        auto* unit = testCase->AddProgramUnit(std::make_unique<CQVRNXInSideProgramInf>(
            unitSpec.name, unitSpec.procedureDivisionLine));
        for (const auto& [number, count] : unitSpec.lines) {
            unit->AddLine(CQVRNXLineInf(number, count, 0));
        }
    }
    return program;
}

// No dates or times are set, which is why these programs describe as "A   /  ". There is one unit,
// MAIN at 100, and every line has the same statement text, so only keys and counts tell lines
// apart.
std::unique_ptr<CQVRNXProgramInfCopyWord> MakeCopyWordProgram(
    std::u16string_view name, const std::vector<std::pair<std::u16string, int32_t>>& lines) {
    auto program = CQVRNXProgramInfCopyWord::Create();
    program->SetProgramName(name);
    auto* testCase = program->AddTestCase(CQVRNXTestCaseInfCopyWord::Create());
    auto* unit =
        testCase->AddProgramUnit(std::make_unique<CQVRNXInSideProgramInfCopyWord>(u"MAIN", 100));
    for (const auto& [key, count] : lines) {
        unit->AddLine(CQVRNXLineInfCopyWord(key, u"MOVE A TO B.", count, 0));
    }
    return program;
}

// The shared shape used by the merge tests. It includes -1 counts so that sums show how negative
// counts are handled.
const std::vector<UnitSpec> kUnits = {
    {u"MAIN", 100, {{100, -1}, {110, 3}, {120, 0}}},
    {u"SUB", 200, {{200, -1}, {210, 1}}},
};

class MergeRepeatedProgramsTest : public testsupport::CountFileTest {
  protected:
    // reporter_ belongs to the base class, so it already exists when reader_ is constructed with
    // it.
    MergeRepeatedProgramsTest() : reader_(reporter_) {
        reader_.SetWorkFolder(WorkFolder());
        reader_.SetSourceEncoding(TextEncoding::Utf8);
    }

    CQVRNXSysCount reader_;
};

TEST(AddRunCountsTest, ANegativeCountAddsNothing) {
    // A negative side is ignored and the other side taken; two negatives give -1, even -3 with -1.
    // Sums stop at the int32 maximum instead of overflowing: kMax plus 1 stays kMax.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t earlier;
        int32_t later;
        int32_t sum;
    };
    const Case cases[] = {
        {5, -1, 5},   {0, -1, 0}, {-1, 7, 7}, {-1, 0, 0},      {-1, -1, -1},
        {-3, -1, -1}, {3, 4, 7},  {0, 0, 0},  {kMax, 1, kMax}, {kMax - 1, 1, kMax},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AddRunCounts(c.earlier, c.later), c.sum) << c.earlier << " + " << c.later;
    }
}

TEST_F(MergeRepeatedProgramsTest, ProgramReadTwiceEndsAsOneWithSummedCounts) {
    reader_.SetCopyWordMode(1);
    ASSERT_EQ(reader_.ReadCountFile(FixturePath("repeated_program.txt")), 0);

    EXPECT_EQ(reader_.MergeRepeatedPrograms(), 0);

    EXPECT_EQ(DescribeAll(reader_.GetPrograms()),
              "PAYROLL 2026-12-01 09:15:00 / 2026-12-02 18:30:00\n"
              " PAYROLL@100: 100=-1 110=5 120=7 130=7 140=-1\n");
    EXPECT_EQ(DescribeAll(reader_.GetCopyWordPrograms()),
              "PAYROLL 2026-12-01 09:15:00 / 2026-12-02 18:30:00\n"
              " PAYROLL@100: 1-12\"MOVE WK-A TO WK-B.\"=2 1-13\"ADD WK-B TO WK-C.\"=6\n");
    EXPECT_TRUE(reporter_.messages.empty());
}

TEST_F(MergeRepeatedProgramsTest, ProgramListedOnceIsNotMergedWithItself) {
    // With a single record, merging leaves the tree exactly as read and returns 0.
    ASSERT_EQ(reader_.ReadCountFile(FixturePath("two_sections_one_page.txt")), 0);
    ASSERT_EQ(reader_.GetPrograms().size(), 1u);

    EXPECT_EQ(reader_.MergeRepeatedPrograms(), 0);

    EXPECT_EQ(DescribeAll(reader_.GetPrograms()),
              "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
              " PAYROLL@100: 100=-1 110=2 120=3\n"
              " SUB@200: 200=-1 210=1\n");
}

TEST_F(MergeRepeatedProgramsTest, LaterOccurrencesAreAbsorbedInListOrder) {
    auto& programs = reader_.GetPrograms();
    programs.push_back(MakeProgram(u"A", u"2026-12-01", kUnits));
    programs.push_back(MakeProgram(u"B", u"2026-12-02", kUnits));
    programs.push_back(MakeProgram(u"A", u"2026-12-03", kUnits));
    programs.push_back(MakeProgram(u"C", u"2026-12-04", kUnits));
    programs.push_back(MakeProgram(u"A", u"2026-12-05", kUnits));
    programs.push_back(MakeProgram(u"a", u"2026-12-06", kUnits));

    EXPECT_EQ(reader_.MergeRepeatedPrograms(), 0);

    const std::string once =
        " MAIN@100: 100=-1 110=3 120=0\n"
        " SUB@200: 200=-1 210=1\n";
    EXPECT_EQ(DescribeAll(programs),
              "A 2026-12-01 10:00:00 / 2026-12-05 10:00:00\n"
              " MAIN@100: 100=-1 110=9 120=0\n"
              " SUB@200: 200=-1 210=3\n"
              "B 2026-12-02 10:00:00 / 2026-12-02 10:00:00\n" +
                  once + "C 2026-12-04 10:00:00 / 2026-12-04 10:00:00\n" + once +
                  "a 2026-12-06 10:00:00 / 2026-12-06 10:00:00\n" + once);
    // The merged test case also takes its last date from the last occurrence of A.
    EXPECT_EQ(programs.front()->GetTestCases().front()->GetLastDate(), u"2026-12-05");
}

// One mismatch: a label for the trace, a change applied to a copy of kUnits for the second
// occurrence, and the message id MergeRepeatedPrograms must return.
struct MismatchCase {
    const char* what;
    std::function<void(std::vector<UnitSpec>&)> change;
    int message;
};

// Each case pairs the unchanged A with a changed A, plus two matching CopyWord programs. The
// expected text keeps the first A's counts unsummed, while its last date and time already show the
// second occurrence's.
TEST_F(MergeRepeatedProgramsTest, MismatchStopsWithItsNumberAndSumsNothing) {
    const MismatchCase cases[] = {
        {"one unit fewer", [](std::vector<UnitSpec>& units) { units.pop_back(); },
         msg::kProgramCountMismatch},
        {"unit name", [](std::vector<UnitSpec>& units) { units[1].name = u"SUB2"; },
         msg::kProgramNameMismatch},
        {"PROCEDURE DIVISION line",
         [](std::vector<UnitSpec>& units) { units[1].procedureDivisionLine = 201; },
         msg::kProcedureLineMismatch},
        {"one line more",
         [](std::vector<UnitSpec>& units) {
             units[1].lines.push_back({220, 1});
         },
         msg::kLineInfoMismatch},
        {"line number", [](std::vector<UnitSpec>& units) { units[1].lines[1].first = 211; },
         msg::kLineInfoMismatch},
    };
    for (const MismatchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // RemoveAll empties both lists, so each case starts from nothing.
        reader_.RemoveAll();
        std::vector<UnitSpec> changed = kUnits;
        c.change(changed);
        reader_.GetPrograms().push_back(MakeProgram(u"A", u"2026-12-01", kUnits));
        reader_.GetPrograms().push_back(MakeProgram(u"A", u"2026-12-02", changed));
        reader_.GetCopyWordPrograms().push_back(MakeCopyWordProgram(u"A", {{u"1-1", 1}}));
        reader_.GetCopyWordPrograms().push_back(MakeCopyWordProgram(u"A", {{u"1-1", 1}}));

        EXPECT_EQ(reader_.MergeRepeatedPrograms(), c.message);

        ASSERT_EQ(reader_.GetPrograms().size(), 2u);
        EXPECT_EQ(testsupport::Describe(*reader_.GetPrograms().front()),
                  "A 2026-12-01 10:00:00 / 2026-12-02 10:00:00\n"
                  " MAIN@100: 100=-1 110=3 120=0\n"
                  " SUB@200: 200=-1 210=1\n");
        // The CopyWord list is left alone after a mismatch in the programs list.
        EXPECT_EQ(reader_.GetCopyWordPrograms().size(), 2u);
    }
}

TEST_F(MergeRepeatedProgramsTest, CopyWordLinesAreMatchedByKey) {
    // Lines pair up by key. Key 1-1 counts 2 then -1, giving 2; key 1-2 counts -1 then 4, giving
    // 4.
    auto& copyWordPrograms = reader_.GetCopyWordPrograms();
    copyWordPrograms.push_back(MakeCopyWordProgram(u"A", {{u"1-1", 2}, {u"1-2", -1}}));
    copyWordPrograms.push_back(MakeCopyWordProgram(u"A", {{u"1-1", -1}, {u"1-2", 4}}));
    EXPECT_EQ(reader_.MergeRepeatedPrograms(), 0);
    EXPECT_EQ(DescribeAll(copyWordPrograms),
              "A   /  \n"
              " MAIN@100: 1-1\"MOVE A TO B.\"=2 1-2\"MOVE A TO B.\"=4\n");

    // Keys compare as text, so "01-2" does not match "1-2". The merge stops with a mismatch and
    // leaves the merged program and the new one in place.
    copyWordPrograms.push_back(MakeCopyWordProgram(u"A", {{u"1-1", 1}, {u"01-2", 1}}));
    EXPECT_EQ(reader_.MergeRepeatedPrograms(), msg::kLineInfoMismatch);
    EXPECT_EQ(copyWordPrograms.size(), 2u);
}

}  // namespace
}  // namespace qvrnx
