// AnalyzeSourceTest.cpp - AnalyzeSource on real COBOL source files: programs, every recorded
// line, both encodings, the failures and the working copy that never stays behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnalysisTestSupport.h"
#include "core/analysis/AnalyzeCobol.h"
#include "core/base/Unicode.h"

namespace qvrnx {
namespace {

using testsupport::DescribeLines;
using testsupport::FixturePath;
using testsupport::RecordingReporter;
using testsupport::TemporaryFolder;

// Short names for the two encodings that the tests pass to SetSourceEncoding.
constexpr TextEncoding kShiftJis = TextEncoding::ShiftJis;
constexpr TextEncoding kUtf8 = TextEncoding::Utf8;

// One fixture file with the encoding it is written in. Both cases must give the same programs and
// lines.
struct EncodingCase {
    const char* fixture;
    TextEncoding encoding;
};

// Runs the one test body once for each EncodingCase listed in BothEncodings.
class NestedSourceTest : public ::testing::TestWithParam<EncodingCase> {};

// nested_sjis.cbl (Shift-JIS, CR LF) and nested_utf8.cbl (UTF-8 with signature, LF) hold the
// same program MAIN-PGM with the nested program "X1" AS "LONG-NAME".
TEST_P(NestedSourceTest, BuildsEveryProgramWithEveryLineOfItsProcedureDivision) {
    // Each test builds its own work folder, reporter and analysis. The reporter goes to the
    // constructor, and the work folder and encoding are set before AnalyzeSource.
    TemporaryFolder work;
    RecordingReporter reporter;
    CQVRNXAnalyzeCobol analysis(reporter);
    analysis.SetWorkFolder(work.Path16());
    analysis.SetSourceEncoding(GetParam().encoding);

    // 0 is success. No messages may be reported, and nothing that AnalyzeSource wrote may remain
    // in the work folder.
    ASSERT_EQ(analysis.AnalyzeSource(FixturePath(GetParam().fixture)), 0);
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(work.Entries().empty());

    const auto& programs = analysis.GetPrograms();
    // Programs come in source order, the outer program first and the nested one last.
    ASSERT_EQ(programs.size(), 2u);
    const CQVRNXCobolProgramInf& main = *programs.front();
    EXPECT_EQ(Utf16ToUtf8(main.GetProgramName()), "MAIN-PGM");
    EXPECT_EQ(main.GetProcedureDivisionLine(), 8);
    EXPECT_EQ(main.GetProcedureDivisionSequence(), 80);
    // The header first; the comment line (the column-7 "*" line before it is no header), a
    // line of exactly 6 characters, one of 5 characters, and the nested program's
    // IDENTIFICATION DIVISION line all belong to MAIN-PGM.
    const std::vector<std::string> mainLines = {
        "8/80/-1/ PROCEDURE DIVISION.",
        "9/90/-1/*処理の開始",
        "10/100/-1/     MOVE 1 TO WK-COUNT.",
        "11/110/-1/",
        "12/120/-1/     CALL \"X1\".",
        "13/0/-1/",
        "14/140/-1/     DISPLAY \"合計\" WK-COUNT.",
        "15/150/-1/ IDENTIFICATION DIVISION.",
    };
    EXPECT_EQ(DescribeLines(main), mainLines);

    const CQVRNXCobolProgramInf& nested = *programs.back();
    // The program takes the name after AS, not the literal "X1".
    EXPECT_EQ(Utf16ToUtf8(nested.GetProgramName()), "LONG-NAME");
    EXPECT_EQ(nested.GetProcedureDivisionLine(), 17);
    EXPECT_EQ(nested.GetProcedureDivisionSequence(), 170);
    // The END PROGRAM lines and the comment between them are not recorded.
    const std::vector<std::string> nestedLines = {
        "17/170/-1/ PROCEDURE DIVISION.",
        "18/180/-1/     DISPLAY \"副プログラム\".",
        "19/190/-1/     EXIT PROGRAM.",
    };
    // Only three lines: recording stops before the END PROGRAM lines.
    EXPECT_EQ(DescribeLines(nested), nestedLines);
}

// Both fixtures must satisfy every expectation of NestedSourceTest.
INSTANTIATE_TEST_SUITE_P(BothEncodings, NestedSourceTest,
                         ::testing::Values(EncodingCase{"nested_sjis.cbl", kShiftJis},
                                           EncodingCase{"nested_utf8.cbl", kUtf8}));

TEST(AnalyzeSource, TakesLowerCaseKeywordsAndReadsSequenceNumbersUpToANonDigit) {
    TemporaryFolder work;
    RecordingReporter reporter;
    CQVRNXAnalyzeCobol analysis(reporter);
    analysis.SetWorkFolder(work.Path16());
    analysis.SetSourceEncoding(kUtf8);

    ASSERT_EQ(analysis.AnalyzeSource(FixturePath("lower_case.cbl")), 0);
    EXPECT_TRUE(reporter.messages.empty());
    ASSERT_EQ(analysis.GetPrograms().size(), 1u);
    const CQVRNXCobolProgramInf& program = *analysis.GetPrograms().front();
    EXPECT_EQ(Utf16ToUtf8(program.GetProgramName()), "lower-pgm");
    EXPECT_EQ(program.GetProcedureDivisionLine(), 3);
    EXPECT_EQ(program.GetProcedureDivisionSequence(), 300);
    const std::vector<std::string> lines = {
        "3/300/-1/ procedure division.",
        "4/12/-1/     display \"x\".",
        "5/0/-1/     stop run.",
    };
    EXPECT_EQ(DescribeLines(program), lines);
    // The work folder is checked only at the end, after the programs have been read.
    EXPECT_TRUE(work.Entries().empty());
}

// A fixture that must fail, paired with the message id expected for it.
struct FailureCase {
    const char* fixture;
    int messageId;
};

class SourceFailureTest : public ::testing::TestWithParam<FailureCase> {};

// No encoding is set, so the analysis uses whatever it holds by default.
TEST_P(SourceFailureTest, ReportsTheSourcePathAndLeavesNoWorkingCopy) {
    TemporaryFolder work;
    RecordingReporter reporter;
    CQVRNXAnalyzeCobol analysis(reporter);
    analysis.SetWorkFolder(work.Path16());

    // -1 is failure. Exactly one message is expected: its first insert is the path exactly as
    // passed and its second is empty.
    EXPECT_EQ(analysis.AnalyzeSource(FixturePath(GetParam().fixture)), -1);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].id, GetParam().messageId);
    EXPECT_EQ(reporter.messages[0].insert1, FixturePath(GetParam().fixture));
    EXPECT_TRUE(reporter.messages[0].insert2.empty());
    EXPECT_TRUE(work.Entries().empty());
}

// A missing PROGRAM-ID gives 10007. A missing PROCEDURE DIVISION, or one that is commented out,
// gives 10006.
INSTANTIATE_TEST_SUITE_P(
    MissingParts, SourceFailureTest,
    ::testing::Values(FailureCase{"no_program_id.cbl", 10007},  // IDENTIFICATION DIVISION only
                      FailureCase{"no_procedure.cbl", 10006},
                      FailureCase{"commented_procedure.cbl", 10006}));  // "*" in column 7

// A failure does not discard programs that were complete before it. RemoveAllPrograms then empties
// the list.
TEST(AnalyzeSource, KeepsTheProgramsReadBeforeAMissingProcedureDivision) {
    TemporaryFolder work;
    RecordingReporter reporter;
    CQVRNXAnalyzeCobol analysis(reporter);
    analysis.SetWorkFolder(work.Path16());

    EXPECT_EQ(analysis.AnalyzeSource(FixturePath("no_procedure.cbl")), -1);
    ASSERT_EQ(analysis.GetPrograms().size(), 1u);
    EXPECT_EQ(Utf16ToUtf8(analysis.GetPrograms().front()->GetProgramName()), "NO-PROC");
    analysis.RemoveAllPrograms();
    EXPECT_TRUE(analysis.GetPrograms().empty());
}

TEST(AnalyzeSource, ReportsAWorkingCopyThatCannotBeMadeWithTheSourcePath) {
    TemporaryFolder work;
    RecordingReporter reporter;
    CQVRNXAnalyzeCobol analysis(reporter);
    analysis.SetWorkFolder(work.Path16());
    // A name that does not exist, placed inside the work folder, so the working copy cannot be
    // made from it.
    const std::u16string missing = work.Path16() + u"/missing.cbl";

    EXPECT_EQ(analysis.AnalyzeSource(missing), -1);
    // The converter reports its own failure first.
    ASSERT_EQ(reporter.messages.size(), 2u);
    EXPECT_EQ(reporter.messages[0].id, 13000);
    EXPECT_EQ(reporter.messages[1].id, 10066);
    EXPECT_EQ(reporter.messages[1].insert1, missing);
    EXPECT_TRUE(work.Entries().empty());
    // No program is built when the working copy fails.
    EXPECT_TRUE(analysis.GetPrograms().empty());
}

// The work folder does not exist. With ConverterMessageOnly, only the converter's 13001 is
// reported and the analysis adds no message of its own.
TEST(AnalyzeSource, LeavesTheWorkingCopyFailureToTheConverterWhenAskedTo) {
    TemporaryFolder work;
    RecordingReporter reporter;
    CQVRNXAnalyzeCobol analysis(reporter);
    analysis.SetWorkFolder(work.Path16() + u"/no-such-folder");
    analysis.SetWorkingCopyFailureReport(WorkingCopyFailureReport::ConverterMessageOnly);

    EXPECT_EQ(analysis.AnalyzeSource(FixturePath("lower_case.cbl")), -1);
    EXPECT_EQ(reporter.Ids(), std::vector<int>{13001});
    EXPECT_TRUE(work.Entries().empty());
}

}  // namespace
}  // namespace qvrnx
