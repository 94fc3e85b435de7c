// CountLogDemo.cpp - writes a sample COUNTLOG and its COPY-phrase companion, reads both back
// and prints what they hold.
//
// Usage: countlog_demo <folder>
//        countlog_demo <file.clg>   (prints a COUNTLOG or ___COPY.clg companion already written)
#include <cstdio>
#include <string>

#include "cli/ConsoleReporter.h"
#include "cli/MissingLibraryNotice.h"
#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"
#include "core/countlog/CountLogMessages.h"
#include "core/countlog/CountLogNames.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/MessageIds.h"
#include "core/model/ProgramInf.h"
#include "core/platform/Console.h"
#include "core/platform/Language.h"
#include "core/platform/PathRules.h"
#include "core/platform/ResourceLibrary.h"

namespace qvrnx {
namespace {

// Name of the message library, used both to load the catalogue and to name the missing file in the
// notice shown when loading fails.
constexpr char kMessageLibrary[] = "QVK7TRC2";

// WriteOutputLine takes UTF-16, so every UTF-8 line built here is converted just before output.
void Print(const std::string& utf8) {
    platform::WriteOutputLine(Utf8ToUtf16(utf8));
}

std::string Narrow(const std::u16string& text) {
    return Utf16ToUtf8(text);
}

// One helper builds both unit kinds, since each takes a name and the line of its PROCEDURE
// DIVISION.
template <class Unit>
std::unique_ptr<Unit> MakeUnit(std::u16string_view name, int32_t procedureLine) {
    return std::make_unique<Unit>(name, procedureLine);
}

// `base` scales the run counts. With base 3, PAYROLL gets 3, 6, 0 and one line with no count, and
// TAXCALC gets 3 and 0.
std::unique_ptr<CQVRNXTestCaseInf> MakeTestCase(std::u16string_view name, int32_t base) {
    auto testCase = CQVRNXTestCaseInf::Create();
    testCase->SetTestCaseName(name);
    testCase->SetFirstDate(u"2026-12-01");
    testCase->SetFirstTime(u"09:15:00");
    testCase->SetLastDate(u"2026-12-01");
    testCase->SetLastTime(u"09:15:00");

    auto outer = MakeUnit<CQVRNXInSideProgramInf>(u"PAYROLL", 120);
    outer->AddLine(CQVRNXLineInf(130, base, 0));
    outer->AddLine(CQVRNXLineInf(140, base * 2, 0));
    outer->AddLine(CQVRNXLineInf(150, 0, 0));
    // Putting a kNoRunCount line next to a count of 0 makes both states appear in the printed
    // tree.
    outer->AddLine(CQVRNXLineInf(160, CQVRNXLineInf::kNoRunCount, 0));
    testCase->AddProgramUnit(std::move(outer));

    auto nested = MakeUnit<CQVRNXInSideProgramInf>(u"TAXCALC", 410);
    nested->AddLine(CQVRNXLineInf(420, base, 0));
    nested->AddLine(CQVRNXLineInf(430, 0, 0));
    testCase->AddProgramUnit(std::move(nested));
    return testCase;
}

// The two test cases use bases 3 and 7. The second has a non-ASCII name, so storing and reading it
// back exercises the UTF-16 conversion of names.
std::unique_ptr<CQVRNXProgramInf> MakeProgram() {
    auto program = CQVRNXProgramInf::Create();
    program->SetProgramName(u"PAYROLL");
    program->SetAccumulationMode(1);
    program->SetFirstDate(u"2026-12-01");
    program->SetFirstTime(u"09:15:00");
    program->SetLastDate(u"2026-12-02");
    program->SetLastTime(u"17:40:00");
    program->AddTestCase(MakeTestCase(u"MONTH-END", 3));
    program->AddTestCase(MakeTestCase(u"給与計算", 7));
    return program;
}

// The companion form keys each line by a text key and keeps its statement text, instead of a line
// number.
std::unique_ptr<CQVRNXProgramInfCopyWord> MakeCopyProgram() {
    auto program = CQVRNXProgramInfCopyWord::Create();
    program->SetProgramName(u"PAYROLL");
    program->SetAccumulationMode(1);
    auto testCase = CQVRNXTestCaseInfCopyWord::Create();
    testCase->SetTestCaseName(u"MONTH-END");
    auto unit = MakeUnit<CQVRNXInSideProgramInfCopyWord>(u"PAYROLL", 120);
    unit->AddLine(CQVRNXLineInfCopyWord(u"1-12", u"MOVE ZERO TO WS-TOTAL", 3, 0));
    unit->AddLine(CQVRNXLineInfCopyWord(u"1-15", u"ADD WS-PAY TO WS-TOTAL", 0, 0));
    testCase->AddProgramUnit(std::move(unit));
    program->AddTestCase(std::move(testCase));
    return program;
}

// A negative count prints as "no count" rather than as a number of runs.
void PrintLine(const CQVRNXLineInf& line) {
    const int32_t count = line.GetRunCount();
    Print("      line " + std::to_string(line.GetLineNumber()) + ": " +
          (count < 0 ? std::string("no count") : "ran " + std::to_string(count) + " times"));
}

// The companion's lines get no negative-count check here; the count is always printed as a number.
void PrintLine(const CQVRNXLineInfCopyWord& line) {
    Print("      line " + Narrow(line.GetLineKey()) + " \"" + Narrow(line.GetStatementText()) +
          "\": ran " + std::to_string(line.GetRunCount()) + " times");
}

// Serves both program kinds because they share accessor names. The PrintLine overload is chosen by
// the type of each line.
template <class Program>
void PrintProgram(const Program& program) {
    Print("  program " + Narrow(program.GetProgramName()) + ", " +
          std::to_string(program.GetTestCaseCount()) + " test case(s)");
    for (const auto& testCase : program.GetTestCases()) {
        Print("    test case \"" + Narrow(testCase->GetTestCaseName()) + "\"");
        for (const auto& unit : testCase->GetProgramUnits()) {
            Print("    unit " + Narrow(unit->GetUnitName()) + " (PROCEDURE DIVISION at line " +
                  std::to_string(unit->GetProcedureDivisionLine()) + ")");
            for (const auto& line : unit->GetLines()) {
                PrintLine(line);
            }
        }
    }
}

// Prints at most the first 22 bytes in hex. Each "%02X " takes three characters plus the
// terminator, which exactly fills the four-byte buffer.
void PrintFirstBytes(const std::u16string& path, const std::string& bytes) {
    std::string hex;
    for (size_t i = 0; i < bytes.size() && i < 22; ++i) {
        char buffer[4];
        std::snprintf(buffer, sizeof buffer, "%02X ", static_cast<unsigned char>(bytes[i]));
        hex += buffer;
    }
    Print("Wrote " + Narrow(path) + " (" + std::to_string(bytes.size()) + " bytes): " + hex +
          "...");
}

// The loader is passed in, so one routine serves both file kinds. It returns false as soon as
// storing or loading fails, and then prints nothing more.
template <class Program, class Loader>
bool StoreAndReadBack(const std::u16string& path, const Program& program, Loader load,
                      Reporter& reporter) {
    if (!StoreCountLogReporting(path, program, reporter)) {
        return false;
    }
    // The bytes shown come from serializing the in-memory program again, not from reading the file
    // just written.
    PrintFirstBytes(path, SerializeCountLog(program));
    auto loaded = load(path, reporter);
    if (!loaded) {
        return false;
    }
    Print("Read back " + Narrow(path) + ":");
    PrintProgram(*loaded);
    return true;
}

bool EndsWith(std::u16string_view text, std::u16string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Prints the tree of a COUNTLOG file written earlier (by QVRNXC64, for one).
int PrintStored(const std::u16string& path, Reporter& reporter) {
    // A companion path is read with the COPY-phrase loader and any other path with the normal one.
    // The result is the exit code: 0 when loading succeeded, 1 otherwise.
    Print(Narrow(path) + ":");
    if (IsCompanionPath(path)) {
        auto loaded = LoadCountLogCopyWordReporting(path, reporter);
        if (loaded) {
            PrintProgram(*loaded);
        }
        return loaded ? 0 : 1;
    }
    auto loaded = LoadCountLogReporting(path, reporter);
    if (loaded) {
        PrintProgram(*loaded);
    }
    return loaded ? 0 : 1;
}

int Run(int argc, char** argv) {
    platform::InitialiseLocale();
    // The catalogue has to be installed before anything formats or reports a message.
    auto catalogue = MessageCatalogue::Load(kMessageLibrary);
    if (!catalogue) {
        const auto notice = MissingLibraryNotice(
            platform::UserDefaultLanguage(), platform::ResourceLibrary::FileName(kMessageLibrary));
        if (!notice.empty()) {
            platform::WriteOutputLine(notice);
        }
        return 0;
    }
    InstallCatalogue(std::move(catalogue));
    if (argc != 2) {
        Print("usage: countlog_demo <folder> | <file.clg>");
        return 1;
    }

    ConsoleReporter reporter;
    const std::u16string argument = Utf8ToUtf16(argv[1]);
    // An argument ending in the COUNTLOG extension is printed as a stored file. Any other argument
    // is taken as a folder, made absolute and canonical.
    if (EndsWith(argument, CountLogExtension())) {
        return PrintStored(argument, reporter);
    }
    const std::u16string folder =
        platform::Canonicalize(platform::MakeAbsolute(Utf8ToUtf16(argv[1])));
    const std::u16string name = u"PAYROLL";
    // Both files are written even when the first one fails, because the two calls are separate
    // statements rather than parts of one short-circuiting expression.
    const bool normal = StoreAndReadBack(CountLogPath(folder, name), *MakeProgram(),
                                         LoadCountLogReporting, reporter);
    const bool copy = StoreAndReadBack(CompanionPath(folder, name), *MakeCopyProgram(),
                                       LoadCountLogCopyWordReporting, reporter);
    // The exit code is 1 if either store-and-read-back failed.
    return normal && copy ? 0 : 1;
}

}  // namespace
}  // namespace qvrnx

int main(int argc, char** argv) {
    return qvrnx::Run(argc, argv);
}
