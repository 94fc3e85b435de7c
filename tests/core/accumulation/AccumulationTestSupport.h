// AccumulationTestSupport.h - record trees built by hand, a reporter that keeps what it is
// given, a temporary folder and expected bytes spelled as hex, for the accumulation tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Reporter.h"
#include "core/model/ProgramInf.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestCaseRecords.h"

namespace qvrnx::testsupport {

// Units built from LineRow and KeyLineRow (tests/support/TestCaseRecords.h).
std::unique_ptr<CQVRNXInSideProgramInf> MakeUnit(std::u16string_view name,
                                                 int32_t procedureDivisionLine,
                                                 const std::vector<LineRow>& lines);
std::unique_ptr<CQVRNXInSideProgramInfCopyWord> MakeUnit(std::u16string_view name,
                                                         int32_t procedureDivisionLine,
                                                         const std::vector<KeyLineRow>& lines);

// First date, first time, last date, last time of a test case.
struct Dates {
    std::u16string firstDate;
    std::u16string firstTime;
    std::u16string lastDate;
    std::u16string lastTime;
};

// A test case with a name, a new mark and dates, and no units yet.
template <class TestCase>
std::unique_ptr<TestCase> MakeTestCase(std::u16string_view name, int32_t newMark,
                                       const Dates& dates = {}) {
    auto testCase = TestCase::Create();
    testCase->SetTestCaseName(name);
    testCase->SetNewMark(newMark);
    testCase->SetFirstDate(dates.firstDate);
    testCase->SetFirstTime(dates.firstTime);
    testCase->SetLastDate(dates.lastDate);
    testCase->SetLastTime(dates.lastTime);
    return testCase;
}

// A program prepared as a front end prepares it for a run: create mode, accumulation mode
// and current test case name; no test cases yet.
template <class Program>
std::unique_ptr<Program> MakeProgram(std::u16string_view name, int32_t createMode,
                                     int32_t accumulationMode,
                                     std::u16string_view currentTestCaseName) {
    auto program = Program::Create();
    program->SetProgramName(name);
    program->SetCreateMode(createMode);
    program->SetAccumulationMode(accumulationMode);
    program->SetCurrentTestCaseName(currentTestCaseName);
    return program;
}

// The lines of a unit as text: "100:3/0 200:-1/0" (number:count/third word) or
// "1-5[MOVE A]:3/0" (key[statement]:count/fourth word). The stored line count is checked
// against the list and shown when they differ.
std::string DescribeLines(const CQVRNXInSideProgramInf& unit);
std::string DescribeLines(const CQVRNXInSideProgramInfCopyWord& unit);

// Every stored field of a tree, one record per line (UTF-8).
std::string DescribeTree(const CQVRNXProgramInf& program);
std::string DescribeTree(const CQVRNXProgramInfCopyWord& program);

// Bytes from hex text: pairs of hex digits separated by white space; "#" starts a comment
// that runs to the end of the line.
std::string HexBytes(std::string_view hex);
// Bytes as hex text, for readable failure output.
std::string ToHex(std::string_view bytes);

using TemporaryFolder = testsupport::ScratchFolder;

}  // namespace qvrnx::testsupport
