// CountFileTestSupport.cpp - temporary folders, recording sinks and tree descriptions for the
// COUNT reader tests.
#include "CountFileTestSupport.h"

#include <cstdlib>
#include <fstream>

#include "core/base/Unicode.h"

namespace qvrnx::testsupport {
namespace {

std::string LineText(const CQVRNXLineInf& line) {
    return std::to_string(line.GetLineNumber()) + "=" + std::to_string(line.GetRunCount());
}

// CopyWord lines carry no line number. They print the key, then the statement in quotes, then the
// count, with both strings converted from UTF-16 to UTF-8. For example, key 1-12, statement MOVE A
// TO B. and count 2 give 1-12"MOVE A TO B."=2.
std::string LineText(const CQVRNXLineInfCopyWord& line) {
    return Utf16ToUtf8(line.GetLineKey()) + "\"" + Utf16ToUtf8(line.GetStatementText()) +
           "\"=" + std::to_string(line.GetRunCount());
}

// Each unit becomes one output line with a leading space, so it indents under its program. The
// LineText overload is chosen by the unit's line type. The count check is a non-fatal EXPECT, so a
// mismatch is recorded and the text is still built.
template <class Unit>
std::string DescribeUnit(const Unit& unit) {
    EXPECT_EQ(static_cast<size_t>(unit.GetLineCount()), unit.GetLines().size());
    std::string text = " " + Utf16ToUtf8(unit.GetUnitName()) + "@" +
                       std::to_string(unit.GetProcedureDivisionLine()) + ":";
    for (const auto& line : unit.GetLines()) {
        text += " " + LineText(line);
    }
    return text + "\n";
}

// Every program is expected to hold exactly one test case. Its units are appended in stored order,
// so comparing the text also checks unit and line order.
template <class Program>
std::string DescribeProgram(const Program& program) {
    std::string text =
        Utf16ToUtf8(program.GetProgramName()) + " " + Utf16ToUtf8(program.GetFirstDate()) + " " +
        Utf16ToUtf8(program.GetFirstTime()) + " / " + Utf16ToUtf8(program.GetLastDate()) + " " +
        Utf16ToUtf8(program.GetLastTime()) + "\n";
    EXPECT_EQ(program.GetTestCaseCount(), 1);
    EXPECT_EQ(program.GetTestCases().size(), 1u);
    for (const auto& testCase : program.GetTestCases()) {
        EXPECT_EQ(static_cast<size_t>(testCase->GetProgramUnitCount()),
                  testCase->GetProgramUnits().size());
        for (const auto& unit : testCase->GetProgramUnits()) {
            text += DescribeUnit(*unit);
        }
    }
    return text;
}

}  // namespace

// scratch_ is declared before folder_ and workFolder_, so it is constructed first and these
// initialisers can already use its path.
CountFileTest::CountFileTest()
    : folder_(scratch_.Path()), workFolder_(scratch_.MakeFolder("work")) {}

// Lists only the direct entries of the work folder, in the directory iterator's unspecified order.
std::vector<std::filesystem::path> CountFileTest::WorkFolderEntries() const {
    std::vector<std::filesystem::path> entries;
    for (const auto& entry : std::filesystem::directory_iterator(workFolder_)) {
        entries.push_back(entry.path());
    }
    return entries;
}

std::u16string FixturePath(const std::string& name) {
    // Joins the name onto the QVRNX_TEST_FIXTURES folder and converts the result to UTF-16, which
    // is the form the reader's path arguments take.
    return (std::filesystem::path(QVRNX_TEST_FIXTURES) / name).u16string();
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
    // trunc empties any existing file, so an empty string leaves a zero-byte file. If the write
    // fails, ASSERT_TRUE only leaves this helper; the calling test goes on.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

std::string Describe(const CQVRNXProgramInf& program) {
    return DescribeProgram(program);
}

std::string Describe(const CQVRNXProgramInfCopyWord& program) {
    return DescribeProgram(program);
}

}  // namespace qvrnx::testsupport
