// CountLogTrees.cpp - fixture trees built in code and their text form.
#include "CountLogTrees.h"

#include <sstream>

#include "core/base/Unicode.h"

namespace qvrnx::testsupport {
namespace {

// Sets the same first and last date and time strings on either program flavour; the template lets
// one body serve both.
template <class Program>
void SetProgramDates(Program& program) {
    program.SetFirstDate(u"D1");
    program.SetFirstTime(u"T1");
    program.SetLastDate(u"D2");
    program.SetLastTime(u"T2");
}

// Builds a test case of either flavour whose first and last stamps are both the given date and
// time.
template <class TestCase>
std::unique_ptr<TestCase> MakeTestCase(std::u16string_view name, std::u16string_view date,
                                       std::u16string_view time) {
    auto testCase = TestCase::Create();
    testCase->SetTestCaseName(name);
    testCase->SetFirstDate(date);
    testCase->SetFirstTime(time);
    testCase->SetLastDate(date);
    testCase->SetLastTime(time);
    testCase->SetNewMark(1);  // not stored
    return testCase;
}

// The fold expression adds each trailing line argument in the order given, so the unit's lines
// follow the call's argument order.
template <class Unit, class... Lines>
std::unique_ptr<Unit> MakeUnit(std::u16string_view name, int32_t procedureLine, Lines... lines) {
    auto unit = std::make_unique<Unit>(name, procedureLine);
    unit->SetRunTimeWord(9);  // not stored
    (unit->AddLine(lines), ...);
    return unit;
}

// Quotes a UTF-16 field as UTF-8, so an empty field still shows as "" and leading or trailing
// spaces stay visible.
std::string Text(std::u16string_view text) {
    return "\"" + Utf16ToUtf8(text) + "\"";
}

// A normal line is written with its number, run count and third word on one indented line.
void Describe(std::ostream& out, const CQVRNXLineInf& line) {
    out << "    line " << line.GetLineNumber() << " run " << line.GetRunCount() << " third "
        << line.GetThirdWord() << "\n";
}

// A COPY-word line is written by its key and statement text instead of a number, followed by its
// run count and fourth word.
void Describe(std::ostream& out, const CQVRNXLineInfCopyWord& line) {
    out << "    line " << Text(line.GetLineKey()) << " " << Text(line.GetStatementText()) << " run "
        << line.GetRunCount() << " fourth " << line.GetFourthWord() << "\n";
}

// Writes the program record first, then each test case and, inside it, each unit and its lines, in
// stored order and indented by depth; overload resolution on the line type picks the line form.
// Fields such as the selection and create mode are never printed, so two trees that differ only in
// them describe alike.
template <class Program>
std::string Describe(const Program& program) {
    std::ostringstream out;
    out << "program " << Text(program.GetProgramName()) << " source "
        << Text(program.GetSourceFileName()) << " csv " << Text(program.GetCsvFileName())
        << " exclusion " << Text(program.GetExclusionFileName()) << " mode "
        << program.GetAccumulationMode() << " format " << program.GetFormatWord() << " count "
        << program.GetTestCaseCount() << " dates " << Text(program.GetFirstDate())
        << Text(program.GetFirstTime()) << Text(program.GetLastDate())
        << Text(program.GetLastTime()) << " current " << Text(program.GetCurrentTestCaseName())
        << " trailing " << program.GetTrailingWord() << "\n";
    for (const auto& testCase : program.GetTestCases()) {
        out << "  test case " << Text(testCase->GetTestCaseName()) << " word8 "
            << testCase->GetWord8() << " inserted " << testCase->GetInsertedLines() << " deleted "
            << testCase->GetDeletedLines() << " count " << testCase->GetProgramUnitCount()
            << " dates " << Text(testCase->GetFirstDate()) << Text(testCase->GetFirstTime())
            << Text(testCase->GetLastDate()) << Text(testCase->GetLastTime()) << "\n";
        for (const auto& unit : testCase->GetProgramUnits()) {
            out << "   unit " << Text(unit->GetUnitName()) << " count " << unit->GetLineCount()
                << " procedure " << unit->GetProcedureDivisionLine() << "\n";
            for (const auto& line : unit->GetLines()) {
                Describe(out, line);
            }
        }
    }
    return out.str();
}

}  // namespace

std::unique_ptr<CQVRNXProgramInf> NormalTwoTestCasesTree() {
    auto program = CQVRNXProgramInf::Create();
    program->SetProgramName(u"PGM");
    program->SetSourceFileName(u"s.cob");
    program->SetExclusionFileName(u"e");
    program->SetAccumulationMode(1);
    SetProgramDates(*program);
    program->SetTrailingWord(5);
    program->SetSelected(0);    // not stored
    program->SetCreateMode(1);  // not stored
    program->SetSourceKind(1);  // not stored
    program->SetModeShown(1);   // not stored

    auto first = MakeTestCase<CQVRNXTestCaseInf>(u"A", u"D1", u"T1");
    first->SetWord8(8);
    first->SetInsertedLines(3);
    first->SetDeletedLines(4);
    // Each line is built as number, run count and third word, the same order in which Describe
    // prints them.
    first->AddProgramUnit(MakeUnit<CQVRNXInSideProgramInf>(u"PGM", 7, CQVRNXLineInf(10, 3, 0),
                                                           CQVRNXLineInf(12, -1, 0)));
    first->AddProgramUnit(MakeUnit<CQVRNXInSideProgramInf>(u"SUB", 20, CQVRNXLineInf(25, 0, 0)));
    program->AddTestCase(std::move(first));

    auto second = MakeTestCase<CQVRNXTestCaseInf>(u"B", u"D2", u"T2");
    second->AddProgramUnit(MakeUnit<CQVRNXInSideProgramInf>(u"PGM", 7, CQVRNXLineInf(10, 1, 0)));
    program->AddTestCase(std::move(second));
    return program;
}

// The COPY-word tree sets fewer program fields. Its lines are keyed "1-1" and "1-2", the second
// with empty statement text, and test case B repeats "1-1" with run count 0.
std::unique_ptr<CQVRNXProgramInfCopyWord> CopyWordTwoTestCasesTree() {
    auto program = CQVRNXProgramInfCopyWord::Create();
    program->SetProgramName(u"PGM");
    SetProgramDates(*program);

    auto first = MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"A", u"D1", u"T1");
    first->AddProgramUnit(MakeUnit<CQVRNXInSideProgramInfCopyWord>(
        u"PGM", 7, CQVRNXLineInfCopyWord(u"1-1", u"MOVE", 2, 0),
        CQVRNXLineInfCopyWord(u"1-2", u"", -1, 0)));
    program->AddTestCase(std::move(first));

    auto second = MakeTestCase<CQVRNXTestCaseInfCopyWord>(u"B", u"D2", u"T2");
    second->AddProgramUnit(MakeUnit<CQVRNXInSideProgramInfCopyWord>(
        u"PGM", 7, CQVRNXLineInfCopyWord(u"1-1", u"MOVE", 0, 0)));
    program->AddTestCase(std::move(second));
    return program;
}

// Only the program name is set; every other field keeps whatever Create gives it.
std::unique_ptr<CQVRNXProgramInf> NoTestCasesTree() {
    auto program = CQVRNXProgramInf::Create();
    program->SetProgramName(u"EMPT");
    return program;
}

// These overloads give callers outside this file the two concrete forms of the templated Describe,
// which stays in the unnamed namespace.
std::string DescribeStored(const CQVRNXProgramInf& program) {
    return Describe(program);
}

std::string DescribeStored(const CQVRNXProgramInfCopyWord& program) {
    return Describe(program);
}

}  // namespace qvrnx::testsupport
