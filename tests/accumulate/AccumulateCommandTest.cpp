// AccumulateCommandTest.cpp - runs the built QVRNXC64 on real COUNT files and compares its
// console output, exit code and the COUNTLOG bytes it writes.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "AccumulateTestSupport.h"
#include "tests/support/ProcessRunner.h"

namespace qvrnx {
namespace {

using namespace testsupport;

using testsupport::ProcessRequest;
using testsupport::ProcessResult;
using testsupport::RunProcess;

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// The built command, located through the build-defined QVRNX_BIN_DIR; every test runs this binary
// as a separate process.
const std::string kProgram = std::string(QVRNX_BIN_DIR) + "/QVRNXC64";
const std::string kBanner = "LUMORAN QV-RUNTALLIX accumulation command QVRNXC64";
// The exact lines expected after the banner whenever a run ends in a usage error or gets no
// arguments.
const Lines kUsage = {
    "Usage:",
    "  QVRNXC64 /OUT folder [/NEW] [/MODE NUMBER|NONUMBER] [/TCASE name] [/CODE SJIS|UTF8] "
    "[/TEMP folder] COUNT-file...",
    "  /OUT folder            folder that receives the COUNTLOG files (required)",
    "  /NEW                   create the COUNTLOG files anew (every run does so)",
    "  /MODE NUMBER|NONUMBER  NUMBER: lines by the sequence numbers of the source (columns "
    "1-6); NONUMBER: by position (default)",
    "  /TCASE name            test case name, up to 255 bytes (the data is filed as a new "
    "unnamed test case)",
    "  /CODE SJIS|UTF8        encoding of the COUNT information file (default SJIS)",
    "  /TEMP folder           work folder for temporary files (default: TEMP, else TMPDIR, "
    "else /tmp)",
    "  COUNT-file             COUNT information file; wildcards * ? [...] are allowed; one "
    "file per run: the first match",
    "Example: QVRNXC64 /OUT /data /MODE NUMBER /CODE UTF8 /data/run/*.cnt   (paths such as "
    "/data are names, not options)",
    "Exit code: 0 = every program was written, 1 = an error occurred",
};
// kSucceeded and kFailed are the last lines of runs that processed a COUNT file; kNotUsable
// precedes kFailed when the file cannot be used.
const std::string kSucceeded = "The accumulation ended normally.";
const std::string kFailed = "The accumulation ended with errors.";
const std::string kNotUsable = "10001:Please specify the correct COUNT information file.";

// Splits standard output on '\n' only. A final newline adds no empty line, while blank lines
// inside are kept. For example, "a\n\nb\n" gives {"a", "", "b"} and empty text gives no lines.
Lines SplitLines(const std::string& text) {
    Lines lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Joins the expected line groups in order, so expectations read as banner, messages, then usage or
// result.
Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Every run begins with an empty line followed by the banner.
const Lines kStart = {"", kBanner};

std::string ProcessingLine(const fs::path& file) {
    return "Processing the COUNT information file (" + file.string() + ").";
}

std::string ResultLine(int written, int failed) {
    return "COUNTLOG files written: " + std::to_string(written) +
           ", failed: " + std::to_string(failed);
}

// Each test gets its own scratch folder with out, work and current subfolders. The settings file
// path is only named here; it exists only after WriteSettings.
class AccumulateCommandTest : public ::testing::Test {
  protected:
    AccumulateCommandTest()
        : out_(scratch_.MakeFolder("out")),
          work_(scratch_.MakeFolder("work")),
          current_(scratch_.MakeFolder("current")),
          settings_(std::filesystem::path(scratch_.Path()) / "settings.reg") {}

    // The environment points settings, TEMP and HOME into the scratch folder. Sanitizer options
    // are copied from the test's own environment when set, so instrumented builds keep their
    // behaviour in the child.
    std::map<std::string, std::string> BaseEnvironment() const {
        std::map<std::string, std::string> environment = {
            {"QVRNX_SETTINGS_FILE", settings_.string()},
            {"TEMP", work_.string()},
            {"HOME", scratch_.Path()},
        };
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name)) {
                environment[name] = value;
            }
        }
        return environment;
    }

    // LC_ALL fixes the locale of the child's output, and current_ is its working folder, so
    // relative names in arguments resolve under it.
    ProcessResult Run(const std::vector<std::string>& arguments,
                      const std::string& program = kProgram) const {
        ProcessRequest request{program, arguments, BaseEnvironment(), current_.string()};
        request.environment["LC_ALL"] = "C.UTF-8";
        return RunProcess(request);
    }

    // Rewrites the whole settings file with one key section and one value line, so each call
    // replaces the previous setting.
    void WriteSettings(const std::string& valueLine) const {
        WriteFileBytes(settings_,
                       "[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32]\n" + valueLine + "\n");
    }
    void UseCopyWord() const { WriteSettings("\"UseCopyWord\"=dword:00000001"); }

    // Compares the written COUNTLOG byte for byte against the decoded hex fixture and names both
    // files on failure.
    void ExpectCountLog(const std::string& fileName, const std::string& hexFixture) const {
        EXPECT_EQ(ReadFileBytes(out_ / fileName), ReadHexFixture(FixturePath(hexFixture)))
            << fileName << " against " << hexFixture;
    }

    ScratchFolder scratch_;
    fs::path out_;
    fs::path work_;
    fs::path current_;
    fs::path settings_;
};

// With no arguments the run prints only the banner and usage and exits with 1, writing nothing to
// standard error.
TEST_F(AccumulateCommandTest, NoArgumentsPrintsBannerAndUsage) {
    const ProcessResult result = Run({});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(SplitLines(result.standardOutput), Concat({kStart, kUsage}));
    EXPECT_EQ(result.standardError, "");
}

// An unknown option (/X) is reported but does not stop the run; the exit code is still 0.
TEST_F(AccumulateCommandTest, NumberRunOnShiftJisFileWritesTheCountLog) {
    const fs::path file = FixturePath("payroll_sjis.cnt");
    const ProcessResult result =
        Run({"/OUT", out_.string(), "/X", "/MODE", "NUMBER", file.string()});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart,
                      {"10066:The option (/X) is not recognised.", ProcessingLine(file),
                       ResultLine(1, 0), kSucceeded}}));
    EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
    ExpectCountLog("PAYROLL.clg", "expected/payroll_number.clg.hex");
    EXPECT_TRUE(FolderEntries(work_).empty());
}

// Options and their values are accepted in lower case. With the COPY-phrase setting on, a ___COPY
// companion is written too, and the result line counts it (2 written).
TEST_F(AccumulateCommandTest, CopyModeWritesTheCompanionFromShiftJisRows) {
    UseCopyWord();
    const fs::path file = FixturePath("payroll_sjis.cnt");
    const ProcessResult result = Run({"/out", out_.string(), "/mode", "nonumber", file.string()});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart, {ProcessingLine(file), ResultLine(2, 0), kSucceeded}}));
    EXPECT_EQ(FolderEntries(out_), (Lines{"PAYROLL.clg", "PAYROLL___COPY.clg"}));
    ExpectCountLog("PAYROLL.clg", "expected/payroll_nonumber.clg.hex");
    ExpectCountLog("PAYROLL___COPY.clg", "expected/payroll_nonumber___COPY.clg.hex");
    EXPECT_TRUE(FolderEntries(work_).empty());
}

// Only a readable 32-bit value of exactly 1 switches the COPY-phrase mode on.
class CopyWordSettingTest : public AccumulateCommandTest,
                            public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// An empty value line means the settings file is never written, which covers a missing setting.
TEST_P(CopyWordSettingTest, DecidesWhetherTheCompanionIsWritten) {
    const auto& [valueLine, companion] = GetParam();
    if (*valueLine != '\0') {
        WriteSettings(valueLine);
    }
    const ProcessResult run =
        Run({"/OUT", out_.string(), FixturePath("payroll_sjis.cnt").string()});
    EXPECT_EQ(run.exitCode, 0);
    const Lines expected =
        companion ? Lines{"PAYROLL.clg", "PAYROLL___COPY.clg"} : Lines{"PAYROLL.clg"};
    EXPECT_EQ(FolderEntries(out_), expected);
}

// Only the last pair turns the companion on. Zero, two, a string value, or the right value under
// another name all leave it off.
INSTANTIATE_TEST_SUITE_P(Values, CopyWordSettingTest,
                         ::testing::Values(std::make_pair("", false),
                                           std::make_pair("\"UseCopyWord\"=dword:00000000", false),
                                           std::make_pair("\"UseCopyWord\"=dword:00000002", false),
                                           std::make_pair("\"UseCopyWord\"=\"1\"", false),
                                           std::make_pair("\"OtherValue\"=dword:00000001", false),
                                           std::make_pair("\"UseCopyWord\"=dword:00000001", true)));

// One COUNT file yields two COUNTLOG files, one per program named in it.
TEST_F(AccumulateCommandTest, Utf8RunSumsRepeatedProgramAndKeepsNestedUnit) {
    const fs::path file = FixturePath("orders_utf8.cnt");
    const ProcessResult result =
        Run({"/CODE", "UTF8", "/MODE", "NUMBER", "/OUT", out_.string(), file.string()});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart, {ProcessingLine(file), ResultLine(2, 0), kSucceeded}}));
    EXPECT_EQ(FolderEntries(out_), (Lines{"ORDERS.clg", "REPORT1.clg"}));
    ExpectCountLog("ORDERS.clg", "expected/orders_number.clg.hex");
    ExpectCountLog("REPORT1.clg", "expected/report1_number.clg.hex");
}

// The stale ___COPY files planted beforehand are gone after the run even with the setting on. A
// second run must reproduce the first run's bytes exactly.
TEST_F(AccumulateCommandTest, SecondRunWritesTheSameBytesAndDropsStaleCompanions) {
    UseCopyWord();
    WriteFileBytes(out_ / "ORDERS___COPY.clg", "stale");
    WriteFileBytes(out_ / "REPORT1___COPY.clg", "stale");
    const std::vector<std::string> arguments = {"/OUT",
                                                out_.string(),
                                                "/CODE",
                                                "UTF8",
                                                "/MODE",
                                                "NUMBER",
                                                FixturePath("orders_utf8.cnt").string()};

    ASSERT_EQ(Run(arguments).exitCode, 0);
    EXPECT_EQ(FolderEntries(out_), (Lines{"ORDERS.clg", "REPORT1.clg"}));
    const std::string firstOrders = ReadFileBytes(out_ / "ORDERS.clg");

    ASSERT_EQ(Run(arguments).exitCode, 0);
    EXPECT_EQ(ReadFileBytes(out_ / "ORDERS.clg"), firstOrders);
    ExpectCountLog("ORDERS.clg", "expected/orders_number.clg.hex");
    ExpectCountLog("REPORT1.clg", "expected/report1_number.clg.hex");
}

// Turning the setting off between runs removes the companion left by the earlier run.
TEST_F(AccumulateCommandTest, CompanionOfAnEarlierCopyRunDisappearsWhenTheModeIsOff) {
    UseCopyWord();
    const std::vector<std::string> arguments = {"/OUT", out_.string(),
                                                FixturePath("payroll_sjis.cnt").string()};
    ASSERT_EQ(Run(arguments).exitCode, 0);
    ASSERT_EQ(FolderEntries(out_), (Lines{"PAYROLL.clg", "PAYROLL___COPY.clg"}));

    WriteSettings("\"UseCopyWord\"=dword:00000000");
    ASSERT_EQ(Run(arguments).exitCode, 0);
    EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
    ExpectCountLog("PAYROLL.clg", "expected/payroll_nonumber.clg.hex");
}

// The pattern matches three files and only the first match is processed. The other matches and the
// explicitly named run3.cnt each get a 12029 line, so run3.cnt is reported twice, before the
// processing line.
TEST_F(AccumulateCommandTest, PatternMatchingThreeFilesProcessesOnlyTheFirst) {
    const fs::path in = scratch_.MakeFolder("current/in");
    WriteFileBytes(in / "run1.cnt", ReadFileBytes(FixturePath("payroll_sjis.cnt")));
    WriteFileBytes(in / "run2.cnt", ReadFileBytes(FixturePath("no_header.cnt")));
    WriteFileBytes(in / "run3.cnt", ReadFileBytes(FixturePath("orders_utf8.cnt")));

    // Relative to the current folder; the processed path is absolute.
    const ProcessResult result = Run({"/OUT", out_.string(), "in/run?.cnt", "in/run3.cnt"});

    EXPECT_EQ(result.exitCode, 0);
    const auto notProcessed = [](const fs::path& file) {
        return "12029:The COUNT information file (" + file.string() +
               ") is not processed: one COUNT information file is processed per run.";
    };
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart,
                      {notProcessed(in / "run2.cnt"), notProcessed(in / "run3.cnt"),
                       notProcessed(in / "run3.cnt"), ProcessingLine(in / "run1.cnt"),
                       ResultLine(1, 0), kSucceeded}}));
    EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
}

// Each name that matches nothing gets its own 10111 line. No file is processed, so there is no
// processing or result line, and the exit code is 1.
TEST_F(AccumulateCommandTest, NamesMatchingNothingAreReportedAndTheRunFails) {
    const ProcessResult result = Run({"/OUT", out_.string(), "none*.cnt", "gone.cnt"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart,
                      {"10111:The COUNT information file (none*.cnt) was not found.",
                       "10111:The COUNT information file (gone.cnt) was not found."}}));
    EXPECT_TRUE(FolderEntries(out_).empty());
}

// COUNT files that cannot be used: the reason, 10001, the failure line, exit code 1, nothing
// written and no working file left behind.
struct UnusableCase {
    // fixture is the name under the fixture folder; reason holds the lines expected between the
    // processing line and kNotUsable.
    const char* fixture;
    Lines reason;
};

class UnusableCountFileTest : public AccumulateCommandTest,
                              public ::testing::WithParamInterface<UnusableCase> {};

// Every case is run with /CODE UTF8 and must leave both the output and work folders empty.
TEST_P(UnusableCountFileTest, EndsWithNotUsableAndExitCodeOne) {
    const fs::path file = FixturePath(GetParam().fixture);
    const ProcessResult result = Run({"/OUT", out_.string(), "/CODE", "UTF8", file.string()});

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart, {ProcessingLine(file)}, GetParam().reason, {kNotUsable, kFailed}}));
    EXPECT_TRUE(FolderEntries(out_).empty());
    EXPECT_TRUE(FolderEntries(work_).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableCountFileTest,
    ::testing::Values(
        UnusableCase{"no_header.cnt", {"10044:The file is not a COUNT information file."}},
        UnusableCase{
            "line_number_zero.cnt",
            {"10043:There is an error in the COUNT information file.", "Please check the file.",
             "10052:An error occurred while parsing the COUNT information file."}},
        UnusableCase{"repeated_mismatch.cnt",
                     {"10029:The line information of the program does not match the previous "
                      "information."}}));

// Runs that end as usage errors: the messages between the banner and the usage, exit code 1.
struct UsageCase {
    const char* title;
    // Placeholders stand for the out folder, the Shift-JIS fixture path and the scratch root; Fill
    // replaces them before the run.
    std::vector<std::string> arguments;  // "{out}", "{file}" and "{scratch}" are filled in
    Lines messages;
};

class UsageErrorTest : public AccumulateCommandTest,
                       public ::testing::WithParamInterface<UsageCase> {
  protected:
    // Searches from the start again after each replacement, so every occurrence of each
    // placeholder is replaced.
    std::string Fill(std::string text) const {
        const std::pair<std::string, std::string> fields[] = {
            {"{out}", out_.string()},
            {"{file}", FixturePath("payroll_sjis.cnt").string()},
            {"{scratch}", scratch_.Path()}};
        for (const auto& [field, value] : fields) {
            for (size_t at = text.find(field); at != std::string::npos; at = text.find(field)) {
                text.replace(at, field.size(), value);
            }
        }
        return text;
    }
};

// Placeholders are filled in both the arguments and the expected messages. An empty message list
// means the usage follows the banner directly.
TEST_P(UsageErrorTest, PrintsTheMessagesAndTheUsage) {
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments) {
        arguments.push_back(Fill(argument));
    }
    Lines messages;
    for (const std::string& line : GetParam().messages) {
        messages.push_back(Fill(line));
    }
    const ProcessResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(SplitLines(result.standardOutput), Concat({kStart, messages, kUsage}));
    EXPECT_TRUE(FolderEntries(out_).empty());
}

// One byte over the 255-byte limit the usage states for /TCASE.
const std::string k256 = std::string(256, 'T');

// "/tmp/.." resolves to the root and is refused. The trailing separator given to /TEMP in
// MissingWorkFolder does not appear in its message.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrorTest,
    ::testing::Values(UsageCase{"ModeValue", {"/OUT", "{out}", "/MODE", "FAST", "{file}"}, {}},
                      UsageCase{"CodeValue", {"/OUT", "{out}", "/CODE", "EUC", "{file}"}, {}},
                      UsageCase{"OutLast", {"{file}", "/OUT"}, {}},
                      UsageCase{"TestCaseLast", {"/OUT", "{out}", "{file}", "/TCASE"}, {}},
                      UsageCase{"TestCaseTooLong",
                                {"/OUT", "{out}", "/TCASE", k256, "{file}"},
                                {"10108:Please input the test case name using up to 255 bytes.",
                                 "Program name:(" + k256 + ")"}},
                      UsageCase{"OutFollowedByOption",
                                {"/OUT", "/NEW", "{file}"},
                                {"10109:The COUNTLOG folder is not specified."}},
                      UsageCase{"NoCountFile",
                                {"/OUT", "{out}"},
                                {"10110:No COUNT information file is specified."}},
                      UsageCase{"RootAsCountLogFolder",
                                {"/OUT", "/tmp/..", "{file}"},
                                {"10404:The root folder of the drive (/) cannot be specified."}},
                      UsageCase{"MissingCountLogFolder",
                                {"/OUT", "{scratch}/absent", "{file}"},
                                {"10067:The COUNTLOG folder ({scratch}/absent) was not found."}},
                      UsageCase{"FileAsCountLogFolder",
                                {"/OUT", "{file}", "{file}"},
                                {"10068:The COUNTLOG folder ({file}) is not a folder."}},
                      UsageCase{"MissingWorkFolder",
                                {"/OUT", "{out}", "/TEMP", "{scratch}/absent/", "{file}"},
                                {"10069:The work folder ({scratch}/absent) was not found."}},
                      UsageCase{"FileAsWorkFolder",
                                {"/OUT", "{out}", "/TEMP", "{file}", "{file}"},
                                {"10070:The work folder ({file}) is not a folder."}}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.title); });

// A program name of 260 characters makes its COUNTLOG path unopenable. The other program is still
// written, giving one written and one failed, and exit code 1.
TEST_F(AccumulateCommandTest, OneProgramFailingToWriteDoesNotStopTheOthers) {
    const fs::path file = FixturePath("long_program_name.cnt");
    const ProcessResult result = Run({"/OUT", out_.string(), "/CODE", "UTF8", file.string()});

    const std::string longPath = (out_ / (std::string(260, 'L') + ".clg")).string();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(
        SplitLines(result.standardOutput),
        Concat({kStart,
                {ProcessingLine(file), "10015:An error occurred when opening the COUNTLOG file.",
                 "COUNTLOG file name:(" + longPath + ")", "Details:(11003:Incorrect path)",
                 ResultLine(1, 1), kFailed}}));
    EXPECT_EQ(FolderEntries(out_), Lines{"SHORT.clg"});
    EXPECT_TRUE(FolderEntries(work_).empty());
}

// A folder occupying the COUNTLOG name cannot be replaced. The run reports the path and fails, and
// the folder is left as it was.
TEST_F(AccumulateCommandTest, CountLogThatCannotBeReplacedFailsTheRun) {
    fs::create_directory(out_ / "PAYROLL.clg");
    const ProcessResult result =
        Run({"/OUT", out_.string(), FixturePath("payroll_sjis.cnt").string()});

    EXPECT_EQ(result.exitCode, 1);
    const Lines lines = SplitLines(result.standardOutput);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Lines(lines.end() - 2, lines.end()), (Lines{ResultLine(0, 1), kFailed}));
    EXPECT_NE(result.standardOutput.find("COUNTLOG file"), std::string::npos);
    EXPECT_NE(result.standardOutput.find((out_ / "PAYROLL.clg").string()), std::string::npos);
    EXPECT_TRUE(fs::is_directory(out_ / "PAYROLL.clg"));
    EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
    EXPECT_TRUE(FolderEntries(work_).empty());
}

// Writes to /dev/full fail for lack of space, so console output fails. That alone makes the exit
// code 1, although the COUNTLOG is written.
TEST_F(AccumulateCommandTest, ConsoleOutputThatCannotBeWrittenFailsTheRun) {
    ProcessRequest request{kProgram,
                           {"/OUT", out_.string(), FixturePath("payroll_sjis.cnt").string()},
                           BaseEnvironment(),
                           current_.string()};
    request.environment["LC_ALL"] = "C.UTF-8";
    request.standardOutputFile = "/dev/full";
    EXPECT_EQ(RunProcess(request).exitCode, 1);
    EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
}

// A run stopped while it waits for its COUNT file (a named pipe nobody writes to) has its
// working copy in the work folder already; the signal removes it.
TEST_F(AccumulateCommandTest, AStoppedRunLeavesNoWorkingCopy) {
    const fs::path pipe = scratch_.At("run.cnt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::vector<std::string> arguments = {kProgram, "/OUT", out_.string(), pipe.string()};
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> environment;
    for (const auto& [name, value] : BaseEnvironment()) {
        environment.push_back(name + "=" + value);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, kProgram.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    // Wait until the working copy exists (the run then blocks opening the pipe).
    for (int tries = 0; tries < 2000 && FolderEntries(work_).empty(); ++tries) {
        usleep(5000);
    }
    const Lines during = FolderEntries(work_);
    kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    ASSERT_EQ(during.size(), 1u);
    // The single working copy is expected to have a name beginning with "EXC".
    EXPECT_EQ(during[0].substr(0, 3), "EXC");
    // The child must end by SIGTERM itself, yet the work folder must be empty afterwards.
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_TRUE(FolderEntries(work_).empty());
}

// Without its message library the command prints the built-in notice in the user's default
// language (English for every language but Japanese) and fails. The Japanese text reaches the
// console in UTF-8 also where the locale is named but not installed.
struct NoticeCase {
    const char* lang;
    std::string output;
};

class MissingLibraryTest : public AccumulateCommandTest,
                           public ::testing::WithParamInterface<NoticeCase> {};

// A copy of the binary alone in a fresh folder lacks its message library. Only LANG varies between
// cases, and the working folder is left empty.
TEST_P(MissingLibraryTest, PrintsTheNoticeAndFails) {
    const fs::path lonely = std::filesystem::path(scratch_.MakeFolder("lonely")) / "QVRNXC64";
    fs::copy_file(kProgram, lonely);
    fs::permissions(lonely, fs::perms::owner_all);
    ProcessRequest request{lonely.string(), {"/OUT", out_.string()}, BaseEnvironment(), ""};
    request.environment["LANG"] = GetParam().lang;

    const ProcessResult result = RunProcess(request);

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.standardOutput, GetParam().output);
    EXPECT_TRUE(FolderEntries(out_).empty());
}

// The Japanese case expects a fixed UTF-8 byte sequence. The other locales, including C and
// German, expect the English notice.
INSTANTIATE_TEST_SUITE_P(
    Languages, MissingLibraryTest,
    ::testing::Values(NoticeCase{"en_US.UTF-8", "QVK7TRC2.so not found!\n"},
                      NoticeCase{"C.UTF-8", "QVK7TRC2.so not found!\n"},
                      NoticeCase{"ja_JP.UTF-8",
                                 "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB(QVK7TRC2.so)"
                                 "\xE3\x81\x8C\xE8\xA6\x8B\xE3\x81\xA4\xE3\x81\x8B\xE3\x82\x8A"
                                 "\xE3\x81\xBE\xE3\x81\x9B\xE3\x82\x93\xE3\x80\x82\n"},
                      // Other languages get the English texts throughout.
                      NoticeCase{"de_DE.UTF-8", "QVK7TRC2.so not found!\n"}));

// With a Japanese LANG, lines[0] is the empty line, lines[1] the banner and lines[2] the first
// usage line.
TEST_F(AccumulateCommandTest, JapaneseUserInterfaceTakesTheJapaneseTexts) {
    ProcessRequest request{kProgram, {}, BaseEnvironment(), current_.string()};
    request.environment["LANG"] = "ja_JP.UTF-8";
    const ProcessResult result = RunProcess(request);

    EXPECT_EQ(result.exitCode, 1);
    const Lines lines = SplitLines(result.standardOutput);
    ASSERT_GE(lines.size(), 3u);
    // "累積コマンド" and "使い方:" in UTF-8, whether or not the locale is installed.
    EXPECT_EQ(lines[1],
              "LUMORAN QV-RUNTALLIX \xE7\xB4\xAF\xE7\xA9\x8D\xE3\x82\xB3\xE3\x83"
              "\x9E\xE3\x83\xB3\xE3\x83\x89 QVRNXC64");
    EXPECT_EQ(lines[2], "\xE4\xBD\xBF\xE3\x81\x84\xE6\x96\xB9:");
}

}  // namespace
}  // namespace qvrnx
