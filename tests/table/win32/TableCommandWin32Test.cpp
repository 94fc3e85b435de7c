// TableCommandWin32Test.cpp - runs the built QVK7TT64.exe under Windows: whole CSV forms equal to
// the hand-written fixtures of the form writer, the log in the temporary folder, the folder
// search and option errors.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"
#include "core/text/Utf16Bytes.h"
#include "tests/core/csv/CsvTestSupport.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

namespace fs = std::filesystem;
using testsupport::CopyCountLog;
using testsupport::ExpectedForm;
using testsupport::kNoNumber;
using testsupport::kNumber;
using testsupport::MainCountLog;
using testsupport::ProcessResult;

// QVRNX_BIN_DIR and QVRNX_EXE_SUFFIX are macros defined outside this file, pointing to the built
// program.
const std::string kProgram = std::string(QVRNX_BIN_DIR) + "/QVK7TT64" + QVRNX_EXE_SUFFIX;
// This is the registry path under HKEY_CURRENT_USER where CopyWordOn sets and removes its value.
const std::wstring kProductKey = L"Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32";

std::string Native(const fs::path& path) {
    // On Windows make_preferred turns '/' into '\', so every path handed to the program uses
    // backslashes.
    return fs::path(path).make_preferred().string();
}

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // The names are sorted so that comparisons do not depend on the order of directory entries.
    std::sort(names.begin(), names.end());
    return names;
}

// The creation time of a form is the run's; it is set to the fixtures' time before comparing.
std::string WithFixtureCreationTime(const std::string& form) {
    // The pattern is compiled once. Only the first match, the form's creation line in mm/dd/yyyy
    // hh:mm:ss layout, is replaced with the fixtures' fixed time.
    static const std::regex kCreated(
        "Date and time created:\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d");
    return std::regex_replace(form, kCreated, "Date and time created:07/08/2024 09:05:03",
                              std::regex_constants::format_first_only);
}

// UseCopyWord of the product's registry key, set for one test and removed afterwards.
class CopyWordOn {
  public:
    CopyWordOn() {
        HKEY key = nullptr;
        const DWORD one = 1;
        // The key is created if it is missing, and the value is set as a DWORD of 1. The results
        // of these calls are not checked.
        RegCreateKeyExW(HKEY_CURRENT_USER, kProductKey.c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &key, nullptr);
        RegSetValueExW(key, L"UseCopyWord", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one),
                       sizeof one);
        RegCloseKey(key);
    }
    // The destructor removes only the value and leaves the key in place. Because it is a
    // destructor, it also runs when an assertion ends the test early.
    ~CopyWordOn() { RegDeleteKeyValueW(HKEY_CURRENT_USER, kProductKey.c_str(), L"UseCopyWord"); }
};

class TableCommandWin32Test : public ::testing::Test {
  protected:
    TableCommandWin32Test() {
        // Each test gets five fresh folders inside its own scratch folder.
        for (const char* name : {"in", "src", "out", "tmp", "current"}) {
            fs::create_directory(Folder(name));
        }
    }

    fs::path Folder(const std::string& name) const { return fs::path(scratch_.At(name)); }

    ProcessResult Run(const std::vector<std::string>& arguments) const {
        // TEMP points at tmp, so the log lands there. The working folder is current, so a form
        // written without /OF appears there.
        return testsupport::RunProcess(
            {kProgram, arguments, {{"TEMP", Native(Folder("tmp"))}}, Native(Folder("current"))});
    }

    // MAIN.clg (with its companion when asked) in in\ and the source fixture as src\MAIN.cob.
    fs::path StoreMain(int32_t mode, bool withCopy, const std::string& sourceFixture) const {
        // The mode, kNumber or kNoNumber, picks which COUNTLOG content is built. The companion
        // file is named MAIN___COPY.clg.
        StoreCountLog((Folder("in") / "MAIN.clg").u16string(), *MainCountLog(mode));
        if (withCopy) {
            StoreCountLog((Folder("in") / "MAIN___COPY.clg").u16string(), *CopyCountLog(mode));
        }
        const fs::path source = Folder("src") / "MAIN.cob";
        // copy_file with default options throws if the target already exists, so StoreMain can run
        // only once per test.
        fs::copy_file(testsupport::FixturePath(sourceFixture), source);
        return source;
    }

    testsupport::ScratchFolder scratch_{"table"};
};

struct FormCase {
    const char* title;
    std::vector<std::string> options;
    int32_t mode;
    bool withCopy;
    const char* source;
    const char* expected;
};

class CsvFormWin32Test : public TableCommandWin32Test,
                         public ::testing::WithParamInterface<FormCase> {};

TEST_P(CsvFormWin32Test, WritesTheBytesOfTheHandWrittenForm) {
    const FormCase& c = GetParam();
    // The copy-word setting is on for every form case and is removed when the test ends.
    const CopyWordOn copyWord;
    const fs::path source = StoreMain(c.mode, c.withCopy, c.source);
    const fs::path csv = Folder("out") / "form.csv";
    std::vector<std::string> arguments = {
        "/IF", Native(Folder("in") / "MAIN.clg"), "/SF", Native(source), "/OF", Native(csv)};
    // The options of the case come after the fixed /IF, /SF and /OF options.
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());

    const ProcessResult result = Run(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.standardOutput;
    const std::vector<std::string> names = NamesIn(Folder("out"));
    // The out folder must hold exactly one file, the one named by /OF.
    ASSERT_EQ(names.size(), 1u);
    const std::string written = testsupport::ReadFileBytes(Native(Folder("out") / names[0]));
    EXPECT_EQ(WithFixtureCreationTime(written), ExpectedForm(c.expected, Native(source)));
    // After the run, tmp holds only the log and no other files.
    EXPECT_EQ(NamesIn(Folder("tmp")), std::vector<std::string>{"qvk7ttab.log"});
}

INSTANTIATE_TEST_SUITE_P(Forms, CsvFormWin32Test,
                         ::testing::Values(FormCase{"CumulativeShiftJis",
                                                    {"/MR"},
                                                    kNoNumber,
                                                    false,
                                                    "MAIN_sjis.cbl",
                                                    "cumulative_nonumber.sjis.csv"},
                                           FormCase{"CumulativeUtf8",
                                                    {"/MR", "/IU", "/OU"},
                                                    kNoNumber,
                                                    false,
                                                    "MAIN_utf8.cbl",
                                                    "cumulative_nonumber.utf8.csv"},
                                           FormCase{"TestCaseListShiftJis",
                                                    {"/TI", "/IS", "/OS"},
                                                    kNoNumber,
                                                    false,
                                                    "MAIN_sjis.cbl",
                                                    "testcases_nonumber.sjis.csv"},
                                           FormCase{"TestCaseListNumberWithCopy",
                                                    {"/TI", "/IU", "/OU"},
                                                    kNumber,
                                                    true,
                                                    "MAIN_utf8.cbl",
                                                    "testcases_number_copy.utf8.csv"},
                                           FormCase{"IndividualWithCopy",
                                                    {"/MK", "T1", "/IU", "/OU"},
                                                    kNoNumber,
                                                    true,
                                                    "MAIN_utf8.cbl",
                                                    "individual_nonumber_copy.utf8.csv"}),
                         [](const ::testing::TestParamInfo<FormCase>& info) {
                             // The parameter names come from the titles, which contain only
                             // letters, so they are valid test names.
                             return std::string(info.param.title);
                         });

// Without /OF the form goes to the current folder under a name with the time stamp; the log goes
// to the temporary folder: UTF-16 little-endian after FF FE, CR LF lines.
TEST_F(TableCommandWin32Test, TheLogGoesToTheTemporaryFolder) {
    StoreMain(kNoNumber, false, "MAIN_sjis.cbl");
    const ProcessResult result =
        Run({"/IF", Native(Folder("in") / "MAIN.clg"), "/SF", Native(Folder("src") / "MAIN.cob")});
    ASSERT_EQ(result.exitCode, 0) << result.standardOutput;
    const std::vector<std::string> names = NamesIn(Folder("current"));
    ASSERT_EQ(names.size(), 1u);
    // The 15 digits are the file-name stamp, the same length as in the time-stamp tests, giving a
    // name like MR_MAIN_030726090504042.csv.
    EXPECT_TRUE(std::regex_match(names[0], std::regex("MR_MAIN_[0-9]{15}\\.csv"))) << names[0];

    const std::string log = testsupport::ReadFileBytes(Native(Folder("tmp") / "qvk7ttab.log"));
    // The log must hold at least the two-byte mark.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log.substr(0, 2), "\xFF\xFE");
    std::string ended;
    // The normal-end line is converted to the log's byte form the same way, and it must be the
    // last thing in the file.
    AppendUnitBytes(u"QVK7TT64 ended normally.\r\n", false, ended);
    EXPECT_EQ(log.substr(log.size() - ended.size()), ended);
    std::string written;
    AppendUnitBytes(
        Utf8ToUtf16("The cumulative form was written: " + Native(Folder("current") / names[0])),
        false, written);
    // This line has no CR LF added, so the check only requires it to appear somewhere with the
    // full path of the form.
    EXPECT_NE(log.find(written), std::string::npos);
}

// A log that cannot be appended to (a folder in its place) fails the run.
TEST_F(TableCommandWin32Test, ALogThatCannotBeWrittenFailsTheRun) {
    StoreMain(kNoNumber, false, "MAIN_sjis.cbl");
    // A folder in place of the log file makes appending to it impossible.
    fs::create_directory(Folder("tmp") / "qvk7ttab.log");
    const ProcessResult result = Run({"/IF", Native(Folder("in") / "MAIN.clg"), "/SF",
                                      Native(Folder("src") / "MAIN.cob"), "/MR"});
    EXPECT_EQ(result.exitCode, 1);
    // The run prints message 30034 and exits with 1.
    EXPECT_NE(result.standardOutput.find("30034:"), std::string::npos) << result.standardOutput;
}

// /ID and /SD search their folders and subfolders; a hidden COUNTLOG is left out.
TEST_F(TableCommandWin32Test, FolderModeFindsCountLogsAndSourcesInSubfolders) {
    fs::create_directories(Folder("in") / "sub");
    fs::create_directories(Folder("src") / "more");
    // One COUNTLOG sits one level down, to check that subfolders are searched. The hidden one is
    // at the top level.
    StoreCountLog((Folder("in") / "sub" / "MAIN.clg").u16string(), *MainCountLog(kNoNumber));
    StoreCountLog((Folder("in") / "HIDDEN.clg").u16string(), *MainCountLog(kNoNumber));
    SetFileAttributesW((Folder("in") / "HIDDEN.clg").wstring().c_str(), FILE_ATTRIBUTE_HIDDEN);
    // A lower-case name with an upper-case extension, placed two levels down, still has to be
    // matched to MAIN.clg as its source.
    fs::copy_file(testsupport::FixturePath("MAIN_sjis.cbl"), Folder("src") / "more" / "main.COB");

    const ProcessResult result = Run({"/ID", Native(Folder("in")), "/SD", Native(Folder("src")),
                                      "/MR", "/OD", Native(Folder("out"))});
    EXPECT_EQ(result.exitCode, 0) << result.standardOutput;
    const std::vector<std::string> names = NamesIn(Folder("out"));
    ASSERT_EQ(names.size(), 1u);
    const std::string written = testsupport::ReadFileBytes(Native(Folder("out") / names[0]));
    EXPECT_EQ(
        WithFixtureCreationTime(written),
        ExpectedForm("cumulative_nonumber.sjis.csv", Native(Folder("src") / "more" / "main.COB")));
    // Only one COUNTLOG is counted, which shows that the hidden one was skipped.
    EXPECT_NE(result.standardOutput.find("COUNTLOG files processed: 1, CSV files written: 1"),
              std::string::npos)
        << result.standardOutput;
}

struct OptionErrorCase {
    const char* title;
    std::vector<std::string> arguments;
    const char* message;
};

class OptionErrorWin32Test : public TableCommandWin32Test,
                             public ::testing::WithParamInterface<OptionErrorCase> {};

TEST_P(OptionErrorWin32Test, PrintsTheMessageAndTheUsageAndFails) {
    StoreMain(kNoNumber, false, "MAIN_sjis.cbl");
    std::vector<std::string> arguments;
    // Each argument is taken by value so that the "{clg}" placeholder can be replaced by the real
    // path.
    for (std::string argument : GetParam().arguments) {
        if (argument == "{clg}") {
            argument = Native(Folder("in") / "MAIN.clg");
        }
        arguments.push_back(argument);
    }
    const ProcessResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 1);
    // rfind with a start of 0 returns 0 only when the output begins with the message.
    EXPECT_EQ(result.standardOutput.rfind(GetParam().message, 0), 0u) << result.standardOutput;
    // The usage text follows the message after a CR LF.
    EXPECT_NE(result.standardOutput.find("\r\nUsage: QVK7TT64 {/IF COUNTLOG-file | /ID folder} "
                                         "[/MR | /MK [test-case] | /TI] [options]\r\n"),
              std::string::npos)
        << result.standardOutput;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OptionErrorWin32Test,
    ::testing::Values(OptionErrorCase{"NoInput", {}, "10000:"},
                      OptionErrorCase{"RelativeCountLog", {"/IF", "in\\MAIN.clg"}, "10001:"},
                      OptionErrorCase{"DriveRelativeCountLog", {"/IF", "C:MAIN.clg"}, "10001:"},
                      OptionErrorCase{"UnknownOption",
                                      {"/IF", "{clg}", "/FAST"},
                                      "10101:Unknown option (/FAST)."},
                      OptionErrorCase{"TwoForms", {"/IF", "{clg}", "/MR", "/TI"}, "10023:"}),
    [](const auto& info) { return std::string(info.param.title); });

}  // namespace
}  // namespace qvrnx
