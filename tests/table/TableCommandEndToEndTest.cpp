// TableCommandEndToEndTest.cpp - the built QVK7TT64 run as a child process over a folder tree
// of COUNTLOG files and COBOL sources: CSV file names and contents, the log, exit codes and
// option errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"
#include "core/model/ProgramInf.h"
#include "core/text/Utf16Bytes.h"
#include "tests/support/FullFolder.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

using testsupport::ReadFileBytes;
using testsupport::ScratchFolder;

// The command's exit code with its standard output and standard error together.
struct ProcessResult {
    int exitCode = -1;
    std::string output;
};

// Standard output comes first and standard error after it, so a check that the output begins with
// a text, as in the option error cases, needs that text at the head of standard output.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment,
                         const std::string& workingFolder) {
    const testsupport::ProcessResult result =
        testsupport::RunProcess({program, arguments, environment, workingFolder});
    return {result.exitCode, result.standardOutput + result.standardError};
}

// The built command, found in the binary folder that the build passes in as QVRNX_BIN_DIR.
const std::string kProgram = std::string(QVRNX_BIN_DIR) + "/QVK7TT64";

// A fixed-format source: PROCEDURE DIVISION on line 3, statements on lines 4 to 6.
std::string SourceOf(const std::string& programId) {
    // Lines end in CR LF and begin with six-digit sequence numbers; the CSV rows the tests expect
    // hold the text from column 7 on, with its quotes doubled, such as "     DISPLAY ""A""."
    return "000100 IDENTIFICATION DIVISION.\r\n"
           "000200 PROGRAM-ID. " +
           programId +
           ".\r\n"
           "000300 PROCEDURE DIVISION.\r\n"
           "000400     DISPLAY \"A\".\r\n"
           "000500     DISPLAY \"B\".\r\n"
           "000600     STOP RUN.\r\n";
}

// A COUNTLOG of `name` (NONUMBER) that matches SourceOf(name), with one test case per entry
// of `counts` (run counts of lines 4, 5 and 6), named TC1, TC2 and so on.
std::unique_ptr<CQVRNXProgramInf> CountLogTree(const std::string& name,
                                               const std::string& sourcePath,
                                               const std::vector<std::vector<int32_t>>& counts) {
    auto program = CQVRNXProgramInf::Create();
    const std::u16string programName = Utf8ToUtf16(name);
    program->SetProgramName(programName);
    program->SetSourceFileName(Utf8ToUtf16(sourcePath));
    program->SetAccumulationMode(0);
    program->SetFirstDate(u"2026/03/01");
    program->SetFirstTime(u"10:00:00");
    program->SetLastDate(u"2026/03/02");
    program->SetLastTime(u"11:00:00");
    // Entry i becomes test case TC(i+1), and every test case carries the same first and last
    // stamps as the program.
    for (size_t i = 0; i < counts.size(); ++i) {
        auto testCase = CQVRNXTestCaseInf::Create();
        testCase->SetTestCaseName(u"TC" + Utf8ToUtf16(std::to_string(i + 1)));
        testCase->SetFirstDate(u"2026/03/01");
        testCase->SetFirstTime(u"10:00:00");
        testCase->SetLastDate(u"2026/03/02");
        testCase->SetLastTime(u"11:00:00");
        auto unit = std::make_unique<CQVRNXInSideProgramInf>(programName, 3);
        for (int32_t line = 4; line <= 6; ++line) {
            unit->AddLine(CQVRNXLineInf(line, counts[i][line - 4], 0));
        }
        testCase->AddProgramUnit(std::move(unit));
        program->AddTestCase(std::move(testCase));
    }
    return program;
}

// The UTF-16 little-endian bytes of a text, to look for it in the log.
std::string LogBytesOf(const std::string& text) {
    std::string bytes;
    // Passing false gives little-endian units, the byte order the log uses after its FF FE mark.
    AppendUnitBytes(Utf8ToUtf16(text), false, bytes);
    return bytes;
}

std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    // std::filesystem throws here if the folder does not exist, so a missing output folder fails
    // the test at this call.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Sorting lets tests index results by name, so MR_PROGA_ comes before MR_PROGB_ and TC1 before
    // TC2 whatever order the folder lists them in.
    std::sort(names.begin(), names.end());
    return names;
}

// The folder tree: COUNTLOGs in in/ (one in a subfolder, one corrupt, one whose PROGRAM-ID two
// sources give), sources in src/.
class TableCommandRun : public ::testing::Test {
  protected:
    // c1.cob declares PROGC and more/c2.cob declares progc; because PROGRAM-IDs compare without
    // case, both name one program, which the folder runs then report as ambiguous.
    void SetUp() override {
        folder_.MakeFolder("tmp");
        folder_.MakeFolder("work");
        // Only PROGA's source path is kept, so that its COUNTLOG can record it.
        const std::string progA = folder_.Write("src/proga.cob", SourceOf("PROGA"));
        folder_.Write("src/more/progb.cob", SourceOf("PROGB"));
        folder_.Write("src/c1.cob", SourceOf("PROGC"));
        folder_.Write("src/more/c2.cob", SourceOf("progc"));
        folder_.MakeFolder("in/sub");
        // PROGA records its source; PROGB and PROGC record none and rely on the source folder.
        StoreCountLog(folder_.At16("in/PROGA.clg"),
                      *CountLogTree("PROGA", progA, {{1, 0, 1}, {2, 0, 0}}));
        StoreCountLog(folder_.At16("in/sub/PROGB.clg"), *CountLogTree("PROGB", "", {{0, 0, 7}}));
        StoreCountLog(folder_.At16("in/PROGC.clg"), *CountLogTree("PROGC", "", {{1, 1, 1}}));
        // BROKEN.clg has a COUNTLOG name but not a COUNTLOG's content, so folder runs count it as
        // processed and then fail it.
        folder_.Write("in/BROKEN.clg", "this is not a COUNTLOG file");
    }

    // LC_ALL=C.UTF-8 gives the English texts the checks look for, TEMP sends the log to tmp, and
    // the settings file stays absent unless UseCopyWord writes it; every run starts in work, where
    // output goes by default.
    ProcessResult Run(const std::vector<std::string>& arguments) const {
        return RunProgram(kProgram, arguments,
                          {{"LC_ALL", "C.UTF-8"},
                           {"TEMP", folder_.At("tmp")},
                           {"HOME", folder_.Path()},
                           {"QVRNX_SETTINGS_FILE", folder_.At("settings.reg")}},
                          folder_.At("work"));
    }

    // The log name and place the command uses under TEMP.
    std::string Log() const { return ReadFileBytes(folder_.At("tmp/qvk7ttab.log")); }

    // Writes the setting that makes the command read the ___COPY companion of a COUNTLOG; Run
    // points QVRNX_SETTINGS_FILE at this file.
    void UseCopyWord() const {
        folder_.Write("settings.reg",
                      "[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32]\n"
                      "\"UseCopyWord\"=dword:00000001\n");
    }

    // One scratch tree per test; every path in the tests is built below it with At or At16.
    ScratchFolder folder_;
};

bool MatchesName(const std::string& name, const std::string& prefix) {
    // The prefix, then a fifteen-digit stamp, then .csv; regex_match has to cover the whole name.
    return std::regex_match(name, std::regex(prefix + "[0-9]{15}\\.csv"));
}

TEST_F(TableCommandRun, FolderModeWritesTheGoodCountLogsAndSkipsTheBadOnes) {
    // Exit code 1 because BROKEN.clg cannot be loaded and PROGC is ambiguous, yet PROGA and PROGB
    // still get their forms in out.
    const ProcessResult result =
        Run({"/ID", folder_.At("in"), "/SD", folder_.At("src"), "/MR", "/OD", folder_.At("out")});
    SCOPED_TRACE(result.output);
    EXPECT_EQ(result.exitCode, 1);
    const std::vector<std::string> names = NamesIn(folder_.At("out"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(MatchesName(names[0], "MR_PROGA_"));
    EXPECT_TRUE(MatchesName(names[1], "MR_PROGB_"));
    // The subfolder's COUNTLOG was found and paired with the source in the source subfolder.
    const std::string progB = ReadFileBytes(folder_.At("out/" + names[1]));
    EXPECT_NE(progB.find("\"X\",\"4\",\"     DISPLAY \"\"A\"\".\",\"0\"\r\n"), std::string::npos);
    EXPECT_NE(progB.find("\"\",\"6\",\"     STOP RUN.\",\"7\"\r\n"), std::string::npos);
    // PROGC is named by two sources; the corrupt file cannot be loaded.
    EXPECT_NE(result.output.find("30002:The PROGRAM-ID (PROGC)"), std::string::npos);
    EXPECT_NE(result.output.find(folder_.At("in/BROKEN.clg")), std::string::npos);
    // Four COUNTLOGs are counted, the broken one included, against two CSV files written.
    EXPECT_NE(result.output.find("COUNTLOG files processed: 4, CSV files written: 2"),
              std::string::npos);
    EXPECT_NE(result.output.find("The table command ended; the CSV files of some"),
              std::string::npos);
    // Nothing is left in the temporary folder but the log.
    EXPECT_EQ(NamesIn(folder_.At("tmp")), std::vector<std::string>{"qvk7ttab.log"});
}

TEST_F(TableCommandRun, CumulativeFormAddsTheTestCases) {
    // One COUNTLOG with /OU and no output option, so the single form lands in the work folder.
    const ProcessResult result = Run({"/IF", folder_.At("in/PROGA.clg"), "/OU"});
    SCOPED_TRACE(result.output);
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> names = NamesIn(folder_.At("work"));
    ASSERT_EQ(names.size(), 1u);
    ASSERT_TRUE(MatchesName(names[0], "MR_PROGA_"));
    const std::string csv = ReadFileBytes(folder_.At("work/" + names[0]));
    // /OU makes the CSV start with the UTF-8 byte order mark.
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(csv.find("\"\",\"4\",\"     DISPLAY \"\"A\"\".\",\"3\"\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\"X\",\"5\",\"     DISPLAY \"\"B\"\".\",\"0\"\r\n"), std::string::npos);
    // The figure row: 2 test cases, 3 statements, 2 run, 1 never run, and 2 of 3 shown as 66.6%,
    // cut rather than rounded to 66.7%.
    EXPECT_NE(csv.find("\"2\",\"3\",\"2\",\"1\",\"66.6%\"\r\n"), std::string::npos);
    // The source path recorded in the COUNTLOG appears in the form.
    EXPECT_NE(csv.find(folder_.At("src/proga.cob")), std::string::npos);
    EXPECT_NE(
        result.output.find("The cumulative form was written: " + folder_.At("work/MR_PROGA_")),
        std::string::npos);
    EXPECT_NE(result.output.find("every COUNTLOG file gave its CSV files"), std::string::npos);
}

TEST_F(TableCommandRun, IndividualFormWritesOneFilePerTestCase) {
    const ProcessResult result = Run({"/IF", folder_.At("in/PROGA.clg"), "/MK"});
    SCOPED_TRACE(result.output);
    EXPECT_EQ(result.exitCode, 0);
    // Without /OF and /OD the files go to the current folder.
    const std::vector<std::string> names = NamesIn(folder_.At("work"));
    ASSERT_EQ(names.size(), 2u);
    // One file per test case, named after the program and the test case.
    EXPECT_TRUE(MatchesName(names[0], "MK_PROGA_TC1_"));
    EXPECT_TRUE(MatchesName(names[1], "MK_PROGA_TC2_"));
    const std::string second = ReadFileBytes(folder_.At("work/" + names[1]));
    EXPECT_NE(second.find("\"\",\"4\",\"     DISPLAY \"\"A\"\".\",\"2\"\r\n"), std::string::npos);
    EXPECT_NE(second.find("\"X\",\"6\",\"     STOP RUN.\",\"0\"\r\n"), std::string::npos);
}

TEST_F(TableCommandRun, IndividualFormsNamedAfterTheGivenCsvFile) {
    folder_.MakeFolder("given");
    // /OF with /MK keeps the given file's stem and adds each test case's name, with no stamp.
    const ProcessResult result =
        Run({"/MK", "/IF", folder_.At("in/PROGA.clg"), "/OF", folder_.At("given/form.csv")});
    SCOPED_TRACE(result.output);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(NamesIn(folder_.At("given")),
              (std::vector<std::string>{"form_TC1.csv", "form_TC2.csv"}));
}

TEST_F(TableCommandRun, TestCaseListIntoTheGivenFile) {
    folder_.MakeFolder("given");
    // /TI with /OF writes the list into exactly that file, and /NOLOG keeps the log from being
    // created.
    const ProcessResult result = Run(
        {"/TI", "/IF", folder_.At("in/PROGA.clg"), "/OF", folder_.At("given/list.csv"), "/NOLOG"});
    SCOPED_TRACE(result.output);
    EXPECT_EQ(result.exitCode, 0);
    const std::string csv = ReadFileBytes(folder_.At("given/list.csv"));
    EXPECT_NE(csv.find("\"TC1\",\"66.6%\",\"3\",\"2\""), std::string::npos);
    EXPECT_NE(csv.find("\"TC2\",\"33.3%\",\"3\",\"1\""), std::string::npos);
    EXPECT_NE(result.output.find("The test case list was written: " + folder_.At("given/list.csv")),
              std::string::npos);
    // /NOLOG: no log file.
    EXPECT_FALSE(testsupport::FileExists(folder_.At("tmp/qvk7ttab.log")));
}

TEST_F(TableCommandRun, ExclusionFileTakesLinesOutOfTheFigures) {
    folder_.Write("ex/deep/proga.end",
                  "LUMORAN QV-RUNTALLIX Exclusion Statement Number Direction File\r\n"
                  "******[PROGA]******\r\n"
                  "000005 never reached\r\n");
    const ProcessResult result =
        Run({"/ID", folder_.At("in/sub/.."), "/EX", folder_.At("ex"), "/OD", folder_.At("out")});
    SCOPED_TRACE(result.output);
    std::vector<std::string> names = NamesIn(folder_.At("out"));
    ASSERT_FALSE(names.empty());
    ASSERT_TRUE(MatchesName(names[0], "MR_PROGA_"));
    const std::string csv = ReadFileBytes(folder_.At("out/" + names[0]));
    EXPECT_NE(csv.find("\"\",\"5\",\"     DISPLAY \"\"B\"\".\",\"#  never reached\",\"0\"\r\n"),
              std::string::npos);
    EXPECT_NE(csv.find("\"2\",\"2\",\"2\",\"0\",\"100.0%\"\r\n"), std::string::npos);
}

TEST_F(TableCommandRun, CompanionIsReadOnlyWhenUseCopyWordIsOne) {
    // A companion that cannot be loaded; it matters only once the setting makes the command read
    // it.
    folder_.Write("in/PROGA___COPY.clg", "not a COUNTLOG either");
    const std::vector<std::string> arguments = {"/IF", folder_.At("in/PROGA.clg")};
    const ProcessResult without = Run(arguments);
    EXPECT_EQ(without.exitCode, 0) << without.output;
    UseCopyWord();
    const ProcessResult with = Run(arguments);
    // With the setting the broken companion fails the COUNTLOG, so no CSV is written and the run
    // exits 1.
    EXPECT_EQ(with.exitCode, 1) << with.output;
    EXPECT_NE(with.output.find(folder_.At("in/PROGA___COPY.clg")), std::string::npos);
    EXPECT_NE(with.output.find("no CSV file was written"), std::string::npos);
}

TEST_F(TableCommandRun, LogGetsEveryMessageOfEachRunAfterFfFe) {
    const ProcessResult first = Run({"/IF", folder_.At("in/PROGA.clg"), "/TI"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const std::string afterFirst = Log();
    ASSERT_GE(afterFirst.size(), 2u);
    // Each run's block in the log starts with the UTF-16 little-endian mark FF FE.
    EXPECT_EQ(afterFirst.substr(0, 2), "\xFF\xFE");
    EXPECT_NE(afterFirst.find(LogBytesOf("Processing the COUNTLOG file (" +
                                         folder_.At("in/PROGA.clg") + ").\r\n")),
              std::string::npos);
    EXPECT_NE(afterFirst.find(LogBytesOf(" QVK7TT64 ended normally.\r\n")), std::string::npos);

    // A run that fails on its options still logs its message and its closing line.
    const ProcessResult second = Run({"/MR", "/TI"});
    EXPECT_EQ(second.exitCode, 1);
    const std::string afterSecond = Log();
    ASSERT_GT(afterSecond.size(), afterFirst.size());
    // The second run appends: the first run's bytes stay unchanged at the front.
    EXPECT_EQ(afterSecond.substr(0, afterFirst.size()), afterFirst);
    const std::string added = afterSecond.substr(afterFirst.size());
    EXPECT_EQ(added.substr(0, 2), "\xFF\xFE");
    // A log line is message 30004: the time stamp, a blank and the message.
    const std::u16string text = UnitsFromBytes(added.substr(2), false);
    // The whole added text has to be exactly these two stamped lines: the option error and the
    // closing line.
    const std::regex line(
        "[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} "
        "10023:Only one form can be specified \\(/MR, /MK or /TI\\)\\.\r\n"
        "[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} "
        "QVK7TT64 ended with errors\\.\r\n");
    EXPECT_TRUE(std::regex_match(Utf16ToUtf8(text), line)) << Utf16ToUtf8(text);
}

struct OptionErrorCase {
    const char* title;
    std::vector<std::string> arguments;
    std::string firstLine;
};

TEST_F(TableCommandRun, OptionErrorsPrintTheMessageAndTheUsage) {
    // Each case must exit with code 1, print its own message first and then the usage text.
    const OptionErrorCase cases[] = {
        {"no arguments", {}, "10000:Please specify the COUNTLOG file (/IF)"},
        {"relative IF", {"/IF", "in/PROGA.clg"}, "10001:Please specify the correct COUNTLOG"},
        {"COPY-phrase IF", {"/IF", "@in/PROGA___COPY.clg"}, "10001:"},
        {"two forms", {"/MR", "/TI"}, "10023:Only one form"},
        {"two source encodings", {"/IS", "/IU"}, "10021:"},
        {"two CSV encodings", {"/OU", "/OS"}, "10022:"},
        {"IF then ID", {"/IF", "@in/PROGA.clg", "/ID", "@in"}, "10005:"},
        {"IF with OD", {"/IF", "@in/PROGA.clg", "/OD", "@out"}, "10005:"},
        {"ID then IF", {"/ID", "@in", "/IF", "@in/PROGA.clg"}, "10025:"},
        {"unknown option", {"/ID", "@in", "/FOO"}, "10101:Unknown option (/FOO)."},
        {"long test case name", {"/MK", std::string(256, 't')}, "10108:"},
    };
    // The companion file exists during every case, so the COPY-phrase case names a file that is
    // present.
    folder_.Write("in/PROGA___COPY.clg", "x");
    for (const OptionErrorCase& c : cases) {
        SCOPED_TRACE(c.title);
        std::vector<std::string> arguments;
        for (const std::string& argument : c.arguments) {
            // An argument starting with @ is a path below the scratch folder, made into a full
            // path here so the case table can stay constant.
            arguments.push_back(argument.rfind('@', 0) == 0 ? folder_.At(argument.substr(1))
                                                            : argument);
        }
        const ProcessResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 1);
        // rfind from position 0 checks that the output begins with the expected line.
        EXPECT_EQ(result.output.rfind(c.firstLine, 0), 0u) << result.output;
        EXPECT_NE(result.output.find("\nUsage: QVK7TT64 "), std::string::npos);
        EXPECT_NE(result.output.find("\n  /SHD  /NOLOG"), std::string::npos);
    }
    // No run wrote a CSV file.
    EXPECT_TRUE(NamesIn(folder_.At("work")).empty());
}

// --- Runs under hostile conditions: names, links, locales, shared folders, lost output.

TEST_F(TableCommandRun, TheSameProgramInTwoSubfoldersGivesTwoForms) {
    folder_.MakeFolder("twice/a");
    folder_.MakeFolder("twice/b");
    // Two COUNTLOGs of PROGA in different subfolders, neither recording a source, so both are
    // paired with src/proga.cob through /SD.
    StoreCountLog(folder_.At16("twice/a/PROGA.clg"), *CountLogTree("PROGA", "", {{1, 0, 1}}));
    StoreCountLog(folder_.At16("twice/b/PROGA.clg"), *CountLogTree("PROGA", "", {{0, 0, 0}}));
    const ProcessResult result =
        Run({"/ID", folder_.At("twice"), "/SD", folder_.At("src"), "/OD", folder_.At("out")});
    SCOPED_TRACE(result.output);
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> names = NamesIn(folder_.At("out"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(MatchesName(names[0], "MR_PROGA_"));
    // The second form takes the first one's name with _2 before .csv instead of replacing it.
    EXPECT_EQ(names[1], names[0].substr(0, names[0].size() - 4) + "_2.csv");
    // The first form is the first COUNTLOG's, the second the second's.
    EXPECT_NE(
        ReadFileBytes(folder_.At("out/" + names[0])).find("\"1\",\"3\",\"2\",\"1\",\"66.6%\""),
        std::string::npos);
    // All counts zero: 1 test case, 0 of 3 run, and the percentage is padded to " 0.0%" with a
    // leading blank.
    EXPECT_NE(
        ReadFileBytes(folder_.At("out/" + names[1])).find("\"1\",\"3\",\"0\",\"3\",\" 0.0%\""),
        std::string::npos);
    EXPECT_NE(result.output.find("CSV files written: 2"), std::string::npos);
}

TEST_F(TableCommandRun, TestCasesOfOneNameGetNumberedForms) {
    auto tree = CountLogTree("PROGA", folder_.At("src/proga.cob"), {{1, 0, 1}, {0, 1, 0}});
    for (const auto& testCase : tree->GetTestCases()) {
        // Both test cases get the same name before storing, so their form names clash.
        testCase->SetTestCaseName(u"NIGHTLY");
    }
    StoreCountLog(folder_.At16("same.clg"), *tree);
    const ProcessResult result = Run({"/IF", folder_.At("same.clg"), "/MK"});
    SCOPED_TRACE(result.output);
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> names = NamesIn(folder_.At("work"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(MatchesName(names[0], "MK_PROGA_NIGHTLY_"));
    // The clash gives the second file _2 before .csv.
    EXPECT_EQ(names[1], names[0].substr(0, names[0].size() - 4) + "_2.csv");
}

TEST_F(TableCommandRun, TestCaseNamesThatWouldLeaveTheFolderAreRefused) {
    auto tree = CountLogTree("PROGA", folder_.At("src/proga.cob"), {{1, 0, 1}, {0, 1, 0}});
    // Only the first test case gets the climbing name; the second keeps TC2.
    tree->GetTestCases().front()->SetTestCaseName(u"../../ESCAPED");
    StoreCountLog(folder_.At16("names.clg"), *tree);
    const ProcessResult result = Run({"/IF", folder_.At("names.clg"), "/MK"});
    SCOPED_TRACE(result.output);
    // Refusing the name fails the run, yet TC2's form is still written.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("10112:The name (../../ESCAPED) cannot be used"),
              std::string::npos);
    const std::vector<std::string> names = NamesIn(folder_.At("work"));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(MatchesName(names[0], "MK_PROGA_TC2_"));
    // No entry anywhere under the scratch folder carries ESCAPED in its name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("ESCAPED"), std::string::npos)
            << entry.path();
    }
}

TEST_F(TableCommandRun, OtherLocalesGetEnglishStampsInNamesAndForms) {
    // LANG names a German locale with no LC_ALL, and the settings file named here does not exist.
    const ProcessResult result = RunProgram(kProgram, {"/IF", folder_.At("in/PROGA.clg")},
                                            {{"LANG", "de_DE.UTF-8"},
                                             {"TEMP", folder_.At("tmp")},
                                             {"HOME", folder_.Path()},
                                             {"QVRNX_SETTINGS_FILE", folder_.At("none.reg")}},
                                            folder_.At("work"));
    SCOPED_TRACE(result.output);
    EXPECT_EQ(result.exitCode, 0);
    const std::vector<std::string> names = NamesIn(folder_.At("work"));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(MatchesName(names[0], "MR_PROGA_"));
    // The stored dates 2026/03/01 and 2026/03/02 are shown month first.
    const std::string csv = ReadFileBytes(folder_.At("work/" + names[0]));
    EXPECT_NE(csv.find("03-01-2026"), std::string::npos);
    EXPECT_NE(csv.find("03-02-2026"), std::string::npos);
}

TEST_F(TableCommandRun, LinkLoopsInTheSearchedFoldersAreFollowedOnce) {
    // Three links: in/sub/loop leads back to in, src/more/loop back to src, and in/again to
    // in/sub, so both searches meet loops and more than one path to the same files.
    std::filesystem::create_directory_symlink(folder_.At("in"), folder_.At("in/sub/loop"));
    std::filesystem::create_directory_symlink(folder_.At("src"), folder_.At("src/more/loop"));
    std::filesystem::create_directory_symlink(folder_.At("in/sub"), folder_.At("in/again"));
    // BROKEN.clg is removed, so the processed count covers only PROGA, PROGB and PROGC.
    folder_.Write("in/BROKEN.clg", "");
    std::filesystem::remove(folder_.At("in/BROKEN.clg"));
    const ProcessResult result =
        Run({"/ID", folder_.At("in"), "/SD", folder_.At("src"), "/MR", "/OD", folder_.At("out")});
    SCOPED_TRACE(result.output);
    // Three COUNTLOGs despite the extra paths to them: each file is counted once.
    EXPECT_NE(result.output.find("COUNTLOG files processed: 3, CSV files written: 2"),
              std::string::npos);
    // PROGC stays ambiguous through its two sources, but no source is counted twice.
    EXPECT_NE(result.output.find("30002:The PROGRAM-ID (PROGC)"), std::string::npos);
    // PROGA and PROGB, whose sources are reachable by more than one path, are not reported as
    // ambiguous.
    EXPECT_EQ(result.output.find("30002:The PROGRAM-ID (PROGA)"), std::string::npos);
    EXPECT_EQ(result.output.find("30002:The PROGRAM-ID (PROGB)"), std::string::npos);
}

TEST_F(TableCommandRun, AFolderThatCannotBeReadIsReportedAndFailsTheRun) {
    for (const std::string& path :
         {folder_.Path(), folder_.At("in"), folder_.At("in/sub"), folder_.At("src"),
          folder_.At("src/more"), folder_.At("tmp"), folder_.At("work")}) {
        // Every folder and file the run needs is opened to all users, since below the command may
        // run as another user.
        testsupport::OpenToEverybody(path);
    }
    for (const char* file : {"in/PROGA.clg", "in/sub/PROGB.clg", "in/PROGC.clg", "src/proga.cob",
                             "src/more/progb.cob", "src/c1.cob", "src/more/c2.cob"}) {
        testsupport::OpenToEverybody(folder_.At(file));
    }
    std::filesystem::remove(folder_.At("in/BROKEN.clg"));
    folder_.MakeFolder("in/locked");
    // A subfolder nobody may read; the rest of the search carries on past it.
    std::filesystem::permissions(folder_.At("in/locked"), std::filesystem::perms::none);
    testsupport::ProcessRequest request{
        kProgram,
        {"/ID", folder_.At("in"), "/SD", folder_.At("src"), "/MR", "/OD", folder_.At("work")},
        {{"LC_ALL", "C.UTF-8"}, {"TEMP", folder_.At("tmp")}, {"HOME", folder_.Path()}},
        folder_.At("work")};
    // Under root the locked folder's mode would not stop reading, so a root test runs the command
    // as an unprivileged user; otherwise userId is -1.
    request.userId = geteuid() == 0 ? testsupport::kUnprivilegedUser : -1;

    const testsupport::ProcessResult result = testsupport::RunProcess(request);

    // Permissions are restored right after the run, before any check, so the tree can be entered
    // and removed again.
    std::filesystem::permissions(folder_.At("in/locked"), std::filesystem::perms::owner_all);
    SCOPED_TRACE(result.standardOutput);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(
        result.standardOutput.find("30032:The folder could not be read; the files in it are "
                                   "left out.\nFolder:(" +
                                   folder_.At("in/locked") + ")\nDetails:(Permission denied)"),
        std::string::npos);
    // The unreadable folder fails the run without stopping the PROGA and PROGB forms.
    EXPECT_NE(result.standardOutput.find("CSV files written: 2"), std::string::npos);
    // A run with a reported folder must not close with the normal ending line.
    EXPECT_EQ(result.standardOutput.find("ended normally"), std::string::npos);
}

TEST_F(TableCommandRun, ParallelRunsKeepEveryLogEntry) {
    // Four runs at once share the single log in tmp, each writing its own list file.
    constexpr int kRuns = 4;
    std::vector<std::thread> runs;
    std::vector<ProcessResult> results(kRuns);
    for (int i = 0; i < kRuns; ++i) {
        // Each thread writes only its own element of results, so no two threads touch the same
        // one.
        runs.emplace_back([this, i, &results] {
            results[i] = Run({"/IF", folder_.At("in/PROGA.clg"), "/TI", "/OF",
                              folder_.At("list" + std::to_string(i) + ".csv")});
        });
    }
    for (std::thread& run : runs) {
        run.join();
    }
    for (const ProcessResult& result : results) {
        EXPECT_EQ(result.exitCode, 0) << result.output;
    }
    const std::string log = Log();
    size_t marks = 0;
    // One FF FE mark per run: every run's block is in the log and none was overwritten by another.
    for (size_t at = log.find("\xFF\xFE"); at != std::string::npos;
         at = log.find("\xFF\xFE", at + 2)) {
        ++marks;
    }
    EXPECT_EQ(marks, static_cast<size_t>(kRuns));
    for (int i = 0; i < kRuns; ++i) {
        // Each run's own list path is in the log, so no run's entries were lost.
        EXPECT_NE(log.find(LogBytesOf(folder_.At("list" + std::to_string(i) + ".csv"))),
                  std::string::npos);
    }
}

TEST_F(TableCommandRun, ALogThatCannotBeWrittenFailsTheRun) {
    // The log path is made a link to /dev/zero instead of a file; the run has to report 30034 with
    // the log path and exit 1.
    std::filesystem::create_directory_symlink("/dev/zero", folder_.At("tmp/qvk7ttab.log"));
    const ProcessResult result = Run({"/IF", folder_.At("in/PROGA.clg")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("30034:The log file could not be written.\nLog file:(" +
                                 folder_.At("tmp/qvk7ttab.log") + ")"),
              std::string::npos)
        << result.output;
}

TEST_F(TableCommandRun, ConsoleOutputThatCannotBeWrittenFailsTheRun) {
    testsupport::ProcessRequest request{kProgram,
                                        {"/IF", folder_.At("in/PROGA.clg"), "/NOLOG"},
                                        {{"LC_ALL", "C.UTF-8"}, {"HOME", folder_.Path()}},
                                        folder_.At("work")};
    // Standard output goes to /dev/full, where every write fails for lack of space.
    request.standardOutputFile = "/dev/full";
    EXPECT_EQ(testsupport::RunProcess(request).exitCode, 1);
    // The CSV is still written; only the exit code shows that console output failed.
    EXPECT_EQ(NamesIn(folder_.At("work")).size(), 1u);
}

TEST(TableCommandStart, MissingLibraryPrintsTheNotice) {
    ScratchFolder folder;
    // A copy of the command alone in a scratch folder, without the message library beside it.
    const std::string copy = folder.At("QVK7TT64");
    std::filesystem::copy_file(kProgram, copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const ProcessResult result =
        RunProgram(copy, {"/ID", folder.Path()}, {{"LC_ALL", "C.UTF-8"}, {"TEMP", folder.Path()}},
                   folder.Path());
    EXPECT_EQ(result.exitCode, 1);
    // The notice has to be the whole output, a single line.
    EXPECT_EQ(result.output, "QVK7TRC3.so not found!\n");
}

}  // namespace
}  // namespace qvrnx
