// AttachRunCountsTest.cpp - AttachRunCounts on the analysed nested source against hand-built
// COUNTLOG test cases: both numbering modes, the three refusals with their inserts, and the
// line-up past COUNTLOG lines that the source does not carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalysisTestSupport.h"
#include "core/analysis/AnalyzeCobol.h"

namespace qvrnx {
namespace {

using testsupport::FixturePath;
using testsupport::MakeTestCase;
using testsupport::RecordingReporter;
using testsupport::RunCounts;
using testsupport::TemporaryFolder;

// Picks which number a COUNTLOG row is matched against: NoNumber uses the physical line number,
// Number the sequence number.
constexpr AccumulationMode kNoNumber = AccumulationMode::NoNumber;
constexpr AccumulationMode kNumber = AccumulationMode::Number;

// The nested fixture: MAIN-PGM records the lines 8 to 15 (sequence numbers 80, 90, 100,
// 110, 120, 0, 140, 150), LONG-NAME the lines 17 to 19 (170, 180, 190).
class AttachRunCountsTest : public ::testing::Test {
  protected:
    // Every test starts from the nested UTF-8 fixture analysed into two programs. A failing ASSERT
    // here ends the test before its body runs.
    void SetUp() override {
        analysis_.SetWorkFolder(work_.Path16());
        analysis_.SetSourceEncoding(TextEncoding::Utf8);
        ASSERT_EQ(analysis_.AnalyzeSource(FixturePath("nested_utf8.cbl")), 0);
        ASSERT_EQ(analysis_.GetPrograms().size(), 2u);
    }

    // The first program is MAIN-PGM and the last is LONG-NAME, in source order.
    const CQVRNXCobolProgramInf& Main() const { return *analysis_.GetPrograms().front(); }
    const CQVRNXCobolProgramInf& Nested() const { return *analysis_.GetPrograms().back(); }

    TemporaryFolder work_;
    RecordingReporter reporter_;
    // Declared after reporter_: members are built in declaration order, so the reporter exists
    // when the analysis takes it.
    CQVRNXAnalyzeCobol analysis_{reporter_};
};

// Units pair with programs in order. Row 10 lands at index 2, 12 at index 4 and 14 at index 6.
// Count 0 stays 0, unlike the -1 of lines without a row.
TEST_F(AttachRunCountsTest, NoNumberModeMatchesPhysicalLineNumbers) {
    // Unit names are compared without regard to case.
    const auto testCase = MakeTestCase({
        {u"main-pgm", 8, {{10, 5}, {12, 0}, {14, 2}}},
        {u"LONG-NAME", 17, {{18, 1}, {19, 1}}},
    });
    EXPECT_EQ(analysis_.AttachRunCounts(*testCase, kNoNumber), CQVRNXAnalyzeCobol::kAttached);
    EXPECT_TRUE(reporter_.messages.empty());
    EXPECT_EQ(RunCounts(Main()), (std::vector<int32_t>{-1, -1, 5, -1, 0, -1, 2, -1}));
    EXPECT_EQ(RunCounts(Nested()), (std::vector<int32_t>{-1, 1, 1}));
}

// Sequence numbers 100, 120 and 140 land on the same indexes as line numbers 10, 12 and 14, so the
// expected counts match the line-number test.
TEST_F(AttachRunCountsTest, NumberModeMatchesSequenceNumbers) {
    const auto testCase = MakeTestCase({
        {u"MAIN-PGM", 80, {{100, 5}, {120, 0}, {140, 2}}},
        {u"LONG-NAME", 170, {{180, 1}, {190, 3}}},
    });
    EXPECT_EQ(analysis_.AttachRunCounts(*testCase, kNumber), CQVRNXAnalyzeCobol::kAttached);
    EXPECT_TRUE(reporter_.messages.empty());
    EXPECT_EQ(RunCounts(Main()), (std::vector<int32_t>{-1, -1, 5, -1, 0, -1, 2, -1}));
    EXPECT_EQ(RunCounts(Nested()), (std::vector<int32_t>{-1, 1, 3}));
}

// A row with no equal source number is dropped without shifting later rows. 175 lies between 170
// and 180, so 180 stays -1 and 190 gets 6.
TEST_F(AttachRunCountsTest, PassesOverACountLogLineThatNoSourceLineCarries) {
    // 115 waits for a later source line; 120 and 140 still get their counts.
    const auto testCase = MakeTestCase({
        {u"MAIN-PGM", 80, {{100, 1}, {115, 7}, {120, 3}, {140, 4}}},
        {u"LONG-NAME", 170, {{175, 9}, {190, 6}}},
    });
    EXPECT_EQ(analysis_.AttachRunCounts(*testCase, kNumber), CQVRNXAnalyzeCobol::kAttached);
    EXPECT_EQ(RunCounts(Main()), (std::vector<int32_t>{-1, -1, 1, -1, 3, -1, 4, -1}));
    EXPECT_EQ(RunCounts(Nested()), (std::vector<int32_t>{-1, -1, 6}));
}

// Of two rows numbered 9, only the first counts, so index 1 gets 1, not 2. Rows 1 to 3 lie below
// LONG-NAME's lines and are passed over. Row 25 lies past its last line and lands nowhere.
TEST_F(AttachRunCountsTest, PassesOverSeveralSmallerCountLogLinesAtOnce) {
    const auto testCase = MakeTestCase({
        {u"MAIN-PGM", 8, {{9, 1}, {9, 2}, {10, 3}, {11, 4}, {13, 5}}},
        {u"LONG-NAME", 17, {{1, 8}, {2, 8}, {3, 8}, {19, 6}, {25, 7}}},
    });
    EXPECT_EQ(analysis_.AttachRunCounts(*testCase, kNoNumber), CQVRNXAnalyzeCobol::kAttached);
    EXPECT_EQ(RunCounts(Main()), (std::vector<int32_t>{-1, 1, 3, 4, -1, 5, -1, -1}));
    EXPECT_EQ(RunCounts(Nested()), (std::vector<int32_t>{-1, -1, 6}));
}

// One unit against two programs is refused before anything is attached, so all eight counts stay
// -1. The inserts are the counts as decimal text, COUNTLOG's first.
TEST_F(AttachRunCountsTest, ReportsDifferentProgramCountsAsDecimals) {
    const auto testCase = MakeTestCase({{u"MAIN-PGM", 8, {{10, 5}}}});
    EXPECT_EQ(analysis_.AttachRunCounts(*testCase, kNoNumber),
              CQVRNXAnalyzeCobol::kProgramCountDiffers);
    ASSERT_EQ(reporter_.messages.size(), 1u);
    EXPECT_EQ(reporter_.messages[0].id, 10034);
    EXPECT_EQ(reporter_.messages[0].insert1, u"1");
    EXPECT_EQ(reporter_.messages[0].insert2, u"2");
    EXPECT_EQ(RunCounts(Main()), std::vector<int32_t>(8, -1));
}

// Names are compared unit by unit. The COUNTLOG name comes first, and the program's AS name is
// what the unit is compared with.
TEST_F(AttachRunCountsTest, ReportsADifferentProgramNameCountLogNameFirst) {
    const auto testCase = MakeTestCase({
        {u"MAIN-PGM", 8, {{10, 5}}},
        {u"X1", 17, {{18, 1}}},
    });
    EXPECT_EQ(analysis_.AttachRunCounts(*testCase, kNoNumber),
              CQVRNXAnalyzeCobol::kProgramNameDiffers);
    ASSERT_EQ(reporter_.messages.size(), 1u);
    EXPECT_EQ(reporter_.messages[0].id, 10035);
    EXPECT_EQ(reporter_.messages[0].insert1, u"X1");
    EXPECT_EQ(reporter_.messages[0].insert2, u"LONG-NAME");
}

// One mode with a header value meant for the other mode.
struct HeaderCase {
    AccumulationMode sequenceMode;
    int32_t unitHeader;
    std::u16string countLogInsert;
    std::u16string cobolInsert;
};

TEST_F(AttachRunCountsTest, ReportsADifferentProcedureDivisionWithNameAndNumber) {
    const HeaderCase cases[] = {
        {kNoNumber, 80, u"MAIN-PGM 80", u"MAIN-PGM 8"},
        {kNumber, 8, u"MAIN-PGM 8", u"MAIN-PGM 80"},
    };
    for (const HeaderCase& c : cases) {
        // Cleared so that each case checks only its own message.
        reporter_.messages.clear();
        const auto testCase = MakeTestCase({
            {u"MAIN-PGM", c.unitHeader, {{10, 5}}},
            {u"LONG-NAME", 17, {{18, 1}}},
        });
        EXPECT_EQ(analysis_.AttachRunCounts(*testCase, c.sequenceMode),
                  CQVRNXAnalyzeCobol::kProcedureDivisionDiffers);
        ASSERT_EQ(reporter_.messages.size(), 1u);
        EXPECT_EQ(reporter_.messages[0].id, 10036);
        EXPECT_EQ(reporter_.messages[0].insert1, c.countLogInsert);
        EXPECT_EQ(reporter_.messages[0].insert2, c.cobolInsert);
    }
}

// Units are handled in turn. MAIN-PGM gets its count before LONG-NAME's header, 18 against 17,
// refuses the rest, and the earlier count is kept.
TEST_F(AttachRunCountsTest, ReportsTheSecondProgramsHeaderAfterAttachingTheFirst) {
    const auto testCase = MakeTestCase({
        {u"MAIN-PGM", 8, {{10, 5}}},
        {u"LONG-NAME", 18, {{18, 1}}},
    });
    EXPECT_EQ(analysis_.AttachRunCounts(*testCase, kNoNumber),
              CQVRNXAnalyzeCobol::kProcedureDivisionDiffers);
    ASSERT_EQ(reporter_.messages.size(), 1u);
    EXPECT_EQ(reporter_.messages[0].insert1, u"LONG-NAME 18");
    EXPECT_EQ(reporter_.messages[0].insert2, u"LONG-NAME 17");
    EXPECT_EQ(RunCounts(Main()), (std::vector<int32_t>{-1, -1, 5, -1, -1, -1, -1, -1}));
}

// A second call clears the earlier counts first. Row 10's 5 is gone, row 12 becomes 0, and
// LONG-NAME with no rows is all -1 again.
TEST_F(AttachRunCountsTest, AttachingAgainReplacesTheEarlierCounts) {
    const auto first = MakeTestCase({
        {u"MAIN-PGM", 8, {{10, 5}, {12, 1}}},
        {u"LONG-NAME", 17, {{18, 1}}},
    });
    const auto second = MakeTestCase({
        {u"MAIN-PGM", 8, {{12, 0}}},
        {u"LONG-NAME", 17, {}},
    });
    ASSERT_EQ(analysis_.AttachRunCounts(*first, kNoNumber), CQVRNXAnalyzeCobol::kAttached);
    ASSERT_EQ(analysis_.AttachRunCounts(*second, kNoNumber), CQVRNXAnalyzeCobol::kAttached);
    EXPECT_EQ(RunCounts(Main()), (std::vector<int32_t>{-1, -1, -1, -1, 0, -1, -1, -1}));
    EXPECT_EQ(RunCounts(Nested()), (std::vector<int32_t>{-1, -1, -1}));
}

}  // namespace
}  // namespace qvrnx
