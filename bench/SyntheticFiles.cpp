// SyntheticFiles.cpp - COBOL sources and COUNTLOG records of generated programs.
#include "bench/SyntheticFiles.h"

#include <string>

namespace qvrnx::bench {
namespace {

// Unit-start rows have text of the form "PROCEDURE DIVISION NAME". BuildTestCase cuts this prefix
// to get the unit name, so "PROCEDURE DIVISION BP000001" becomes "BP000001".
constexpr std::u16string_view kUnitStartText = u"PROCEDURE DIVISION ";
constexpr int32_t kNumberMode = 1;

// Turns a zero-based index into a four-digit, one-based name: 0 becomes "TEST0001" and 11 becomes
// "TEST0012". The loop always emits exactly four digits, the lowest four of index+1.
std::u16string TestCaseName(int32_t index) {
    std::u16string digits;
    for (int32_t value = index + 1, width = 0; width < 4; ++width, value /= 10) {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    }
    return u"TEST" + digits;
}

// Only COPY member rows, keyed "member-line" such as "2-3", contain a hyphen. Numbered rows hold
// digits only.
bool IsCopyRow(const SyntheticRow& row) {
    return row.lineField.find(u'-') != std::u16string::npos;
}

// Only called on non-COPY rows, whose field is all digits. For example, "000123" gives 123.
int32_t RowNumber(const SyntheticRow& row) {
    int32_t number = 0;
    for (char16_t unit : row.lineField) {
        number = number * 10 + (unit - u'0');
    }
    return number;
}

// The units and lines of one test case: a line per distinct row number, keeping the first
// row's count, and a line without count for each unit start.
std::unique_ptr<CQVRNXTestCaseInf> BuildTestCase(const SyntheticProgram& program,
                                                 int32_t testCase) {
    auto record = CQVRNXTestCaseInf::Create();
    record->SetTestCaseName(TestCaseName(testCase));
    record->SetFirstDate(program.date);
    record->SetLastDate(program.date);
    record->SetFirstTime(program.time);
    record->SetLastTime(program.time);
    // `unit` stays null until the first unit-start row. Rows seen before then give no line.
    CQVRNXInSideProgramInf* unit = nullptr;
    int32_t previous = 0;
    for (size_t index = 0; index < program.rows.size(); ++index) {
        const SyntheticRow& row = program.rows[index];
        if (IsCopyRow(row)) {
            continue;
        }
        // Copy rows are skipped before `previous` is updated. So a COPY block between two rows
        // with the same number does not break the match.
        const int32_t number = RowNumber(row);
        if (row.unitStart) {
            unit = record->AddProgramUnit(std::make_unique<CQVRNXInSideProgramInf>(
                std::u16string_view(row.text).substr(kUnitStartText.size()), number));
        }
        // A second statement on the same source line repeats the number. Only the first row of
        // such a run gives a line, which matches LineRecordCount.
        if (number != previous && unit != nullptr) {
            // `index` counts every row, COPY rows included, so each row's draw is fixed by its
            // position. Rows with a count of -1, unit starts among them, keep -1 in every test
            // case.
            const int64_t count = RunCountOfTestCase(program.seed, testCase, index, row.runCount);
            unit->AddLine(CQVRNXLineInf(number, static_cast<int32_t>(count), 0));
        }
        previous = number;
    }
    return record;
}

}  // namespace

// A Create failure is returned before anything is written. Write errors are kept by the file and
// come back from Close.
int WriteCobolSource(const SyntheticProgram& program, std::u16string_view path,
                     TextEncoding encoding) {
    EncodedTextFile file;
    int error = file.Create(path, encoding);
    if (error != 0) {
        return error;
    }
    for (const std::u16string& line : program.sourceLines) {
        file.WriteLine(line);
    }
    return file.Close();
}

// Builds `testCases` test cases. With 3 they are TEST0001 to TEST0003, and the current name is set
// to TEST0003. With 0 or fewer there are no test cases and no current name is set.
std::unique_ptr<CQVRNXProgramInf> BuildCountLog(const SyntheticProgram& program,
                                                int32_t testCases) {
    auto record = CQVRNXProgramInf::Create();
    record->SetProgramName(program.name);
    record->SetAccumulationMode(kNumberMode);
    record->SetCreateMode(1);
    record->SetFirstDate(program.date);
    record->SetLastDate(program.date);
    record->SetFirstTime(program.time);
    record->SetLastTime(program.time);
    for (int32_t testCase = 0; testCase < testCases; ++testCase) {
        record->AddTestCase(BuildTestCase(program, testCase));
    }
    if (testCases > 0) {
        record->SetCurrentTestCaseName(TestCaseName(testCases - 1));
    }
    return record;
}

}  // namespace qvrnx::bench
