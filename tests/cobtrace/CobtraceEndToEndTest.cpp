// CobtraceEndToEndTest.cpp - COBOL programs compiled by the real cobc (a nested program, a
// CALLed subprogram with DECLARATIVES, one COPY member copied twice into the PROCEDURE
// DIVISION, several statements on one line, a paragraph never performed) are run with tracing;
// qvrnx-cobtrace turns the traces into COUNT files compared byte for byte with hand-written
// listings, and QVRNXC64 accumulates them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "CobtraceTestSupport.h"
#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"

namespace qvrnx::cobtracetest {
namespace {

using testsupport::FileExists;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// The tool runs in the fixture folder, so these relative names and the "-I copy" folder for COPY
// members resolve there.
const std::vector<std::string> kSources = {"--source",    "TESTMAIN.cob", "--source",
                                           "TESTSUB.cob", "-I",           "copy"};

// `first` is taken by value so it can be appended to and returned. For example, Join({"count"},
// {"--trace", "t"}) gives {"count", "--trace", "t"}.
std::vector<std::string> Join(std::vector<std::string> first,
                              const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class CobtraceEndToEndTest : public ::testing::Test {
  protected:
    // A trace of one run of TESTMAIN (which calls TESTNEST and TESTSUB).
    std::string TraceOfOneRun(const std::string& name = "run.trace") {
        // Tests that need two traces pass different names, because a second run under the same
        // name would write to the same file.
        const std::string trace = scratch_.At(name);
        ProcessResult run = RunTracedProgram("testmain", trace, scratch_);
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value. The path is returned even when the run failed.
        EXPECT_EQ(run.exitCode, 0) << run.standardError;
        return trace;
    }

    ProcessResult Count(const std::vector<std::string>& arguments) {
        // Every call here goes through the "count" subcommand; only the options differ.
        return RunCobtrace(Join({"count"}, arguments), scratch_);
    }

    // Traces, outputs and COUNT logs in these tests are all placed below this folder through At().
    ScratchFolder scratch_{"cobtrace"};
};

TEST_F(CobtraceEndToEndTest, CountFilesMatchHandWrittenListings) {
    const std::string trace = TraceOfOneRun();
    struct Case {
        std::vector<std::string> options;
        std::string expected;
    };
    // The timestamps are fixed so that the date and time in the page headers match the fixtures
    // byte for byte. The second case also covers a lowercase mode name and Shift_JIS output from
    // UTF-8 sources.
    const Case cases[] = {
        {{"--mode", "NUMBER", "--timestamp", "2026-03-01 10:00:00"}, "testmain_number_utf8.cnt"},
        {{"--mode", "nonumber", "--encoding", "sjis", "--source-encoding", "utf8", "--timestamp",
          "2026-03-02 23:59:01"},
         "testmain_nonumber_sjis.cnt"},
    };
    for (const Case& c : cases) {
        // The fixture name is attached to every failure inside the loop, so a failure shows which
        // case it came from.
        SCOPED_TRACE(c.expected);
        const std::string out = scratch_.At(c.expected);
        ProcessResult result =
            Count(Join(Join(kSources, c.options), {"--trace", trace, "--out", out}));
        ASSERT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(FixturePath(c.expected)));
    }
}

TEST_F(CobtraceEndToEndTest, RunSubcommandTracesTheProgramItself) {
    const std::string out = scratch_.At("run.cnt");
    // Everything after "--" is the command line of the program to trace; the options before it
    // belong to qvrnx-cobtrace.
    ProcessResult result = RunCobtrace(
        Join(Join({"run"}, kSources), {"--mode", "NUMBER", "--timestamp", "2026-03-01 10:00:00",
                                       "--out", out, "--", ProgramPath("testmain")}),
        scratch_);
    ASSERT_EQ(result.exitCode, 0) << result.standardError;
    // The traced program's own output reaches the tool's standard output; "NESTED" is text the run
    // is expected to display.
    EXPECT_NE(result.standardOutput.find("NESTED"), std::string::npos);
    // This is the same fixture and timestamp as the NUMBER case above. Tracing through `run` must
    // therefore give the same bytes as counting a separate trace.
    EXPECT_EQ(ReadFileBytes(out), ReadFileBytes(FixturePath("testmain_number_utf8.cnt")));
}

TEST_F(CobtraceEndToEndTest, RunSubcommandPassesTheExitCodeThrough) {
    const std::string out = scratch_.At("retcode.cnt");
    ProcessResult result = RunCobtrace(
        {"run", "--source", "RETCODE.cob", "--out", out, "--", ProgramPath("retcode")}, scratch_);
    // The tool exits with the program's own return code, 3, instead of its own success code.
    EXPECT_EQ(result.exitCode, 3) << result.standardError;
    const std::string listing = ReadFileBytes(out);
    EXPECT_NE(listing.find("PROGRAM-NAME : RETCODE"), std::string::npos);
    // The listing counts RETCODE's two statements, and both of them ran.
    EXPECT_NE(listing.find("TOTAL STATEMENTS      2    EXECUTED      2"), std::string::npos);
}

// Two traces make two sections per program; QVRNXC64 merges them into one test case with the
// sums, and files the COPY rows in the ___COPY companion.
TEST_F(CobtraceEndToEndTest, TwoRunsAccumulateToSummedCounts) {
    const std::string first = TraceOfOneRun("first.trace");
    const std::string second = TraceOfOneRun("second.trace");
    const std::string out = scratch_.At("two.cnt");
    // Both traces are passed to one count, so each program gets two sections in the output file.
    ProcessResult result = Count(
        Join(kSources, {"--mode", "NUMBER", "--trace", first, "--trace", second, "--out", out}));
    ASSERT_EQ(result.exitCode, 0) << result.standardError;

    const std::string folder = scratch_.At("countlog");
    ProcessResult accumulation = RunAccumulation(out, folder, "NUMBER", scratch_);
    // On failure, QVRNXC64's standard output is printed with the assertion.
    ASSERT_EQ(accumulation.exitCode, 0) << accumulation.standardOutput;

    auto mainProgram = LoadCountLog(Utf8ToUtf16(folder + "/TESTMAIN.clg"));
    // The two sections are merged into one test case instead of two.
    ASSERT_EQ(mainProgram->GetTestCaseCount(), 1);
    const auto& units = mainProgram->GetTestCases().front()->GetProgramUnits();
    ASSERT_EQ(units.size(), 2u);
    std::map<int, int> mainCounts;
    for (const auto& line : units.front()->GetLines()) {
        mainCounts[line.GetLineNumber()] = line.GetRunCount();
    }
    // Both runs execute the same program, so each sum is twice one run's count: 2 for a statement
    // run once, 14 for one run seven times. Lines never run stay at 0. The -1 is what the reader
    // gives a row without a count, as the layout test's PROCEDURE DIVISION rows show.
    const std::map<int, int> expectedMain = {{800, -1}, {1000, 2},  {1100, 2}, {1300, 2}, {1400, 2},
                                             {1500, 2}, {1700, 14}, {2000, 0}, {2100, 0}};
    EXPECT_EQ(mainCounts, expectedMain);
    // The second unit's PROCEDURE DIVISION line is 2400, and its last line was run once in each
    // trace.
    EXPECT_EQ(units.back()->GetProcedureDivisionLine(), 2400);
    EXPECT_EQ(units.back()->GetLines().back().GetRunCount(), 2);

    // With COPY mode on, the rows from the COPY member are filed in this companion log. Their keys
    // start with 1 or 2, so the two places the member is copied keep separate counts: 2 against
    // 14.
    auto copyRows = LoadCountLogCopyWord(Utf8ToUtf16(folder + "/TESTMAIN___COPY.clg"));
    std::vector<std::pair<std::string, int>> rows;
    for (const auto& line :
         copyRows->GetTestCases().front()->GetProgramUnits().front()->GetLines()) {
        // Keys are UTF-16; they are converted so they can be compared with the plain string pairs
        // below.
        rows.emplace_back(Utf16ToUtf8(line.GetLineKey()), line.GetRunCount());
    }
    const std::vector<std::pair<std::string, int>> expectedRows = {
        {"1-2", 2}, {"1-3", 2}, {"1-4", 0}, {"2-2", 14}, {"2-3", 14}, {"2-4", 2}};
    EXPECT_EQ(rows, expectedRows);

    auto sub = LoadCountLog(Utf8ToUtf16(folder + "/TESTSUB.clg"));
    std::map<int, int> subCounts;
    for (const auto& line : sub->GetTestCases().front()->GetProgramUnits().front()->GetLines()) {
        subCounts[line.GetLineNumber()] = line.GetRunCount();
    }
    // TESTSUB is only CALLed, and it shows the same pattern: its heading row is -1, and each
    // statement was run once per trace.
    const std::map<int, int> expectedSub = {{1700, -1}, {2200, 2}, {2600, 2}, {2700, 2}, {2800, 2}};
    EXPECT_EQ(subCounts, expectedSub);
}

// Each bad input ends with exit code 1 and a message naming the file (and line), and leaves an
// existing output file as it was.
TEST_F(CobtraceEndToEndTest, BadInputIsRefusedWithoutTouchingTheOutput) {
    const std::string trace = TraceOfOneRun();
    const std::string traceText = ReadFileBytes(trace);

    const std::string otherLine = scratch_.At("other-line.trace");
    std::string moved = traceText;
    const std::string openStatement = "OPEN                            Line:     26";
    ASSERT_NE(moved.find(openStatement), std::string::npos);
    moved.replace(moved.find(openStatement), openStatement.size(),
                  "OPEN                            Line:     25");
    WriteFileBytes(otherLine, moved);

    const std::string cut = scratch_.At("cut.trace");
    // Dropping the last 20 bytes removes the final line end, so the trace stops partway through a
    // line.
    WriteFileBytes(cut, traceText.substr(0, traceText.size() - 20));

    const std::string foreign = scratch_.At("foreign.trace");
    // The first line looks like a trace header, but the second is not a trace line, so the error
    // is expected at ":2".
    WriteFileBytes(foreign, "Source: 'TESTMAIN.cob'\nlibcob: error: something went wrong\n");

    const std::string empty = scratch_.At("empty.trace");
    WriteFileBytes(empty, "");

    const size_t openLine = static_cast<size_t>(
        std::count(traceText.begin(), traceText.begin() + traceText.find(openStatement), '\n') + 1);
    // The full trace's newline count is the number of its last line. The cut file is expected to
    // fail on that line.
    const size_t lastLine =
        static_cast<size_t>(std::count(traceText.begin(), traceText.end(), '\n'));
    // The error for a program missing from the sources is expected at the line where TESTSUB's
    // section begins.
    const size_t firstSubLine = static_cast<size_t>(
        std::count(traceText.begin(), traceText.begin() + traceText.find("Program-Id:  TESTSUB"),
                   '\n') +
        1);
    struct Case {
        std::string name;
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each expected message starts with the file, and the line when there is one, so these strings
    // are built from the numbers counted above.
    const std::vector<Case> cases = {
        {"program missing from the sources",
         {"--source", "TESTMAIN.cob", "-I", "copy", "--trace", trace},
         trace + ":" + std::to_string(firstSubLine) +
             ": program TESTSUB is in none of the sources given"},
        {"line the statement list lacks", Join(kSources, {"--trace", otherLine}),
         otherLine + ":" + std::to_string(openLine) +
             ": program TESTSUB ran OPEN at TESTSUB.cob:25"},
        {"trace cut short", Join(kSources, {"--trace", cut}),
         cut + ":" + std::to_string(lastLine) + ": the trace ends in the middle of a line"},
        {"not a trace", Join(kSources, {"--trace", foreign}),
         foreign + ":2: not a GnuCOBOL trace line"},
        {"empty trace", Join(kSources, {"--trace", empty}), empty + ": the trace is empty"},
        {"source that does not compile",
         {"--source", "BROKEN.cob", "--trace", trace},
         "BROKEN.cob: does not compile (cobc"},
    };
    // Inside the loop, kept.cnt is the only new entry allowed. Any count above entriesBefore + 1
    // means the failed run left a work file behind.
    const size_t entriesBefore = scratch_.Entries().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = scratch_.At("kept.cnt");
        // The old text is written again before each case, so every case starts from the same
        // existing output.
        WriteFileBytes(out, "an older COUNT file");
        ProcessResult result = Count(Join(c.arguments, {"--out", out}));
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_NE(result.standardError.find("qvrnx-cobtrace: error: " + c.message),
                  std::string::npos)
            << result.standardError;
        // A refused input must leave the earlier file exactly as it was, not empty and not partly
        // written.
        EXPECT_EQ(ReadFileBytes(out), "an older COUNT file");
        EXPECT_EQ(scratch_.Entries().size(), entriesBefore + 1) << "a file was left behind";
    }
    // The compiler's own message names the line at fault.
    ProcessResult broken =
        Count({"--source", "BROKEN.cob", "--trace", trace, "--out", scratch_.At("broken.cnt")});
    // The compiler's diagnostic, with its own file and line, is passed on to standard error.
    EXPECT_NE(broken.standardError.find("BROKEN.cob:4: error:"), std::string::npos)
        << broken.standardError;
    // When no output file existed before, a failed count must not create one.
    EXPECT_FALSE(FileExists(scratch_.At("broken.cnt")));
}

}  // namespace
}  // namespace qvrnx::cobtracetest
