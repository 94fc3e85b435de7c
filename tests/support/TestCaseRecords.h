// TestCaseRecords.h - a reporter that keeps what it is given and COUNTLOG records built by
// hand, for the merge and figures tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Reporter.h"
#include "core/model/ProgramInf.h"
#include "tests/support/RecordingReporter.h"

namespace qvrnx::testsupport {

struct LineRow {
    int32_t number;
    int32_t runCount;
    int32_t thirdWord = 0;
};
struct KeyLineRow {
    std::u16string key;
    std::u16string text;
    int32_t runCount;
    int32_t fourthWord = 0;
};

template <class Row>
struct UnitOf {
    std::u16string name;
    int32_t procedureDivisionLine;
    std::vector<Row> lines;
};
using Unit = UnitOf<LineRow>;
using KeyUnit = UnitOf<KeyLineRow>;

// The test case's own fields: name, first date and time, last date and time, inserted and
// deleted lines.
struct TestCaseFields {
    std::u16string name;
    std::u16string firstDate;
    std::u16string firstTime;
    std::u16string lastDate;
    std::u16string lastTime;
    int32_t inserted = 0;
    int32_t deleted = 0;
};

std::unique_ptr<CQVRNXTestCaseInf> MakeTestCase(const TestCaseFields& fields,
                                                const std::vector<Unit>& units);
std::unique_ptr<CQVRNXTestCaseInfCopyWord> MakeTestCase(const TestCaseFields& fields,
                                                        const std::vector<KeyUnit>& units);

// Every field of a test case and of everything below it, one record per line (UTF-8):
// "case NAME first=D T last=D T ins=I del=D", "unit NAME pd=N lines=C", "100:3/0" or
// "1-5[MOVE A]:3/0". Stored counts are shown, so a count that does not follow the list shows.
std::string Describe(const CQVRNXTestCaseInf& testCase);
std::string Describe(const CQVRNXTestCaseInfCopyWord& testCase);

}  // namespace qvrnx::testsupport
