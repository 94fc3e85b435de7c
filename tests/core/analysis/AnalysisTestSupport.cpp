// AnalysisTestSupport.cpp - helpers of the source analysis tests.
#include "AnalysisTestSupport.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "core/base/Unicode.h"

namespace qvrnx::testsupport {

// Appends the name to the compile-time QVRNX_TEST_FIXTURES text with a "/" between them, then
// converts the UTF-8 result to UTF-16. The name is not checked here, so a wrong fixture name only
// shows up when a test opens the path.
std::u16string FixturePath(std::string_view name) {
    return Utf8ToUtf16(std::string(QVRNX_TEST_FIXTURES) + "/" + std::string(name));
}

// Adds one program unit for each UnitRows, keeping the given order. Each line keeps its number and
// run count, and the third CQVRNXLineInf argument is always 0. An empty vector gives a test case
// with no units.
std::unique_ptr<CQVRNXTestCaseInf> MakeTestCase(const std::vector<UnitRows>& units) {
    auto testCase = CQVRNXTestCaseInf::Create();
    for (const UnitRows& rows : units) {
        auto unit = std::make_unique<CQVRNXInSideProgramInf>(rows.name, rows.procedureDivisionLine);
        for (const CountRow& row : rows.lines) {
            unit->AddLine(CQVRNXLineInf(row.number, row.runCount, 0));
        }
        testCase->AddProgramUnit(std::move(unit));
    }
    return testCase;
}

std::string DescribeLine(const CQVRNXCobolLineInf& line) {
    return std::to_string(line.GetLineNumber()) + "/" + std::to_string(line.GetSequenceNumber()) +
           "/" + std::to_string(line.GetRunCount()) + "/" + Utf16ToUtf8(line.GetSourceText());
}

// Keeps the order of GetLines, so comparing vectors also checks the order of the lines.
std::vector<std::string> DescribeLines(const CQVRNXCobolProgramInf& program) {
    std::vector<std::string> lines;
    for (const auto& line : program.GetLines()) {
        lines.push_back(DescribeLine(*line));
    }
    return lines;
}

// Run counts only, in GetLines order, so index i is the program's i-th recorded line.
std::vector<int32_t> RunCounts(const CQVRNXCobolProgramInf& program) {
    std::vector<int32_t> counts;
    for (const auto& line : program.GetLines()) {
        counts.push_back(line->GetRunCount());
    }
    return counts;
}

}  // namespace qvrnx::testsupport
