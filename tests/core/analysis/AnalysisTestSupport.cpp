// AnalysisTestSupport.cpp - helpers of the source analysis tests.
#include "AnalysisTestSupport.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "core/text/Unicode.h"

namespace qvrnx::test {

TemporaryFolder::TemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "qvrnx_analysis_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::u16string TemporaryFolder::Path() const {
    return Utf8ToUtf16(path_);
}

std::vector<std::string> TemporaryFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

std::u16string FixturePath(std::string_view name) {
    return Utf8ToUtf16(std::string(QVRNX_TEST_FIXTURES) + "/" + std::string(name));
}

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

std::vector<std::string> DescribeLines(const CQVRNXCobolProgramInf& program) {
    std::vector<std::string> lines;
    for (const auto& line : program.GetLines()) {
        lines.push_back(DescribeLine(*line));
    }
    return lines;
}

std::vector<int32_t> RunCounts(const CQVRNXCobolProgramInf& program) {
    std::vector<int32_t> counts;
    for (const auto& line : program.GetLines()) {
        counts.push_back(line->GetRunCount());
    }
    return counts;
}

}  // namespace qvrnx::test
