// ReadCountFileTest.cpp - tests of CQVRNXSysCount::ReadCountFile: hand-made COUNT information
// files in Shift-JIS and UTF-8 parsed to the expected trees, format errors, bad inputs and the
// progress display.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "CountFileTestSupport.h"
#include "core/base/Unicode.h"
#include "core/countfile/SysCount.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

using testsupport::DescribeAll;
using testsupport::FixturePath;

struct ExpectedMessage {
    int id;
    std::u16string insert1;
};

struct ParseCase {
    const char* fixture;
    bool utf8;
    bool copyWordMode;
    int result;
    std::vector<ExpectedMessage> messages;
    std::string programs;
    std::string copyWordPrograms;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.fixture << (c.copyWordMode ? " (COPY-phrase mode)" : "");
}

const std::string kPayrollTree =
    "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
    " PAYROLL@100: 100=-1 110=1 120=1 130=5 140=-1 150=0 160=1\n"
    " CALCTAX@200: 200=-1 210=12 220=-1 230=12\n"
    "売上集計 2026-12-01 09:16:30 / 2026-12-01 09:16:30\n"
    " 売上集計@50: 50=-1 60=3 70=3\n";

const std::string kCopyRowsTree =
    "PAYROLL 2026-12-02 10:00:00 / 2026-12-02 10:00:00\n"
    " PAYROLL@100: 100=-1 110=1 120=1\n"
    " SUBPGM@200: 200=-1 210=2\n";

const ParseCase kParseCases[] = {
    // Two pages of one table (footer, page header and headings passed over), a nested
    // program, a line given twice (the first count stays), a blank count field, a statement
    // whose column 18 is not blank, Japanese text and a Japanese program name.
    {"payroll_utf8.txt", true, false, 0, {}, kPayrollTree, ""},
    {"payroll_sjis.txt", false, false, 0, {}, kPayrollTree, ""},
    {"payroll_sjis.txt", false, true, 0, {}, kPayrollTree, ""},
    // COPY rows (file with a UTF-8 signature): ignored with the COPY-phrase mode off, only in
    // the CopyWord tree with it on; consecutive rows with one key are all kept.
    {"copy_rows.txt", true, false, 0, {}, kCopyRowsTree, ""},
    {"copy_rows.txt",
     true,
     true,
     0,
     {},
     kCopyRowsTree,
     "PAYROLL 2026-12-02 10:00:00 / 2026-12-02 10:00:00\n"
     " PAYROLL@100: 1-12\"MOVE 0 TO WK-TOTAL.\"=4 1-13\"ADD WK-AMOUNT TO WK-TOTAL-SUM\"=4 "
     "1-13\"DISPLAY WK-TOTAL.\"=-1\n"
     " SUBPGM@200: 2-1\"MOVE 1 TO X.\"=2\n"},
    // One program in two consecutive sections: two program records, and two CopyWord
    // programs, not one CopyWord program holding both sections' rows.
    {"repeated_program.txt",
     true,
     true,
     0,
     {},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " PAYROLL@100: 100=-1 110=5 120=-1 130=3 140=-1\n"
     "PAYROLL 2026-12-02 18:30:00 / 2026-12-02 18:30:00\n"
     " PAYROLL@100: 100=-1 110=-1 120=7 130=4 140=-1\n",
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " PAYROLL@100: 1-12\"MOVE WK-A TO WK-B.\"=2 1-13\"ADD WK-B TO WK-C.\"=-1\n"
     "PAYROLL 2026-12-02 18:30:00 / 2026-12-02 18:30:00\n"
     " PAYROLL@100: 1-12\"MOVE WK-A TO WK-B.\"=-1 1-13\"ADD WK-B TO WK-C.\"=6\n"},
    // A section line without PROGRAM-NAME drops the program of its page header when that was
    // never listed, and leaves a listed one in the list; the table after it is passed over.
    {"unnamed_section.txt",
     true,
     false,
     0,
     {},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " PAYROLL@100: 100=-1 110=3\n"
     "REPORT1 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " REPORT1@50: 50=-1 60=1\n",
     ""},
    // Two named section lines after one page header: the program is listed once.
    {"two_sections_one_page.txt",
     true,
     false,
     0,
     {},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " PAYROLL@100: 100=-1 110=2 120=3\n"
     " SUB@200: 200=-1 210=1\n",
     ""},
    // A blank line after a closing separator passes over everything up to the next
    // separator; the row after that is not in a table.
    {"closing_blank.txt",
     true,
     false,
     0,
     {},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " PAYROLL@100: 100=-1 110=1\n"
     "REPORT1 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " REPORT1@50: 50=-1 60=2\n",
     ""},
    // Date without "-" and time without ":" are told and left empty; a page header without
    // DATE and TIME tells nothing.
    {"bad_date_time.txt",
     true,
     false,
     0,
     {{msg::kCountFileBadDate, u"2026/12/01"}, {msg::kCountFileBadTime, u"09.15.00"}},
     "PAYROLL   /  \n"
     " PAYROLL@100: 100=-1 110=1\n"
     "REPORT1   /  \n"
     " REPORT1@50: 50=-1 60=1\n",
     ""},
    // Format errors keep what was built.
    {"line_number_zero.txt",
     true,
     false,
     -3,
     {{msg::kCountFileError, u""}},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " PAYROLL@100: 100=-1 110=1\n",
     ""},
    {"table_open_at_end.txt",
     true,
     false,
     -3,
     {{msg::kCountFileError, u""}},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " PAYROLL@100: 100=-1 110=1\n",
     ""},
    {"truncated.txt",
     true,
     false,
     -3,
     {{msg::kCountFileError, u""}},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " PAYROLL@100: 100=-1 110=1 120=-1\n",
     ""},
    // Cut at a page break: the page footer is there, the next page never comes.
    {"cut_at_page_break.txt",
     true,
     false,
     -3,
     {{msg::kCountFileError, u""}},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " PAYROLL@100: 100=-1 110=1\n",
     ""},
    {"section_before_header.txt", true, false, -3, {{msg::kCountFileError, u""}}, "", ""},
    {"row_before_unit.txt",
     true,
     false,
     -3,
     {{msg::kCountFileError, u""}},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n",
     ""},
    {"copy_row_before_unit.txt",
     true,
     true,
     -3,
     {{msg::kCountFileError, u""}},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n",
     ""},
    {"copy_row_before_unit.txt",
     true,
     false,
     0,
     {},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n"
     " PAYROLL@100: 100=-1 110=1\n",
     ""},
    // Nothing usable.
    {"no_program_section.txt", true, false, -1, {{msg::kCountFileNoProgramInfo, u""}}, "", ""},
    {"no_line_information.txt",
     true,
     false,
     -1,
     {{msg::kCountFileNoLineInfo, u""}},
     "PAYROLL 2026-12-01 09:15:00 / 2026-12-01 09:15:00\n",
     ""},
};

class ReadCountFileTest : public testsupport::CountFileTest,
                          public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ReadCountFileTest, BuildsTheExpectedTrees) {
    const ParseCase& c = GetParam();
    CQVRNXSysCount reader(reporter_);
    reader.SetWorkFolder(WorkFolder());
    reader.SetSourceEncoding(c.utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis);
    reader.SetCopyWordMode(c.copyWordMode ? 1 : 0);

    EXPECT_EQ(reader.ReadCountFile(FixturePath(c.fixture)), c.result);

    EXPECT_EQ(DescribeAll(reader.GetPrograms()), c.programs);
    EXPECT_EQ(DescribeAll(reader.GetCopyWordPrograms()), c.copyWordPrograms);
    ASSERT_EQ(reporter_.messages.size(), c.messages.size());
    for (size_t i = 0; i < c.messages.size(); ++i) {
        EXPECT_EQ(reporter_.messages[i].id, c.messages[i].id);
        EXPECT_EQ(reporter_.messages[i].insert1, c.messages[i].insert1);
    }
    EXPECT_TRUE(WorkFolderEntries().empty());
}

std::string CaseName(const ::testing::TestParamInfo<ParseCase>& info) {
    std::string name = info.param.fixture;
    name = name.substr(0, name.find('.'));
    return name + (info.param.copyWordMode ? "_copy" : "") + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReadCountFileTest, ::testing::ValuesIn(kParseCases), CaseName);

class SysCountReadTest : public testsupport::CountFileTest {};

class ReadCountFileBadInputTest : public testsupport::CountFileTest {
  protected:
    // 1 KB of bytes that are neither text nor valid UTF-8.
    static std::string Garbage() {
        std::string bytes;
        for (int i = 0; i < 1024; ++i) {
            bytes.push_back(static_cast<char>((i * 37 + 11) % 256));
        }
        return bytes;
    }

    // Reads `path` both ways; expects the reading to fail with `id` alone each time.
    void ExpectRejected(const std::u16string& path, bool utf8, int id) {
        CQVRNXSysCount reader(reporter_);
        reader.SetWorkFolder(WorkFolder());
        reader.SetSourceEncoding(utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis);
        EXPECT_EQ(reader.IsCountFile(path), 0);
        EXPECT_EQ(reader.ReadCountFile(path), CQVRNXSysCount::kReadFailed);
        EXPECT_EQ(reporter_.Ids(), std::vector<int>({id, id}));
        EXPECT_TRUE(reader.GetPrograms().empty());
        if (std::filesystem::exists(workFolder_)) {
            EXPECT_TRUE(WorkFolderEntries().empty());
        }
    }
};

// The header is recognised from the first line alone; converting the whole file then fails.
TEST_F(ReadCountFileBadInputTest, LineOf200KilobytesFailsTheConversion) {
    const std::string bytes =
        "COBOLZ2 COUNT INFORMATION   DATE 2026-12-01\r\n" + std::string(200 * 1024, 'A') + "\r\n";
    testsupport::WriteFileBytes(PathOf("long.txt"), bytes);
    CQVRNXSysCount reader(reporter_);
    reader.SetWorkFolder(WorkFolder());
    reader.SetSourceEncoding(TextEncoding::Utf8);
    EXPECT_EQ(reader.IsCountFile(PathOf("long.txt").u16string()), 1);
    EXPECT_EQ(reader.ReadCountFile(PathOf("long.txt").u16string()), CQVRNXSysCount::kReadFailed);
    EXPECT_EQ(reporter_.Ids(), std::vector<int>({msg::kInternalError}));
    EXPECT_TRUE(reader.GetPrograms().empty());
    EXPECT_TRUE(WorkFolderEntries().empty());
}

TEST_F(ReadCountFileBadInputTest, LongLineInTheFirstLineFailsTheHeaderCheck) {
    testsupport::WriteFileBytes(PathOf("long.txt"), std::string(200 * 1024, 'A') + "\r\n");
    ExpectRejected(PathOf("long.txt").u16string(), true, msg::kInternalError);
}

TEST_F(ReadCountFileBadInputTest, MissingFileFailsTheConversion) {
    ExpectRejected(PathOf("gone.txt").u16string(), false, msg::kInternalError);
}

TEST_F(ReadCountFileBadInputTest, MissingWorkFolderIsTold) {
    std::filesystem::remove(workFolder_);
    ExpectRejected(FixturePath("payroll_utf8.txt"), true, msg::kWorkFolderError);
}

TEST_F(ReadCountFileBadInputTest, MalformedUtf8FailsTheConversion) {
    testsupport::WriteFileBytes(PathOf("garbage.bin"), Garbage());
    ExpectRejected(PathOf("garbage.bin").u16string(), true, msg::kInternalError);
}

// Undecodable Shift-JIS bytes stand for a replacement character: the copy is made but holds
// no program.
TEST_F(ReadCountFileBadInputTest, BinaryGarbageAsShiftJisHoldsNoProgram) {
    testsupport::WriteFileBytes(PathOf("garbage.bin"), Garbage());
    CQVRNXSysCount reader(reporter_);
    reader.SetWorkFolder(WorkFolder());
    const std::u16string path = PathOf("garbage.bin").u16string();
    EXPECT_EQ(reader.IsCountFile(path), 0);
    EXPECT_EQ(reader.ReadCountFile(path), CQVRNXSysCount::kReadFailed);
    EXPECT_EQ(reporter_.Ids(), std::vector<int>({msg::kCountFileNoProgramInfo}));
    EXPECT_TRUE(reader.GetPrograms().empty());
    EXPECT_TRUE(WorkFolderEntries().empty());
}

TEST_F(SysCountReadTest, EmptyFileHoldsNoProgram) {
    testsupport::WriteFileBytes(PathOf("empty.txt"), "");
    CQVRNXSysCount reader(reporter_);
    reader.SetWorkFolder(WorkFolder());
    testsupport::RecordingProgress progress;
    reader.SetProgress(&progress);
    EXPECT_EQ(reader.ReadCountFile(PathOf("empty.txt").u16string()), CQVRNXSysCount::kReadFailed);
    EXPECT_EQ(reporter_.Ids(), std::vector<int>({msg::kCountFileNoProgramInfo}));
    EXPECT_TRUE(progress.values.empty());
    EXPECT_TRUE(WorkFolderEntries().empty());
}

// The per-mille value after every line: the UTF-16 units up to the end of that line (CR LF
// included) over all units of the working copy, sent only when above zero.
std::vector<int> ExpectedProgress(const std::u16string& workCopyText) {
    std::vector<int> values;
    const int64_t total = static_cast<int64_t>(workCopyText.size());
    for (size_t i = 0; i < workCopyText.size(); ++i) {
        if (workCopyText[i] == u'\n') {
            const int64_t perMille = static_cast<int64_t>(i + 1) * 1000 / total;
            if (perMille > 0) {
                values.push_back(static_cast<int>(perMille));
            }
        }
    }
    return values;
}

TEST_F(SysCountReadTest, ProgressFollowsEveryLineUpTo1000) {
    std::ifstream in(std::filesystem::path(FixturePath("payroll_utf8.txt")), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<int> expected = ExpectedProgress(Utf8ToUtf16(bytes));
    ASSERT_EQ(expected.back(), 1000);

    CQVRNXSysCount reader(reporter_);
    reader.SetWorkFolder(WorkFolder());
    reader.SetSourceEncoding(TextEncoding::Utf8);
    testsupport::RecordingProgress progress;
    reader.SetProgress(&progress);
    ASSERT_EQ(reader.ReadCountFile(FixturePath("payroll_utf8.txt")), CQVRNXSysCount::kReadOk);

    EXPECT_EQ(progress.values, expected);
}

TEST_F(SysCountReadTest, RemoveAllAndFindWorkOnBothLists) {
    CQVRNXSysCount reader(reporter_);
    reader.SetWorkFolder(WorkFolder());
    reader.SetSourceEncoding(TextEncoding::Utf8);
    reader.SetCopyWordMode(1);
    ASSERT_EQ(reader.ReadCountFile(FixturePath("copy_rows.txt")), CQVRNXSysCount::kReadOk);

    EXPECT_EQ(reader.FindProgram(u"PAYROLL"), reader.GetPrograms().front().get());
    EXPECT_EQ(reader.FindProgram(u"payroll"), nullptr);
    EXPECT_EQ(reader.FindProgram(u"PAYROLL "), nullptr);
    EXPECT_EQ(reader.FindCopyWordProgram(u"PAYROLL"), reader.GetCopyWordPrograms().front().get());
    EXPECT_EQ(reader.FindCopyWordProgram(u"SUBPGM"), nullptr);

    reader.RemoveAll();
    EXPECT_TRUE(reader.GetPrograms().empty());
    EXPECT_TRUE(reader.GetCopyWordPrograms().empty());
    EXPECT_EQ(reader.FindProgram(u"PAYROLL"), nullptr);
}

}  // namespace
}  // namespace qvrnx
