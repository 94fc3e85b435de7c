// AnalysisTestSupport.h - a reporter that keeps what it is given, a temporary work folder,
// fixture paths and hand-built COUNTLOG test cases for the source analysis tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/analysis/CobolProgramInf.h"
#include "core/base/Reporter.h"
#include "core/model/TestCaseInf.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::testsupport {

using TemporaryFolder = testsupport::ScratchFolder;

// A fixture file of this test folder, as the product's interfaces take paths.
std::u16string FixturePath(std::string_view name);

// One line of a COUNTLOG unit.
struct CountRow {
    int32_t number;
    int32_t runCount;
};

struct UnitRows {
    std::u16string name;
    int32_t procedureDivisionLine;
    std::vector<CountRow> lines;
};

std::unique_ptr<CQVRNXTestCaseInf> MakeTestCase(const std::vector<UnitRows>& units);

// One analysed line as "line/sequence/run count/text" (UTF-8), for readable comparisons.
std::string DescribeLine(const CQVRNXCobolLineInf& line);
std::vector<std::string> DescribeLines(const CQVRNXCobolProgramInf& program);
std::vector<int32_t> RunCounts(const CQVRNXCobolProgramInf& program);

}  // namespace qvrnx::testsupport
