// FiguresTestSupport.cpp - helpers of the merge and figures tests.
#include "tests/support/TestCaseRecords.h"

#include "core/base/Unicode.h"

namespace qvrnx::testsupport {
namespace {

// Copies the seven header fields. As a template it serves both kinds of test case, which share
// these setter names.
template <class TestCase>
void SetFields(TestCase& testCase, const TestCaseFields& fields) {
    testCase.SetTestCaseName(fields.name);
    testCase.SetFirstDate(fields.firstDate);
    testCase.SetFirstTime(fields.firstTime);
    testCase.SetLastDate(fields.lastDate);
    testCase.SetLastTime(fields.lastTime);
    testCase.SetInsertedLines(fields.inserted);
    testCase.SetDeletedLines(fields.deleted);
}

// The MakeLine overloads are chosen by row type, so Build creates the line class that matches its
// rows.
CQVRNXLineInf MakeLine(const LineRow& row) {
    return CQVRNXLineInf(row.number, row.runCount, row.thirdWord);
}

CQVRNXLineInfCopyWord MakeLine(const KeyLineRow& row) {
    return CQVRNXLineInfCopyWord(row.key, row.text, row.runCount, row.fourthWord);
}

// The TestCase type gives the unit class and the Row type gives the line class. Each unit is
// created with its name and procedure division line, receives its lines in row order, and is then
// moved into the test case, which owns it from there.
template <class TestCase, class Row>
std::unique_ptr<TestCase> Build(const TestCaseFields& fields,
                                const std::vector<UnitOf<Row>>& units) {
    using ProgramUnit = typename TestCase::ProgramUnit;
    auto testCase = TestCase::Create();
    SetFields(*testCase, fields);
    for (const auto& rows : units) {
        auto unit = std::make_unique<ProgramUnit>(rows.name, rows.procedureDivisionLine);
        for (const Row& row : rows.lines) {
            unit->AddLine(MakeLine(row));
        }
        testCase->AddProgramUnit(std::move(unit));
    }
    return testCase;
}

// A line numbered 12, run 3 times, with third word 0 reads "12:3/0".
std::string DescribeLine(const CQVRNXLineInf& line) {
    return std::to_string(line.GetLineNumber()) + ":" + std::to_string(line.GetRunCount()) + "/" +
           std::to_string(line.GetThirdWord());
}

// A line with key "K1", text "MOVE A TO B", run count 2 and fourth word 1 reads "K1[MOVE A TO
// B]:2/1".
std::string DescribeLine(const CQVRNXLineInfCopyWord& line) {
    return Utf16ToUtf8(line.GetLineKey()) + "[" + Utf16ToUtf8(line.GetStatementText()) +
           "]:" + std::to_string(line.GetRunCount()) + "/" + std::to_string(line.GetFourthWord());
}

template <class TestCase>
std::string DescribeTestCase(const TestCase& testCase) {
    std::string text = "case " + Utf16ToUtf8(testCase.GetTestCaseName()) +
                       " first=" + Utf16ToUtf8(testCase.GetFirstDate()) + " " +
                       Utf16ToUtf8(testCase.GetFirstTime()) +
                       " last=" + Utf16ToUtf8(testCase.GetLastDate()) + " " +
                       Utf16ToUtf8(testCase.GetLastTime()) +
                       " ins=" + std::to_string(testCase.GetInsertedLines()) +
                       " del=" + std::to_string(testCase.GetDeletedLines()) +
                       " units=" + std::to_string(testCase.GetProgramUnitCount()) + "\n";
    for (const auto& unit : testCase.GetProgramUnits()) {
        text += "unit " + Utf16ToUtf8(unit->GetUnitName()) +
                " pd=" + std::to_string(unit->GetProcedureDivisionLine()) +
                " lines=" + std::to_string(unit->GetLineCount()) + "\n";
        for (const auto& line : unit->GetLines()) {
            text += DescribeLine(line) + "\n";
        }
    }
    return text;
}

}  // namespace

// The overload is picked by the type of `units`: Unit rows build the plain test case, KeyUnit rows
// the keyed one.
std::unique_ptr<CQVRNXTestCaseInf> MakeTestCase(const TestCaseFields& fields,
                                                const std::vector<Unit>& units) {
    return Build<CQVRNXTestCaseInf>(fields, units);
}

std::unique_ptr<CQVRNXTestCaseInfCopyWord> MakeTestCase(const TestCaseFields& fields,
                                                        const std::vector<KeyUnit>& units) {
    return Build<CQVRNXTestCaseInfCopyWord>(fields, units);
}

// These non-template entry points are the only way outside this file to reach the template helpers
// in the unnamed namespace.
std::string Describe(const CQVRNXTestCaseInf& testCase) {
    return DescribeTestCase(testCase);
}

std::string Describe(const CQVRNXTestCaseInfCopyWord& testCase) {
    return DescribeTestCase(testCase);
}

}  // namespace qvrnx::testsupport
