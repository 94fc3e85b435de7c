// CsvFormBytesTest.cpp - the bytes of whole CSV forms against expected files written out by
// hand: every form, both encodings, with and without exclusion, NUMBER and NONUMBER, with and
// without the COPY sections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CsvTestSupport.h"
#include "core/figures/ExclusionMap.h"
#include "core/messages/MessageIds.h"
#include "core/messages/ReportTextIds.h"
#include "core/platform/Language.h"

namespace qvrnx {
namespace {

using namespace testsupport;

// Selects how a case fills the request. None leaves request.exclusions unset. SomeLines points it
// at the map from ExclusionsFor.
enum class Exclusions { None, SomeLines };

// One instance of the bytes test. Each field sets one part of the request, and expected names a
// fixture file whose @SOURCE@ marks ExpectedForm replaces with the source path.
struct FormCase {
    const char* name;
    CsvFormType formType;
    // Either kNoNumber or kNumber; it sets the accumulation mode of both count logs and picks the
    // key form in ExclusionsFor.
    int32_t mode;
    // Empty for the forms over all test cases; the Individual case names T1.
    const char16_t* testCaseName;
    bool withCopy;
    Exclusions exclusions;
    bool utf8;  // the source and the CSV file; otherwise both Shift-JIS
    const char* expected;
    // Progress message ids the run must report, in this order.
    std::vector<int> progress;
};

// Lets gtest name a failing instance by its case name instead of dumping the struct's bytes.
void PrintTo(const FormCase& param, std::ostream* out) {
    *out << param.name;
}

// Line 7 (NONUMBER) and sequence number 700 (NUMBER) of MAIN: the MOVE that never ran.
ExclusionMap ExclusionsFor(int32_t mode) {
    if (mode == kNoNumber) {
        return {{u"000007MAIN", u"never reached, by design"}};
    }
    return {{u"000700MAIN", u"not needed"}};
}

// Combines the shared fixture (folders, reporter_, progress_) with the FormCase parameter.
class CsvFormBytesTest : public CsvFormTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(CsvFormBytesTest, WritesTheExpectedBytes) {
    const FormCase& c = GetParam();
    const auto countLog = MainCountLog(c.mode);
    // The copy log is built for every case so that copyLog.get() stays valid through Run whenever
    // withCopy is set.
    const auto copyLog = CopyCountLog(c.mode);
    // Kept in a local that outlives Run, because the request stores only its address.
    const ExclusionMap exclusions = ExclusionsFor(c.mode);
    CsvFormRequest request = Request(c.formType, *countLog);
    request.testCaseName = c.testCaseName;
    if (c.withCopy) {
        request.copyCountLog = copyLog.get();
    }
    if (c.exclusions == Exclusions::SomeLines) {
        request.exclusions = &exclusions;
    }
    // The source fixture and both encodings follow the same utf8 flag, so a Shift-JIS case reads
    // and writes Shift-JIS.
    const std::filesystem::path source = FixturePath(c.utf8 ? "MAIN_utf8.cbl" : "MAIN_sjis.cbl");
    request.sourcePath = source.u16string();
    request.sourceEncoding = c.utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis;
    request.csvEncoding = c.utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis;

    // On failure, prints the ids of every message the reporter collected, to show which step
    // stopped the run.
    ASSERT_EQ(Run(request), 0) << ::testing::PrintToString(reporter_.Ids());
    // A successful run reports no messages at all, not even warnings.
    EXPECT_TRUE(reporter_.messages.empty());
    // Compares the whole file byte for byte, including line ends and any byte-order mark.
    EXPECT_EQ(ReadFileBytes(csvPath_), ExpectedForm(c.expected, source));
    EXPECT_EQ(progress_.ids, c.progress);
    EXPECT_TRUE(FolderEntries(workFolder_).empty()) << "a working file was left behind";
    // The output folder must hold just the CSV file, with no stray temporary beside it.
    EXPECT_EQ(FolderEntries(outFolder_), std::vector<std::filesystem::path>{csvPath_});
}

// Cumulative forms report merging first. The Individual case (kCopyProgress) skips merging, and
// the test case list also skips attaching counts.
const std::vector<int> kMergeProgress{msg::kCsvProgressMerging, msg::kCsvProgressReadingSource,
                                      msg::kCsvProgressAttachingCounts, msg::kCsvProgressWriting};
const std::vector<int> kCopyProgress{msg::kCsvProgressReadingSource,
                                     msg::kCsvProgressAttachingCounts, msg::kCsvProgressWriting};
const std::vector<int> kListProgress{msg::kCsvProgressReadingSource, msg::kCsvProgressWriting};

// The last argument names each generated test after FormCase::name.
INSTANTIATE_TEST_SUITE_P(
    Forms, CsvFormBytesTest,
    ::testing::Values(
        FormCase{"CumulativeNoNumberUtf8", CsvFormType::Cumulative, kNoNumber, u"", false,
                 Exclusions::None, true, "cumulative_nonumber.utf8.csv", kMergeProgress},
        FormCase{"CumulativeNoNumberShiftJis", CsvFormType::Cumulative, kNoNumber, u"", false,
                 Exclusions::None, false, "cumulative_nonumber.sjis.csv", kMergeProgress},
        FormCase{"CumulativeNoNumberWithExclusion", CsvFormType::Cumulative, kNoNumber, u"", false,
                 Exclusions::SomeLines, true, "cumulative_nonumber_exclusion.utf8.csv",
                 kMergeProgress},
        FormCase{"IndividualNoNumberWithCopy", CsvFormType::Individual, kNoNumber, u"T1", true,
                 Exclusions::None, true, "individual_nonumber_copy.utf8.csv", kCopyProgress},
        FormCase{"CumulativeNumberWithCopyAndExclusion", CsvFormType::Cumulative, kNumber, u"",
                 true, Exclusions::SomeLines, true, "cumulative_number_copy_exclusion.utf8.csv",
                 kMergeProgress},
        FormCase{"TestCaseListNumberWithCopy", CsvFormType::TestCaseList, kNumber, u"", true,
                 Exclusions::None, true, "testcases_number_copy.utf8.csv", kListProgress},
        FormCase{"TestCaseListNoNumberShiftJisWithoutCopy", CsvFormType::TestCaseList, kNoNumber,
                 u"", false, Exclusions::None, false, "testcases_nonumber.sjis.csv",
                 kListProgress}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CsvFormTest, JapaneseInterfaceWritesJapaneseLabelsDatesAndTimeStamp) {
    // Installs the Japanese catalogue and sets both languages to Japanese, so labels, date order
    // and the time stamp come out in the Japanese form of the expected fixture.
    InstallFormCatalogue(CatalogueLanguage::Japanese);
    const auto countLog = MainCountLog(kNoNumber);
    CsvFormRequest request = Request(CsvFormType::Cumulative, *countLog);
    request.uiLanguage = platform::kLanguageJapanese;
    request.userLanguage = platform::kLanguageJapanese;
    ASSERT_EQ(Run(request), 0);
    EXPECT_EQ(ReadFileBytes(csvPath_),
              ExpectedForm("cumulative_nonumber_ja.utf8.csv", FixturePath("MAIN_utf8.cbl")));
}

// The first line of the written form, without its line end.
std::string FirstLine(const std::string& bytes) {
    // With no CRLF, find returns npos and substr returns the whole string.
    return bytes.substr(0, bytes.find("\r\n"));
}

TEST_F(CsvFormTest, TableLabelIdsTakeTheCreationTimeLabelFromTheirOwnNumber) {
    // The extra catalogue source adds entry 61215. The expected first line shows its text followed
    // by the fixed creation time 2024-07-08 09:05:03 from Request, written as 07/08/2024 09:05:03.
    InstallFormCatalogue(CatalogueLanguage::English, "61215 en Created on \n");
    const auto countLog = MainCountLog(kNoNumber);
    CsvFormRequest request = Request(CsvFormType::Cumulative, *countLog);
    request.labels = kTableCommandLabels;
    ASSERT_EQ(Run(request), 0);
    // Expects a UTF-8 byte-order mark, then three quoted, comma-separated fields.
    EXPECT_EQ(FirstLine(ReadFileBytes(csvPath_)),
              "\xEF\xBB\xBF\"LUMORAN QV-RUNTALLIX D70E12\","
              "\"Cumulative Execution Instruction Information\","
              "\"Created on 07/08/2024 09:05:03\"");
}

TEST_F(CsvFormTest, RunsWithoutProgressTexts) {
    const auto countLog = MainCountLog(kNoNumber);
    // Builds the writer without a progress object, to check that leaving it out changes nothing in
    // the written bytes.
    ASSERT_EQ(CQVRNXCreateCSVFile(reporter_).Run(Request(CsvFormType::Cumulative, *countLog)), 0);
    EXPECT_EQ(ReadFileBytes(csvPath_),
              ExpectedForm("cumulative_nonumber.utf8.csv", FixturePath("MAIN_utf8.cbl")));
}

TEST_F(CsvFormTest, ReplacesAnEarlierCsvFile) {
    // The 5000-byte earlier file is longer than the form, so a file that was only overwritten from
    // the start would keep a tail of 'x' and fail the comparison.
    WriteFileBytes(csvPath_, std::string(5000, 'x'));
    const auto countLog = MainCountLog(kNoNumber);
    ASSERT_EQ(Run(Request(CsvFormType::Cumulative, *countLog)), 0);
    EXPECT_EQ(ReadFileBytes(csvPath_),
              ExpectedForm("cumulative_nonumber.utf8.csv", FixturePath("MAIN_utf8.cbl")));
}

// The rows of the written form, each without its line end.
std::vector<std::string> Rows(const std::string& bytes) {
    // Text after the last CRLF is dropped, and bytes with no CRLF give no rows.
    std::vector<std::string> rows;
    size_t start = 0;
    for (size_t end = bytes.find("\r\n"); end != std::string::npos;
         start = end + 2, end = bytes.find("\r\n", start)) {
        rows.push_back(bytes.substr(start, end - start));
    }
    return rows;
}

// The PROCEDURE DIVISION header row is a line row like any other: an exclusion of the header
// line takes its mark away and shows the reason.
TEST_F(CsvFormTest, ProcedureDivisionHeaderRowHasTheFieldsOfALineRow) {
    const auto countLog = MainCountLog(kNoNumber);
    const ExclusionMap exclusions{{u"000003MAIN", u"entry"}};
    CsvFormRequest request = Request(CsvFormType::Cumulative, *countLog);
    request.exclusions = &exclusions;
    ASSERT_EQ(Run(request), 0);
    const std::vector<std::string> rows = Rows(ReadFileBytes(csvPath_));
    ASSERT_GT(rows.size(), 14u);
    EXPECT_EQ(rows[5], "\"\",\"3\",\"PROCEDURE DIVISION MAIN\",\"entry\",\"0\"");
    EXPECT_EQ(rows[9], "\"X\",\"7\",\"         MOVE 1 TO Y\",\"\",\"0\"");
    EXPECT_EQ(rows[12], "\"\",\"13\",\"PROCEDURE DIVISION SUB\",\"\",\"\"");
    // Header excluded: 5 statements left, 4 of them run.
    EXPECT_EQ(rows.back(), "\"2\",\"5\",\"4\",\"1\",\"80.0%\"");
}

// A test case that lacks a line shows no count for it, not the previous test case's count:
// T2 of the NUMBER COUNTLOG has no line 900, which T1 ran once.
TEST_F(CsvFormTest, TestCaseListDoesNotCarryCountsOverFromThePreviousTestCase) {
    const auto countLog = MainCountLog(kNumber);
    ASSERT_EQ(Run(Request(CsvFormType::TestCaseList, *countLog)), 0);
    const std::vector<std::string> rows = Rows(ReadFileBytes(csvPath_));
    ASSERT_EQ(rows.size(), 7u);
    // With line 900 still counted from T1 the figures would be 7 statements, 4 run.
    EXPECT_EQ(rows[6],
              "\"T2\",\"50.0%\",\"6\",\"3\",\"1\",\"1\",\"0\",\"0\",\"0\",\"0\",\"0\","
              "\"50.0%\",\"6\",\"3\",\"1\",\"1\",\"06-01-2024\",\"17:00:00\",\"06-01-2024\","
              "\"18:00:00\"");
}

// Stored dates shorter than 10 characters show as empty fields.
TEST_F(CsvFormTest, MalformedStoredDatesShowAsEmptyFields) {
    const auto countLog = MainCountLog(kNoNumber);
    // Both dates fall short: the first is empty and the last has 8 characters ("2024/6/1"), while
    // the times stay well formed.
    countLog->SetFirstDate(u"");
    countLog->SetLastDate(u"2024/6/1");
    ASSERT_EQ(Run(Request(CsvFormType::Cumulative, *countLog)), 0);
    const std::vector<std::string> rows = Rows(ReadFileBytes(csvPath_));
    ASSERT_GT(rows.size(), 2u);
    // The fields are program name, first date, first time, last date, last time and source path.
    // Only the two date fields come out empty.
    EXPECT_EQ(rows[2], "\"MAIN\",\"\",\"09:10:11\",\"\",\"18:00:00\",\"" +
                           FixturePath("MAIN_utf8.cbl").string() + "\"");
}

}  // namespace
}  // namespace qvrnx
