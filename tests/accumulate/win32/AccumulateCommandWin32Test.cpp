// AccumulateCommandWin32Test.cpp - runs the built QVRNXC64.exe on real COUNT files under
// Windows: drive-letter paths, the registry's UseCopyWord, share modes, console lines in the
// ANSI code page with CR LF, and COUNTLOG bytes equal to the hand-written fixtures.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../AccumulateTestSupport.h"
#include "core/base/Unicode.h"
#include "tests/support/ProcessRunner.h"

namespace qvrnx {
namespace {

using namespace testsupport;
using testsupport::ProcessRequest;
using testsupport::ProcessResult;
using testsupport::RunProcess;

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// QVRNX_EXE_SUFFIX supplies the platform's program suffix, so the path names the built .exe.
const std::string kProgram = std::string(QVRNX_BIN_DIR) + "/QVRNXC64" + QVRNX_EXE_SUFFIX;
const std::string kBanner = "LUMORAN QV-RUNTALLIX accumulation command QVRNXC64";
// These are the exact usage lines, in order. They follow the banner whenever a run ends as a usage
// error or has no arguments.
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
    "  /TEMP folder           work folder for temporary files (default: the TEMP folder)",
    "  COUNT-file             COUNT information file; wildcards * ? are allowed in the file "
    "name; one file per run: the first match",
    "Example: QVRNXC64 /OUT C:\\LOG /MODE NUMBER C:\\RUN\\*.CNT",
    "Exit code: 0 = every program was written, 1 = an error occurred",
};
// Every run's output begins with an empty line and then the banner.
const Lines kStart = {"", kBanner};
const std::string kSucceeded = "The accumulation ended normally.";
const std::string kFailed = "The accumulation ended with errors.";
const std::string kNotUsable = "10001:Please specify the correct COUNT information file.";
// UseCopyWord is read and written as a value of this key under HKEY_CURRENT_USER.
const std::wstring kProductKey = L"Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32";

// Console lines end with CR LF on Windows; a lone LF or CR would show as a fault here.
Lines SplitLines(const std::string& text) {
    Lines lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find("\r\n", start);
        // Text after the last CR LF is kept with a marker, so a missing line end makes the
        // comparison fail and shows where. For example, "a\r\nb" gives {"a", "<no line end>b"}. A
        // final CR LF adds no empty line, and empty text gives no lines.
        if (end == std::string::npos) {
            lines.push_back("<no line end>" + text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// The path as Windows spells it, with "\" throughout.
std::string Native(const fs::path& path) {
    // make_preferred changes its path in place, so it works on a copy of the argument.
    return fs::path(path).make_preferred().string();
}

// This is the exact line the command prints before it works on a COUNT file.
std::string ProcessingLine(const fs::path& file) {
    return "Processing the COUNT information file (" + Native(file) + ").";
}

// This is the summary line that follows the processing of a COUNT file.
std::string ResultLine(int written, int failed) {
    return "COUNTLOG files written: " + std::to_string(written) +
           ", failed: " + std::to_string(failed);
}

// The UseCopyWord value of the product's key, set for one test and put back afterwards.
class CopyWordValue {
  public:
    // The value found when the test starts is saved. The destructor writes it back as a REG_DWORD,
    // or deletes the value if none was found.
    CopyWordValue() { saved_ = Read(); }
    ~CopyWordValue() {
        if (saved_) {
            Store(REG_DWORD, saved_->data(), static_cast<DWORD>(saved_->size()));
        } else {
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kProductKey.c_str(), L"UseCopyWord");
        }
    }
    CopyWordValue(const CopyWordValue&) = delete;
    CopyWordValue& operator=(const CopyWordValue&) = delete;

    void Remove() const {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kProductKey.c_str(), L"UseCopyWord");
    }
    // A number is stored as a REG_DWORD of four bytes.
    void SetNumber(DWORD value) const { Store(REG_DWORD, &value, sizeof value); }
    void SetText(const std::wstring& text) const {
        // The byte count includes the terminating null character, as REG_SZ data requires.
        Store(REG_SZ, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }

  private:
    // Only REG_DWORD data is accepted (RRF_RT_REG_DWORD), so a value of any other type reads as
    // missing.
    static std::optional<std::string> Read() {
        char data[16];
        // size goes in as the buffer size and comes back as the number of bytes read; the saved
        // string keeps exactly those bytes.
        DWORD size = sizeof data;
        if (RegGetValueW(HKEY_CURRENT_USER, kProductKey.c_str(), L"UseCopyWord", RRF_RT_REG_DWORD,
                         nullptr, data, &size) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        return std::string(data, size);
    }
    static void Store(DWORD type, const void* data, DWORD bytes) {
        HKEY key = nullptr;
        // ASSERT_EQ in a void function returns from Store when the key cannot be opened, so
        // nothing is written and no handle is closed.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kProductKey.c_str(), 0, nullptr, 0,
                                  KEY_SET_VALUE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(
            RegSetValueExW(key, L"UseCopyWord", 0, type, static_cast<const BYTE*>(data), bytes),
            ERROR_SUCCESS);
        RegCloseKey(key);
    }

    std::optional<std::string> saved_;
};

// Each test gets its own out, work and current folders under a scratch folder named "accumulate".
class AccumulateCommandWin32Test : public ::testing::Test {
  protected:
    AccumulateCommandWin32Test()
        : out_(scratch_.MakeFolder("out")),
          work_(scratch_.MakeFolder("work")),
          current_(scratch_.MakeFolder("current")) {
        // Every test starts without UseCopyWord; tests that need it set it themselves.
        copyWord_.Remove();
    }

    ProcessRequest Request(const std::vector<std::string>& arguments,
                           const std::string& program = kProgram) const {
        // The child gets only TEMP, which points at the work folder, and runs in current_, so
        // relative arguments are resolved there.
        return ProcessRequest{program, arguments, {{"TEMP", Native(work_)}}, Native(current_)};
    }
    ProcessResult Run(const std::vector<std::string>& arguments) const {
        return RunProcess(Request(arguments));
    }

    // The written COUNTLOG must equal, byte for byte, the bytes described by the hex fixture.
    void ExpectCountLog(const std::string& fileName, const std::string& hexFixture) const {
        EXPECT_EQ(ReadFileBytes(out_ / fileName), ReadHexFixture(FixturePath(hexFixture)))
            << fileName << " against " << hexFixture;
    }

    // Member order matters. scratch_ is built first because the folders come from it. copyWord_ is
    // built last and destroyed first, so the registry is put back before the folders go.
    ScratchFolder scratch_{"accumulate"};
    fs::path out_;
    fs::path work_;
    fs::path current_;
    CopyWordValue copyWord_;
};

TEST_F(AccumulateCommandWin32Test, NoArgumentsPrintsBannerAndUsageWithCrLf) {
    const ProcessResult result = Run({});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(SplitLines(result.standardOutput), Concat({kStart, kUsage}));
    EXPECT_EQ(result.standardError, "");
}

TEST_F(AccumulateCommandWin32Test, NumberRunOnShiftJisFileWritesTheCountLog) {
    const fs::path file = FixturePath("payroll_sjis.cnt");
    // The unknown option /X only produces message 10066: the run still processes the file and
    // exits with 0.
    const ProcessResult result = Run({"/OUT", Native(out_), "/X", "/MODE", "NUMBER", Native(file)});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart,
                      {"10066:The option (/X) is not recognised.", ProcessingLine(file),
                       ResultLine(1, 0), kSucceeded}}));
    // The COUNTLOG file is named after the program in the COUNT file, in upper case, with the .clg
    // extension.
    EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
    ExpectCountLog("PAYROLL.clg", "expected/payroll_number.clg.hex");
    EXPECT_TRUE(FolderEntries(work_).empty());
}

// The COPY-phrase mode comes from the registry: only a REG_DWORD of exactly 1 switches it on.
struct CopyWordCase {
    // number is stored as a REG_DWORD and text as a REG_SZ. companion says whether a ___COPY file
    // is expected next to the main COUNTLOG.
    const char* title;
    std::optional<DWORD> number;
    std::optional<std::wstring> text;
    bool companion;
};

class CopyWordRegistryTest : public AccumulateCommandWin32Test,
                             public ::testing::WithParamInterface<CopyWordCase> {};

TEST_P(CopyWordRegistryTest, DecidesWhetherTheCompanionIsWritten) {
    // A value is written only when the case gives one; the "Missing" case keeps the value the
    // fixture removed.
    if (GetParam().number) {
        copyWord_.SetNumber(*GetParam().number);
    }
    if (GetParam().text) {
        copyWord_.SetText(*GetParam().text);
    }
    // Options and their values are given in lower case here, so the test also shows they are
    // accepted without regard to case.
    const ProcessResult run =
        Run({"/out", Native(out_), "/mode", "nonumber", Native(FixturePath("payroll_sjis.cnt"))});
    EXPECT_EQ(run.exitCode, 0) << run.standardOutput;
    if (GetParam().companion) {
        EXPECT_EQ(FolderEntries(out_), (Lines{"PAYROLL.clg", "PAYROLL___COPY.clg"}));
        ExpectCountLog("PAYROLL.clg", "expected/payroll_nonumber.clg.hex");
        ExpectCountLog("PAYROLL___COPY.clg", "expected/payroll_nonumber___COPY.clg.hex");
    } else {
        EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
    }
}

// The text "1" stored as REG_SZ, 0 and 2 all leave the mode off; only the DWORD 1 writes the
// companion.
INSTANTIATE_TEST_SUITE_P(
    Values, CopyWordRegistryTest,
    ::testing::Values(CopyWordCase{"Missing", std::nullopt, std::nullopt, false},
                      CopyWordCase{"Zero", 0, std::nullopt, false},
                      CopyWordCase{"Two", 2, std::nullopt, false},
                      CopyWordCase{"Text", std::nullopt, L"1", false},
                      CopyWordCase{"One", 1, std::nullopt, true}),
    [](const ::testing::TestParamInfo<CopyWordCase>& info) { return info.param.title; });

TEST_F(AccumulateCommandWin32Test, Utf8RunWritesBothPrograms) {
    const fs::path file = FixturePath("orders_utf8.cnt");
    const ProcessResult result =
        Run({"/CODE", "UTF8", "/MODE", "NUMBER", "/OUT", Native(out_), Native(file)});

    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart, {ProcessingLine(file), ResultLine(2, 0), kSucceeded}}));
    // One COUNT file can hold several programs, and each gets its own COUNTLOG.
    EXPECT_EQ(FolderEntries(out_), (Lines{"ORDERS.clg", "REPORT1.clg"}));
    ExpectCountLog("ORDERS.clg", "expected/orders_number.clg.hex");
    ExpectCountLog("REPORT1.clg", "expected/report1_number.clg.hex");
}

// A stale companion is planted and UseCopyWord is set to 1. After two identical runs, the folder
// holds the same two files with the fixture bytes and no ___COPY file.
TEST_F(AccumulateCommandWin32Test, SecondRunWritesTheSameBytesAndDropsStaleCompanions) {
    copyWord_.SetNumber(1);
    WriteFileBytes(out_ / "ORDERS___COPY.clg", "stale");
    const std::vector<std::string> arguments = {"/OUT",
                                                Native(out_),
                                                "/CODE",
                                                "UTF8",
                                                "/MODE",
                                                "NUMBER",
                                                Native(FixturePath("orders_utf8.cnt"))};

    ASSERT_EQ(Run(arguments).exitCode, 0);
    ASSERT_EQ(Run(arguments).exitCode, 0);
    EXPECT_EQ(FolderEntries(out_), (Lines{"ORDERS.clg", "REPORT1.clg"}));
    ExpectCountLog("ORDERS.clg", "expected/orders_number.clg.hex");
    ExpectCountLog("REPORT1.clg", "expected/report1_number.clg.hex");
}

// Windows lists names without regard to case: Run1, run2, RUN3 (bytes would put RUN3 first).
TEST_F(AccumulateCommandWin32Test, PatternTakesTheFirstMatchInNameOrder) {
    const fs::path in = scratch_.MakeFolder("current/in");
    WriteFileBytes(in / "RUN3.cnt", ReadFileBytes(FixturePath("orders_utf8.cnt")));
    WriteFileBytes(in / "Run1.cnt", ReadFileBytes(FixturePath("payroll_sjis.cnt")));
    WriteFileBytes(in / "run2.cnt", ReadFileBytes(FixturePath("no_header.cnt")));

    // Relative to the current folder; the processed path is absolute.
    const ProcessResult result = Run({"/OUT", Native(out_), "in\\run?.CNT"});

    EXPECT_EQ(result.exitCode, 0);
    // For every match after the first, the command prints message 12029 with the absolute path.
    const auto notProcessed = [](const fs::path& file) {
        return "12029:The COUNT information file (" + Native(file) +
               ") is not processed: one COUNT information file is processed per run.";
    };
    // The skipped matches are reported first, in name order, and only then is the first match,
    // Run1.cnt, processed.
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart,
                      {notProcessed(in / "run2.cnt"), notProcessed(in / "RUN3.cnt"),
                       ProcessingLine(in / "Run1.cnt"), ResultLine(1, 0), kSucceeded}}));
    EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
}

TEST_F(AccumulateCommandWin32Test, NamesMatchingNothingAreReportedAndTheRunFails) {
    // A pattern and a plain path that both match nothing each give 10111. No processing line
    // follows, and the exit code is 1.
    const ProcessResult result = Run({"/OUT", Native(out_), "none*.cnt", "C:\\gone.cnt"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart,
                      {"10111:The COUNT information file (none*.cnt) was not found.",
                       "10111:The COUNT information file (C:\\gone.cnt) was not found."}}));
}

struct UnusableCase {
    // reason holds the lines printed between the processing line and the final 10001 message.
    const char* fixture;
    Lines reason;
};

class UnusableCountFileWin32Test : public AccumulateCommandWin32Test,
                                   public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableCountFileWin32Test, EndsWithNotUsableAndExitCodeOne) {
    const fs::path file = FixturePath(GetParam().fixture);
    const ProcessResult result = Run({"/OUT", Native(out_), "/CODE", "UTF8", Native(file)});

    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(SplitLines(result.standardOutput),
              Concat({kStart, {ProcessingLine(file)}, GetParam().reason, {kNotUsable, kFailed}}));
    // An unusable COUNT file leaves no COUNTLOG and no working files behind.
    EXPECT_TRUE(FolderEntries(out_).empty());
    EXPECT_TRUE(FolderEntries(work_).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableCountFileWin32Test,
    ::testing::Values(
        UnusableCase{"no_header.cnt", {"10044:The file is not a COUNT information file."}},
        UnusableCase{
            "line_number_zero.cnt",
            {"10043:There is an error in the COUNT information file.", "Please check the file.",
             "10052:An error occurred while parsing the COUNT information file."}},
        UnusableCase{"repeated_mismatch.cnt",
                     {"10029:The line information of the program does not match the previous "
                      "information."}}));

// Runs that end as usage errors, with Windows paths: the messages between the banner and the
// usage, exit code 1.
struct UsageCase {
    const char* title;
    std::vector<std::string> arguments;  // "{out}", "{file}" and "{scratch}" are filled in
    Lines messages;
};

class UsageErrorWin32Test : public AccumulateCommandWin32Test,
                            public ::testing::WithParamInterface<UsageCase> {
  protected:
    // Every occurrence of each placeholder is replaced by its Windows path, in both the arguments
    // and the expected messages.
    std::string Fill(std::string text) const {
        const std::pair<std::string, std::string> fields[] = {
            {"{out}", Native(out_)},
            {"{file}", Native(FixturePath("payroll_sjis.cnt"))},
            {"{scratch}", Native(scratch_.Path())}};
        for (const auto& [field, value] : fields) {
            for (size_t at = text.find(field); at != std::string::npos; at = text.find(field)) {
                text.replace(at, field.size(), value);
            }
        }
        return text;
    }
};

TEST_P(UsageErrorWin32Test, PrintsTheMessagesAndTheUsage) {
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

// "ModeValue" and "OutLast" print only the usage. The others show how paths are normalised in
// messages: "c:/LOG/.." is reported as "c:\" with the drive letter left in lower case, and
// "{scratch}/absent/" is reported with backslashes and no trailing separator.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrorWin32Test,
    ::testing::Values(
        UsageCase{"ModeValue", {"/OUT", "{out}", "/MODE", "FAST", "{file}"}, {}},
        UsageCase{"OutLast", {"{file}", "/OUT"}, {}},
        UsageCase{"OutFollowedByOption",
                  {"/OUT", "/NEW", "{file}"},
                  {"10109:The COUNTLOG folder is not specified."}},
        UsageCase{"DriveRoot",
                  {"/OUT", "C:\\", "{file}"},
                  {"10404:The root folder of the drive (C:\\) cannot be specified."}},
        UsageCase{"DriveRootWithSlashesAndDots",
                  {"/OUT", "c:/LOG/..", "{file}"},
                  {"10404:The root folder of the drive (c:\\) cannot be specified."}},
        UsageCase{"UncShareRoot",
                  {"/OUT", "\\\\server\\share", "{file}"},
                  {"10404:The root folder of the drive (\\\\server\\share\\) cannot be "
                   "specified."}},
        UsageCase{"MissingCountLogFolder",
                  {"/OUT", "{scratch}\\absent", "{file}"},
                  {"10067:The COUNTLOG folder ({scratch}\\absent) was not found."}},
        UsageCase{"FileAsCountLogFolder",
                  {"/OUT", "{file}", "{file}"},
                  {"10068:The COUNTLOG folder ({file}) is not a folder."}},
        UsageCase{"MissingWorkFolder",
                  {"/OUT", "{out}", "/TEMP", "{scratch}/absent/", "{file}"},
                  {"10069:The work folder ({scratch}\\absent) was not found."}},
        UsageCase{"WorkFolderWithoutDrive",
                  {"/OUT", "{out}", "/TEMP", "\\\\server\\share\\work", "{file}"},
                  {"10400:The folder (\\\\server\\share\\work) cannot be specified."}}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.title); });

TEST_F(AccumulateCommandWin32Test, ARelativeCountLogFolderIsTakenFromTheCurrentFolder) {
    fs::create_directory(current_ / "log");
    // The relative "log" is resolved against current_, the child's working folder.
    const ProcessResult result = Run({"/OUT", "log", Native(FixturePath("payroll_sjis.cnt"))});
    EXPECT_EQ(result.exitCode, 0) << result.standardOutput;
    EXPECT_EQ(FolderEntries(current_ / "log"), Lines{"PAYROLL.clg"});
}

TEST_F(AccumulateCommandWin32Test, OneProgramFailingToWriteDoesNotStopTheOthers) {
    const fs::path file = FixturePath("long_program_name.cnt");
    const ProcessResult result = Run({"/OUT", Native(out_), "/CODE", "UTF8", Native(file)});

    // A program name of 260 characters makes the COUNTLOG path too long. That program fails with
    // 11003, while SHORT.clg from the same COUNT file is still written, giving 1 written and 1
    // failed.
    const std::string longPath = Native(out_ / (std::string(260, 'L') + ".clg"));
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

// A COUNTLOG that another program shows (open for reading, writes denied) is not replaced; the
// run says why and fails.
TEST_F(AccumulateCommandWin32Test, CountLogHeldByAnotherProgramIsKeptAndTheRunFails) {
    WriteFileBytes(out_ / "PAYROLL.clg", "shown elsewhere");
    // The handle shares only reading, so any open that needs write or delete access fails with a
    // sharing violation until CloseHandle after the run.
    HANDLE shown = CreateFileW((out_ / "PAYROLL.clg").wstring().c_str(), GENERIC_READ,
                               FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(shown, INVALID_HANDLE_VALUE);
    const ProcessResult result =
        Run({"/OUT", Native(out_), Native(FixturePath("payroll_sjis.cnt"))});
    CloseHandle(shown);

    EXPECT_EQ(result.exitCode, 1);
    const Lines lines = SplitLines(result.standardOutput);
    // The length is checked first so that taking the last five lines cannot go out of range.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(Lines(lines.end() - 5, lines.end()),
              (Lines{"10016:An error occurred while writing to the COUNTLOG file.",
                     "COUNTLOG file:(" + Native(out_ / "PAYROLL.clg") + ")",
                     "Details:(11011:Sharing violation)", ResultLine(0, 1), kFailed}));
    EXPECT_EQ(ReadFileBytes(out_ / "PAYROLL.clg"), "shown elsewhere");
    EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
    EXPECT_TRUE(FolderEntries(work_).empty());
}

TEST_F(AccumulateCommandWin32Test, CountLogThatIsAFolderFailsTheRun) {
    // A folder where the COUNTLOG file should go makes the write fail with 10016, and the folder
    // itself is left in place.
    fs::create_directory(out_ / "PAYROLL.clg");
    const ProcessResult result =
        Run({"/OUT", Native(out_), Native(FixturePath("payroll_sjis.cnt"))});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.standardOutput.find("10016:"), std::string::npos) << result.standardOutput;
    EXPECT_TRUE(fs::is_directory(out_ / "PAYROLL.clg"));
    EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
}

TEST_F(AccumulateCommandWin32Test, ConsoleOutputThatCannotBeWrittenFailsTheRun) {
    ProcessRequest request =
        Request({"/OUT", Native(out_), Native(FixturePath("payroll_sjis.cnt"))});
    // Even when standard output cannot be written, the run exits with 1, but the COUNTLOG file is
    // still written.
    request.standardOutputBroken = true;
    EXPECT_EQ(RunProcess(request).exitCode, 1);
    EXPECT_EQ(FolderEntries(out_), Lines{"PAYROLL.clg"});
}

// The command line is read as UTF-16: a folder name that code page 1252 cannot spell reaches
// the command whole (the console line shows "?" for what the code page lacks).
TEST_F(AccumulateCommandWin32Test, NamesOutsideTheAnsiCodePageArriveWhole) {
    const fs::path japanese = fs::path(scratch_.Path()) / fs::path(u"\u65E5\u672C");
    fs::create_directory(japanese);
    fs::copy_file(FixturePath("payroll_sjis.cnt"), japanese / "run.cnt");
    // The path is handed over as UTF-8; the runner is expected to pass it on as UTF-16 so the
    // folder name arrives unchanged.
    const std::string folder = Utf16ToUtf8((japanese / "run.cnt").u16string());

    const ProcessResult result = Run({"/OUT", Native(out_), "/MODE", "NUMBER", folder});
    EXPECT_EQ(result.exitCode, 0) << result.standardOutput;
    ExpectCountLog("PAYROLL.clg", "expected/payroll_number.clg.hex");
    // On the console line, each of the two characters of the folder name shows as "?" in the ANSI
    // code page.
    EXPECT_NE(result.standardOutput.find("\\??\\run.cnt)."), std::string::npos)
        << result.standardOutput;
}

TEST_F(AccumulateCommandWin32Test, WithoutItsMessageLibraryTheCommandSaysSoAndFails) {
    // The executable is copied alone into an empty folder, so its message library is not beside
    // it.
    const fs::path lonely = fs::path(scratch_.MakeFolder("lonely")) / "QVRNXC64.exe";
    fs::copy_file(kProgram, lonely);
    const ProcessResult result = RunProcess(Request({"/OUT", Native(out_)}, Native(lonely)));
    EXPECT_EQ(result.exitCode, 1);
    // This is the whole output, a single CR LF line, since the message catalogue cannot be loaded.
    EXPECT_EQ(result.standardOutput, "QVK7TRC2.dll not found!\r\n");
}

// Run with LC_ALL=ja_JP.UTF-8: Japanese texts in code page 932.
class JapaneseSessionAccumulateTest : public AccumulateCommandWin32Test {};

TEST_F(JapaneseSessionAccumulateTest, TextsAreJapaneseInCodePage932) {
    // These tests only make sense in a session whose ANSI code page is 932; otherwise they stop
    // here.
    ASSERT_EQ(GetACP(), 932u);
    const ProcessResult result = Run({});
    EXPECT_EQ(result.exitCode, 1);
    const Lines lines = SplitLines(result.standardOutput);
    // The output must hold at least the empty first line, the banner and the first usage line.
    ASSERT_GE(lines.size(), 3u);
    // "LUMORAN QV-RUNTALLIX 累積コマンド QVRNXC64" and "使い方:" in code page 932.
    EXPECT_EQ(lines[1],
              "LUMORAN QV-RUNTALLIX \x97\xDD\x90\xCF\x83\x52\x83\x7D\x83\x93\x83\x68 "
              "QVRNXC64");
    EXPECT_EQ(lines[2], "\x8E\x67\x82\xA2\x95\xFB:");
}

TEST_F(JapaneseSessionAccumulateTest, TheMissingLibraryNoticeIsJapanese) {
    ASSERT_EQ(GetACP(), 932u);
    const fs::path lonely = fs::path(scratch_.MakeFolder("lonely")) / "QVRNXC64.exe";
    fs::copy_file(kProgram, lonely);
    // The copy is run with no arguments; the notice about the missing library is still the only
    // output.
    const ProcessResult result = RunProcess(Request({}, Native(lonely)));
    EXPECT_EQ(result.exitCode, 1);
    // "ファイル(QVK7TRC2.dll)が見つかりません。"
    EXPECT_EQ(result.standardOutput,
              "\x83\x74\x83\x40\x83\x43\x83\x8B(QVK7TRC2.dll)\x82\xAA\x8C\xA9\x82\xC2\x82\xA9"
              "\x82\xE8\x82\xDC\x82\xB9\x82\xF1\x81\x42\r\n");
}

}  // namespace
}  // namespace qvrnx
