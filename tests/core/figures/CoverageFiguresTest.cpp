// CoverageFiguresTest.cpp - the coverage text, statement keys, and the statement counts of
// COPY-phrase test cases and of analysed source lines with and without exclusions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/figures/CoverageFigures.h"
#include "tests/support/TestCaseRecords.h"

namespace qvrnx {
namespace {

using testsupport::KeyUnit;
using testsupport::MakeTestCase;
using testsupport::RecordingReporter;

struct CoverageCase {
    int32_t total;
    int32_t executed;
    const char* text;
};

// The text is cut, not rounded. 1 of 7 is 14.28..., giving "14.2%", and 1 of 1001 is 0.0999...,
// giving " 0.0%". Below 10% a leading blank keeps the width, as in " 5.0%". A total of zero or
// below gives a bare "0" with no percent sign, whatever the executed count.
TEST(FormatCoverage, CutsToATenthOfAPercent) {
    const CoverageCase cases[] = {
        {0, 0, "0"},
        {0, 5, "0"},
        {-1, 0, "0"},
        {3, 2, "66.6%"},
        {3, 1, "33.3%"},
        {1, 1, "100.0%"},
        {20, 1, " 5.0%"},
        {3, 0, " 0.0%"},
        {8, 1, "12.5%"},
        {7, 1, "14.2%"},
        {1000, 999, "99.9%"},
        {2000, 1999, "99.9%"},
        {10000, 9999, "99.9%"},
        {1000, 1, " 0.1%"},
        {1001, 1, " 0.0%"},
        // Beyond 2,147,483 executed statements the product needs more than 32 bits.
        {4000000, 3000000, "75.0%"},
        {3000000, 2999999, "99.9%"},
        {2147483647, 2147483646, "99.9%"},
        {2147483647, 2147483647, "100.0%"},
        {2147483647, 1073741824, "50.0%"},
    };
    for (const CoverageCase& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(FormatCoverage(c.total, c.executed)), c.text)
            << c.executed << " of " << c.total;
    }
}

// The number is zero-padded to six digits and put in front of the name unchanged. A number wider
// than six digits, such as 1234567, is kept whole.
TEST(StatementKey, IsTheNumberAsSixDigitsFollowedByTheProgramName) {
    EXPECT_EQ(StatementKey(120, u"MAIN"), u"000120MAIN");
    EXPECT_EQ(StatementKey(0, u"A"), u"000000A");
    EXPECT_EQ(StatementKey(999999, u"LONG-NAME"), u"999999LONG-NAME");
    EXPECT_EQ(StatementKey(1234567, u"X"), u"1234567X");
    EXPECT_EQ(StatementKey(7, u"プログラム"), u"000007プログラム");
}

// Each of the four fields is added on its own. Unexecuted is total minus executed: 15 minus 8
// gives 7.
TEST(CoverageFigures, AddsFieldByField) {
    CoverageFigures ordinary{10, 7, 2, 1};
    ordinary += CoverageFigures{5, 1, 3, 4};
    EXPECT_EQ(ordinary.total, 15);
    EXPECT_EQ(ordinary.executed, 8);
    EXPECT_EQ(ordinary.inserted, 5);
    EXPECT_EQ(ordinary.deleted, 5);
    EXPECT_EQ(ordinary.Unexecuted(), 7);
}

// All four lines count toward the total, including the line with run count -1. Only counts above
// zero, 3 and 1, count as executed. Inserted and deleted come from the test case fields, and 2 of
// 4 formats as "50.0%".
TEST(CountCopyFigures, CountsEveryLineAndThoseThatRan) {
    testsupport::TestCaseFields fields;
    fields.inserted = 3;
    fields.deleted = 2;
    const auto testCase = MakeTestCase(
        fields,
        std::vector<KeyUnit>{
            {u"MAIN",
             80,
             {{u"100-1", u"MOVE A", 3}, {u"100-2", u"MOVE B", 0}, {u"110-1", u"ADD 1", -1}}},
            {u"SUB", 200, {{u"210-1", u"CALL X", 1}}}});
    const CoverageFigures figures = CountCopyFigures(*testCase);
    EXPECT_EQ(figures.total, 4);
    EXPECT_EQ(figures.executed, 2);
    EXPECT_EQ(figures.inserted, 3);
    EXPECT_EQ(figures.deleted, 2);
    EXPECT_EQ(Utf16ToUtf8(FormatCoverage(figures.total, figures.executed)), "50.0%");
}

TEST(CountCopyFigures, AnEmptyTestCaseHasNoCoverage) {
    // A unit with no lines gives a total of 0, so the coverage text is the bare "0".
    const auto testCase = MakeTestCase({}, std::vector<KeyUnit>{{u"MAIN", 80, {}}});
    const CoverageFigures figures = CountCopyFigures(*testCase);
    EXPECT_EQ(figures.total, 0);
    EXPECT_EQ(Utf16ToUtf8(FormatCoverage(figures.total, figures.executed)), "0");
}

// Analysed lines: line number, sequence number, run count.
struct SourceLine {
    int32_t line;
    int32_t sequence;
    int32_t runCount;
};

// Builds one analysed program from the given rows and moves its ownership into the analysis.
void AddProgram(CQVRNXAnalyzeCobol& analysis, std::u16string_view name,
                const std::vector<SourceLine>& lines) {
    auto program = std::make_unique<CQVRNXCobolProgramInf>();
    program->SetProgramName(name);
    for (const SourceLine& row : lines) {
        auto line = std::make_unique<CQVRNXCobolLineInf>();
        line->SetLineNumber(row.line);
        line->SetSequenceNumber(row.sequence);
        line->SetRunCount(row.runCount);
        program->GetLines().push_back(std::move(line));
    }
    analysis.GetPrograms().push_back(std::move(program));
}

class CountSourceFiguresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AddProgram(analysis_, u"MAIN",
                   {{8, 80, -1}, {10, 100, 3}, {12, 120, 5}, {14, 140, 0}, {15, 150, -2}});
        AddProgram(analysis_, u"SUB", {{17, 170, -1}, {18, 120, 0}, {19, 190, 2}});
    }

    RecordingReporter reporter_;
    // Declared after reporter_ because the analysis takes the reporter when it is built.
    CQVRNXAnalyzeCobol analysis_{reporter_};
};

// sequenceMode goes through SourceLineUpModeOf. An empty excluded list is passed as a null map,
// not an empty one.
struct SourceFiguresCase {
    const char* what;
    int32_t sequenceMode;
    std::vector<std::u16string> excluded;  // null map when empty
    int32_t total;
    int32_t executed;
};

TEST_F(CountSourceFiguresTest, CountsLinesWithARunCountThatAreNotExcluded) {
    // With no exclusion, the lines with a count of zero or more are 100, 120, 140, 170's neighbour
    // 120 and 190, giving 5. Those that ran, 100, MAIN's 120 and 190, give 3. "000120MAIN" removes
    // a line run 5, leaving 4 and 2. "000120SUB" removes a line run 0, leaving 4 and 3. In line
    // mode, 12 (run 5) and 14 (run 0) go, leaving 3 and 2. The key must match exactly, including
    // case and padding.
    const SourceFiguresCase cases[] = {
        {"no exclusion file", 1, {}, 5, 3},
        {"000120MAIN excluded by sequence number", 1, {u"000120MAIN"}, 4, 2},
        {"000120SUB excluded", 1, {u"000120SUB"}, 4, 3},
        {"line mode does not match sequence keys", 0, {u"000120MAIN"}, 5, 3},
        {"line mode matches line keys", 0, {u"000012MAIN", u"000014MAIN"}, 3, 2},
        {"lines without count are never counted", 1, {u"000080MAIN", u"000150MAIN"}, 5, 3},
        {"other program names do not match", 1, {u"000120main", u"120MAIN"}, 5, 3},
    };
    for (const SourceFiguresCase& c : cases) {
        ExclusionMap map;
        for (const std::u16string& key : c.excluded) {
            map.emplace(key, u"reason");
        }
        const CoverageFigures figures = CountSourceFigures(
            analysis_, SourceLineUpModeOf(c.sequenceMode), c.excluded.empty() ? nullptr : &map);
        EXPECT_EQ(figures.total, c.total) << c.what;
        EXPECT_EQ(figures.executed, c.executed) << c.what;
        EXPECT_EQ(figures.inserted, 0) << c.what;
        EXPECT_EQ(figures.deleted, 0) << c.what;
    }
}

TEST_F(CountSourceFiguresTest, AnEmptyMapExcludesNothing) {
    const ExclusionMap empty;
    // A non-null empty map gives the same 5 and 3 as a null map.
    const CoverageFigures figures = CountSourceFigures(analysis_, AccumulationMode::Number, &empty);
    EXPECT_EQ(figures.total, 5);
    EXPECT_EQ(figures.executed, 3);
}

}  // namespace
}  // namespace qvrnx
