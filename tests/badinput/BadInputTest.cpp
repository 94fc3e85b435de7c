// BadInputTest.cpp - every kind of bad input the two batch commands meet, run through the
// built programs: the numbered messages the user gets and the exit code. The table in the
// README ("What happens on bad input") is generated from these cases; a test keeps it true.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"
#include "core/messages/MessageCatalogue.h"
#include "core/model/ProgramInf.h"
#include "core/platform/Language.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

namespace fs = std::filesystem;

// A fresh folder with the files every case starts from: a good COUNT file, a COUNTLOG of
// PROGA and its source.
class Scratch {
  public:
    // Every case starts from the same files in a fresh folder: the out and work folders, a copy of
    // good.cnt from the source tree, PROGA.clg written through StoreCountLog, and a five-line
    // COBOL source with CR LF line ends.
    Scratch() {
        folder_.MakeFolder("out");
        folder_.MakeFolder("work");
        Copy(std::string(QVRNX_SOURCE_DIR) + "/tests/accumulate/fixtures/payroll_sjis.cnt",
             "good.cnt");
        StoreCountLog(Utf8ToUtf16(At("PROGA.clg")), *CountLog(u"PROGA"));
        Write("PROGA.cob",
              "000100 IDENTIFICATION DIVISION.\r\n"
              "000200 PROGRAM-ID. PROGA.\r\n"
              "000300 PROCEDURE DIVISION.\r\n"
              "000400     DISPLAY \"A\".\r\n"
              "000500     STOP RUN.\r\n");
    }
    std::string At(const std::string& name) const { return folder_.At(name); }
    std::string Write(const std::string& name, const std::string& bytes) const {
        return folder_.Write(name, bytes);
    }
    std::string Read(const std::string& name) const {
        // An absolute name is read as given; any other name is taken relative to the scratch
        // folder.
        return testsupport::ReadFileBytes(fs::path(name).is_absolute() ? name : At(name));
    }
    std::string Copy(const std::string& from, const std::string& name) const {
        return Write(name, Read(from));
    }
    // The good COUNT file with `from` replaced by `to` in every line that holds it.
    std::string CountFileWith(const std::string& from, const std::string& to,
                              const std::string& name) const {
        std::string text = Read("good.cnt");
        // The search goes on after the inserted text, so a replacement that contains `from` is not
        // replaced again. For example, replacing "A" with "AA" in "A-A" gives "AA-AA".
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
            text.replace(at, from.size(), to);
            at += to.size();
        }
        return Write(name, text);
    }

    // A COUNTLOG of PROGA's lines whose program is called `name`.
    std::string WriteCountLog(const std::string& fileName, const std::u16string& name) const {
        StoreCountLog(Utf8ToUtf16(At(fileName)), *CountLog(name));
        return At(fileName);
    }

  private:
    // The program is built in memory: one test case holding one program unit of three lines, with
    // both the program and the unit called `name`.
    static std::unique_ptr<CQVRNXProgramInf> CountLog(const std::u16string& name) {
        auto program = CQVRNXProgramInf::Create();
        program->SetProgramName(name);
        auto testCase = CQVRNXTestCaseInf::Create();
        auto unit = std::make_unique<CQVRNXInSideProgramInf>(name, 3);
        unit->AddLine(CQVRNXLineInf(3, -1, 0));
        unit->AddLine(CQVRNXLineInf(4, 2, 0));
        unit->AddLine(CQVRNXLineInf(5, 0, 0));
        testCase->AddProgramUnit(std::move(unit));
        program->AddTestCase(std::move(testCase));
        return program;
    }

    testsupport::ScratchFolder folder_{"badinput"};
};

struct BadInputCase {
    // what is the README row text, messages are the five-digit numbers expected in the output, and
    // exitCode is the expected process exit code.
    const char* what;     // the bad input, as the README names it
    const char* command;  // "QVRNXC64" or "QVK7TT64"
    // Makes the files of the case and returns the command's arguments.
    std::function<std::vector<std::string>(const Scratch&)> prepare;
    std::vector<int> messages;  // the numbered messages the user gets, in order
    int exitCode;
};

std::vector<std::string> Accumulate(const Scratch& s, const std::string& countFile) {
    return {"/OUT", s.At("out"), "/MODE", "NUMBER", countFile};
}

std::vector<std::string> Table(const Scratch& s, const std::string& countLog,
                               const std::string& source) {
    // These arguments run the table command on a COUNTLOG and its source with /MR, writing the
    // form to out/PROGA.csv.
    return {"/IF", countLog, "/SF", source, "/MR", "/OF", s.At("out/PROGA.csv")};
}

const std::vector<BadInputCase>& Cases() {
    // The vector is built once. Its order fixes both the test indices and the order of the README
    // rows. Some expected exit codes are 0: an unknown option and several matching files only
    // warn.
    static const std::vector<BadInputCase> cases = {
        {"No COUNTLOG folder given",
         "QVRNXC64",
         [](const Scratch& s) { return std::vector<std::string>{s.At("good.cnt")}; },
         {10109},
         1},
        {"COUNTLOG folder that does not exist",
         "QVRNXC64",
         [](const Scratch& s) {
             return std::vector<std::string>{"/OUT", s.At("missing"), s.At("good.cnt")};
         },
         {10067},
         1},
        {"Unknown option",
         "QVRNXC64",
         [](const Scratch& s) {
             auto arguments = Accumulate(s, s.At("good.cnt"));
             arguments.insert(arguments.begin(), "/FAST");
             return arguments;
         },
         {10066},
         0},
        {"Test case name longer than 255 bytes",
         "QVRNXC64",
         [](const Scratch& s) {
             auto arguments = Accumulate(s, s.At("good.cnt"));
             // A name of 256 bytes is one byte over the 255-byte limit.
             arguments.insert(arguments.begin(), {"/TCASE", std::string(256, 'T')});
             return arguments;
         },
         {10108},
         1},
        {"COUNT file name that matches no file",
         "QVRNXC64",
         [](const Scratch& s) { return Accumulate(s, s.At("nothing*.cnt")); },
         {10111},
         1},
        {"COUNT file path longer than 255 bytes",
         "QVRNXC64",
         [](const Scratch& s) {
             // A folder name of 250 characters makes the COUNT file path longer than 255 bytes.
             fs::create_directories(s.At(std::string(250, 'd')));
             return Accumulate(s, s.Copy(s.At("good.cnt"), std::string(250, 'd') + "/run.cnt"));
         },
         {10107},
         1},
        {"Several COUNT files matching the names (one is processed per run)",
         "QVRNXC64",
         [](const Scratch& s) {
             s.Copy(s.At("good.cnt"), "good2.cnt");
             return Accumulate(s, s.At("good*.cnt"));
         },
         {12029},
         0},
        {"File that is not a COUNT information file",
         "QVRNXC64",
         [](const Scratch& s) {
             return Accumulate(s, s.Write("listing.txt", "PAYROLL RUN LISTING\r\n"));
         },
         {10044, 10001},
         1},
        {"Binary garbage",
         "QVRNXC64",
         [](const Scratch& s) {
             // The garbage is the same 4096 bytes on every run, so the case is repeatable.
             std::string garbage;
             for (int i = 0; i < 4096; ++i) {
                 garbage.push_back(static_cast<char>((i * 7919) & 0xFF));
             }
             return Accumulate(s, s.Write("garbage.cnt", garbage));
         },
         {10044, 10001},
         1},
        {"COUNT file cut off inside a statement table",
         "QVRNXC64",
         [](const Scratch& s) {
             // Everything before the separator that would close the first table.
             const std::string text = s.Read("good.cnt");
             const std::string separator = "    ------------";
             // The search starts one character after the first separator, so it finds the second
             // one; the file is cut just before it.
             const size_t closing = text.find(separator, text.find(separator) + 1);
             return Accumulate(s, s.Write("cut.cnt", text.substr(0, closing)));
         },
         {10043, 10052, 10001},
         1},
        {"COUNT file cut off at a page break",
         "QVRNXC64",
         [](const Scratch& s) {
             // The first page of a table that goes on over the next page, up to its footer.
             const std::string text = s.Read(std::string(QVRNX_SOURCE_DIR) +
                                             "/tests/accumulate/fixtures/orders_utf8.cnt");
             // The text is kept up to the end of the line holding the first page footer, so the
             // table stops at a page break.
             const size_t footer = text.find("- 1 -");
             auto arguments =
                 Accumulate(s, s.Write("cut.cnt", text.substr(0, text.find('\n', footer) + 1)));
             // The orders fixture is UTF-8, so /CODE UTF8 is put in front of the other arguments.
             arguments.insert(arguments.begin(), {"/CODE", "UTF8"});
             return arguments;
         },
         {10043, 10052, 10001},
         1},
        {"Program name that would lead out of the COUNTLOG folder",
         "QVRNXC64",
         [](const Scratch& s) {
             return Accumulate(s, s.CountFileWith("PROGRAM-NAME : PAYROLL",
                                                  "PROGRAM-NAME : ../../ESCAPED", "escape.cnt"));
         },
         {10112},
         1},
        {"Line number 0 in a statement table",
         "QVRNXC64",
         [](const Scratch& s) {
             // Every "000110" in the good file becomes "000000", giving a statement line numbered
             // 0.
             return Accumulate(s, s.CountFileWith("000110", "000000", "zero.cnt"));
         },
         {10043, 10052, 10001},
         1},
        {"Line longer than 128 KB",
         "QVRNXC64",
         [](const Scratch& s) {
             // A 200 KB line follows the header line, which is over the 128 KB line limit; the
             // expected first message is 13000.
             return Accumulate(s, s.Write("long.cnt", "COBOLZ2 COUNT INFORMATION\r\n" +
                                                          std::string(200 * 1024, 'X') + "\r\n"));
         },
         {13000, 10052, 10001},
         1},
        {"COUNTLOG file name taken by a folder",
         "QVRNXC64",
         [](const Scratch& s) {
             fs::create_directories(s.At("out/PAYROLL.clg"));
             return Accumulate(s, s.At("good.cnt"));
         },
         {10016},
         1},
        {"No input given",
         "QVK7TT64",
         [](const Scratch&) { return std::vector<std::string>{}; },
         {10000},
         1},
        {"COUNTLOG file given by a relative path",
         "QVK7TT64",
         [](const Scratch&) {
             // The table command rejects a relative COUNTLOG path with its own 10001. The numbers
             // come from each command's own catalogue.
             return std::vector<std::string>{"/IF", "PROGA.clg"};
         },
         {10001},
         1},
        {"Unknown option",
         "QVK7TT64",
         [](const Scratch& s) {
             return std::vector<std::string>{"/IF", s.At("PROGA.clg"), "/FAST"};
         },
         {10101},
         1},
        {"Corrupt COUNTLOG file",
         "QVK7TT64",
         [](const Scratch& s) {
             return Table(s, s.Write("BAD.clg", "this is not a COUNTLOG file"), s.At("PROGA.cob"));
         },
         {10014},
         1},
        {"COBOL source without PROGRAM-ID",
         "QVK7TT64",
         [](const Scratch& s) {
             return Table(s, s.At("PROGA.clg"),
                          s.Write("NOID.cob", "000100 IDENTIFICATION DIVISION.\r\n"));
         },
         {10007, 10024, 30011},
         1},
        {"COBOL source without PROCEDURE DIVISION",
         "QVK7TT64",
         [](const Scratch& s) {
             return Table(s, s.At("PROGA.clg"),
                          s.Write("NOPROC.cob",
                                  "000100 IDENTIFICATION DIVISION.\r\n"
                                  "000200 PROGRAM-ID. PROGA.\r\n"));
         },
         {10006, 10024, 30011},
         1},
        {"COBOL source of another program",
         "QVK7TT64",
         [](const Scratch& s) {
             return Table(s, s.At("PROGA.clg"),
                          s.Write("PROGB.cob",
                                  "000100 IDENTIFICATION DIVISION.\r\n"
                                  "000200 PROGRAM-ID. PROGB.\r\n"
                                  "000300 PROCEDURE DIVISION.\r\n"));
         },
         {10035, 10024, 30011},
         1},
        {"Program name that would lead out of the CSV folder",
         "QVK7TT64",
         [](const Scratch& s) {
             // Without /OF the form would go to the current folder, named after the program.
             return std::vector<std::string>{"/IF", s.WriteCountLog("ESC.clg", u"../ESCAPED"),
                                             "/SF", s.At("PROGA.cob")};
         },
         {10112},
         1},
        {"Log file that is a symbolic link",
         "QVK7TT64",
         [](const Scratch& s) {
             // The log file in the work folder is a symbolic link to a file that does not exist;
             // the command refuses it with 30034.
             fs::create_symlink(s.At("elsewhere.log"), s.At("work/qvk7ttab.log"));
             return Table(s, s.At("PROGA.clg"), s.At("PROGA.cob"));
         },
         {30034},
         1},
        {"Exclusion file with a wrong header",
         "QVK7TT64",
         [](const Scratch& s) {
             auto arguments = Table(s, s.At("PROGA.clg"), s.At("PROGA.cob"));
             arguments.push_back("/EX");
             arguments.push_back(s.Write("PROGA.end", "NOT AN EXCLUSION FILE\r\n"));
             return arguments;
         },
         {10062},
         1},
    };
    return cases;
}

// The English text of a message as the user gets it, first line only.
std::string FirstLineOf(const char* command, int id) {
    // QVRNXC64 takes its texts from QVK7TRC2 and QVK7TT64 from QVK7TRC3, loaded in US English from
    // the binary folder. If loading fails, the text is empty.
    const auto catalogue =
        MessageCatalogue::Load(std::string(command) == "QVRNXC64" ? "QVK7TRC2" : "QVK7TRC3",
                               platform::kLanguageEnglishUs, Utf8ToUtf16(QVRNX_BIN_DIR));
    std::string text = catalogue ? Utf16ToUtf8(catalogue->Text(id)) : std::string();
    text = text.substr(0, text.find('\n'));
    // Every %1, %2 and %s is replaced by "…". A leading "12345:" gets a space after the colon, so
    // "10067:The COUNTLOG folder (%1) was not found." becomes "10067: The COUNTLOG folder (…) was
    // not found.".
    for (const std::string insert : {"%1", "%2", "%s"}) {
        for (size_t at = text.find(insert); at != std::string::npos; at = text.find(insert)) {
            text.replace(at, insert.size(), "…");
        }
    }
    const std::string prefix = std::to_string(id) + ":";
    if (text.starts_with(prefix)) {
        text = prefix + " " + text.substr(prefix.size());
    }
    return text;
}

std::string GeneratedReadmeTable() {
    // The table has one row per case in Cases() order. The messages of a row are joined with
    // "<br>".
    std::string table = "| Bad input | Command | Messages | Exit code |\n|---|---|---|---|\n";
    for (const BadInputCase& c : Cases()) {
        std::string messages;
        for (int id : c.messages) {
            messages += (messages.empty() ? "" : "<br>") + FirstLineOf(c.command, id);
        }
        table += std::string("| ") + c.what + " | " + c.command + " | " + messages + " | " +
                 std::to_string(c.exitCode) + " |\n";
    }
    return table;
}

testsupport::ProcessResult RunCommand(const BadInputCase& c, const Scratch& scratch) {
    // The case's files are made at this point by prepare. The command runs in the scratch folder
    // with English texts, TEMP set to the work folder, and a settings file the scratch folder does
    // not hold.
    testsupport::ProcessRequest request{std::string(QVRNX_BIN_DIR) + "/" + c.command,
                                        c.prepare(scratch),
                                        {{"LC_ALL", "C.UTF-8"},
                                         {"TEMP", scratch.At("work")},
                                         {"HOME", scratch.At("")},
                                         {"QVRNX_SETTINGS_FILE", scratch.At("none.reg")}},
                                        scratch.At("")};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name)) {
            request.environment[name] = value;
        }
    }
    return testsupport::RunProcess(request);
}

// The numbered messages in the output, in order ("12345:" at the start of a line).
std::vector<int> NumberedMessages(const std::string& output) {
    std::vector<int> ids;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        // Only lines that start with exactly five digits and a colon, and have more text after it,
        // count. For example, "10044:The file..." gives 10044, while "Details:(11013:...)" gives
        // nothing.
        if (line.size() > 6 && line[5] == ':' && line.find_first_not_of("0123456789") == 5) {
            ids.push_back(std::stoi(line.substr(0, 5)));
        }
    }
    return ids;
}

// The parameter is an index into Cases(), so a case's entry can hold a std::function.
class BadInputTest : public ::testing::TestWithParam<size_t> {};

TEST_P(BadInputTest, GivesItsNumberedMessagesAndExitCode) {
    const BadInputCase& c = Cases()[GetParam()];
    SCOPED_TRACE(std::string(c.command) + ": " + c.what);
    // Each case gets a fresh scratch folder, which also means a fresh work folder.
    const Scratch scratch;
    const testsupport::ProcessResult result = RunCommand(c, scratch);
    EXPECT_EQ(NumberedMessages(result.standardOutput), c.messages) << result.standardOutput;
    EXPECT_EQ(result.exitCode, c.exitCode) << result.standardOutput;
    EXPECT_TRUE(fs::is_empty(scratch.At("work")) ||
                std::string(c.command) == "QVK7TT64")  // the table command keeps its log there
        << "working files were left behind";
}

// One test is made for each entry of Cases(), numbered from 0.
INSTANTIATE_TEST_SUITE_P(Cases, BadInputTest, ::testing::Range<size_t>(0, Cases().size()));

TEST(BadInputReadmeTest, ReadmeTableIsTheOneGeneratedFromTheCases) {
    // The README is read in binary, so its line ends must be plain LF for the generated table,
    // which uses "\n", to be found.
    std::ifstream in(std::string(QVRNX_SOURCE_DIR) + "/README.md", std::ios::binary);
    std::stringstream readme;
    readme << in.rdbuf();
    const std::string table = GeneratedReadmeTable();
    EXPECT_NE(readme.str().find("## What happens on bad input\n"), std::string::npos);
    // On failure, the table to paste under the heading is printed.
    EXPECT_NE(readme.str().find(table), std::string::npos)
        << "Put this table under \"## What happens on bad input\" in README.md:\n"
        << table;
}

}  // namespace
}  // namespace qvrnx
