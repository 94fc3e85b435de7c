// CountPageLayoutTest.cpp - the pages of a COUNT file, with a table that runs over a page
// break, compared with a listing written out by hand, and read back by the COUNT reader.
#include <gtest/gtest.h>

#include <string>

#include "cobtrace/CountPageLayout.h"
#include "cobtrace/CoverageJob.h"
#include "core/base/Unicode.h"
#include "core/countfile/SysCount.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::cobtrace {
namespace {

using testsupport::ReadFileBytes;
using testsupport::RecordingReporter;
using testsupport::ScratchFolder;

// OUTER has two heading rows (flag true, count 0), a COPY row keyed "1-2" and a statement that
// never ran. SECOND shares OUTER's date but not its time.
std::vector<ListingSection> Sections() {
    ListingSection outer;
    outer.programName = u"OUTER";
    outer.date = u"2026-03-01";
    outer.time = u"10:00:00";
    outer.rows = {
        {u"000100", u"OUTER", true, 0},     {u"000200", u"PERFORM P 12 TIMES", false, 1},
        {u"1-2", u"ADD 1 TO N", false, 12}, {u"000400", u"STOP RUN.", false, 1},
        {u"000500", u"INNER", true, 0},     {u"000600", u"DISPLAY 'NEVER'", false, 0},
    };
    // These totals match the four rows without the heading flag: PERFORM 1, ADD 12, STOP 1 and
    // DISPLAY 0, of which three have a count above zero.
    outer.statements = 4;
    outer.executed = 3;
    // SECOND starts as a copy of OUTER so that it keeps the date; only the fields set after this
    // line differ.
    ListingSection second = outer;
    second.programName = u"SECOND";
    second.time = u"10:05:00";
    // The seven-digit count fills the count column right-aligned, with no room to spare.
    second.rows = {{u"7", u"SECOND", true, 0}, {u"8", u"GOBACK.", false, 1234567}};
    second.statements = 1;
    second.executed = 1;
    return {outer, second};
}

// The page size 4 is the number of table rows per page. OUTER's six rows fill page 1 with four
// rows, and page 2 takes the other two followed by the totals. The program-name heading appears
// only on a section's first page, each section starts a new page, every page ends with "- n -" and
// every line ends with CRLF.
constexpr const char* kExpected =
    "COBOL  COUNT INFORMATION           DATE 2026-03-01  TIME 10:00:00          PAGE    1\r\n"
    "\r\n"
    "STATEMENT EXECUTION COUNT     PROGRAM-NAME : OUTER\r\n"
    "\r\n"
    "     LINE-NUMBER  STATEMENT                         EXECUTION COUNT\r\n"
    "    ------------  ------------------------------  ---------------\r\n"
    "          000100  PROCEDURE DIVISION OUTER\r\n"
    "          000200   PERFORM P 12 TIMES                           1\r\n"
    "             1-2   ADD 1 TO N                                  12\r\n"
    "          000400   STOP RUN.                                    1\r\n"
    "\r\n"
    "                              - 1 -\r\n"
    "COBOL  COUNT INFORMATION           DATE 2026-03-01  TIME 10:00:00          PAGE    2\r\n"
    "\r\n"
    "     LINE-NUMBER  STATEMENT                         EXECUTION COUNT\r\n"
    "    ------------  ------------------------------  ---------------\r\n"
    "          000500  PROCEDURE DIVISION INNER\r\n"
    "          000600   DISPLAY 'NEVER'                              0\r\n"
    "    ------------  ------------------------------  ---------------\r\n"
    "    TOTAL STATEMENTS      4    EXECUTED      3\r\n"
    "\r\n"
    "                              - 2 -\r\n"
    "COBOL  COUNT INFORMATION           DATE 2026-03-01  TIME 10:05:00          PAGE    3\r\n"
    "\r\n"
    "STATEMENT EXECUTION COUNT     PROGRAM-NAME : SECOND\r\n"
    "\r\n"
    "     LINE-NUMBER  STATEMENT                         EXECUTION COUNT\r\n"
    "    ------------  ------------------------------  ---------------\r\n"
    "               7  PROCEDURE DIVISION SECOND\r\n"
    "               8   GOBACK.                                1234567\r\n"
    "    ------------  ------------------------------  ---------------\r\n"
    "    TOTAL STATEMENTS      1    EXECUTED      1\r\n"
    "\r\n"
    "                              - 3 -\r\n";

TEST(CountPageLayoutTest, PagesMatchTheHandWrittenListing) {
    // The layout is produced in UTF-16 and converted, so the comparison is with the UTF-8 text of
    // kExpected.
    EXPECT_EQ(Utf16ToUtf8(LayOutCountFile(Sections(), 4)), kExpected);
}

TEST(CountPageLayoutTest, TheCountReaderTakesEveryRowAcrossPageBreaks) {
    ScratchFolder scratch("cobtrace-layout");
    const std::string path = scratch.At("layout.cnt");
    // Written as UTF-8, the file must be exactly kExpected, with no byte-order mark or changed
    // line ends.
    WriteCountFileText(path, LayOutCountFile(Sections(), 4), TextEncoding::Utf8);
    EXPECT_EQ(ReadFileBytes(path), kExpected);

    RecordingReporter reporter;
    CQVRNXSysCount reader(reporter);
    reader.SetWorkFolder(scratch.Path16());
    reader.SetSourceEncoding(TextEncoding::Utf8);
    // With COPY mode set to 1, the reader moves the "1-2" row into the COPY-word programs. That is
    // why it is missing from `lines` below.
    reader.SetCopyWordMode(1);
    ASSERT_EQ(reader.IsCountFile(Utf8ToUtf16(path)), 1);
    ASSERT_EQ(reader.ReadCountFile(Utf8ToUtf16(path)), CQVRNXSysCount::kReadOk);
    // A clean read reports no messages at all.
    EXPECT_TRUE(reporter.messages.empty());
    ASSERT_EQ(reader.GetPrograms().size(), 2u);

    CQVRNXProgramInf& outer = *reader.GetPrograms().front();
    EXPECT_EQ(outer.GetProgramName(), u"OUTER");
    EXPECT_EQ(outer.GetLastTime(), u"10:00:00");
    const auto& units = outer.GetTestCases().front()->GetProgramUnits();
    // Each PROCEDURE DIVISION heading starts a unit, and INNER's heading on page 2 still belongs
    // to OUTER, so OUTER has two units.
    ASSERT_EQ(units.size(), 2u);
    std::vector<std::pair<int, int>> lines;
    for (const auto& unit : units) {
        for (const CQVRNXLineInf& line : unit->GetLines()) {
            lines.emplace_back(line.GetLineNumber(), line.GetRunCount());
        }
    }
    // Line keys come back as numbers, so "000200" becomes 200. Heading rows read back as -1
    // instead of 0. The page break between 000400 and 000500 loses no rows.
    const std::vector<std::pair<int, int>> expected = {
        {100, -1}, {200, 1}, {400, 1}, {500, -1}, {600, 0}};
    EXPECT_EQ(lines, expected);
    ASSERT_EQ(reader.GetCopyWordPrograms().size(), 1u);
    const auto& copyLine = reader.GetCopyWordPrograms()
                               .front()
                               ->GetTestCases()
                               .front()
                               ->GetProgramUnits()
                               .front()
                               ->GetLines()
                               .front();
    EXPECT_EQ(copyLine.GetLineKey(), u"1-2");
    EXPECT_EQ(copyLine.GetStatementText(), u"ADD 1 TO N");
    EXPECT_EQ(copyLine.GetRunCount(), 12);

    CQVRNXProgramInf& second = *reader.GetPrograms().back();
    // SECOND's last row keeps its full count of 1234567, read from the widest value in the count
    // column.
    EXPECT_EQ(
        second.GetTestCases().front()->GetProgramUnits().front()->GetLines().back().GetRunCount(),
        1234567);
    reader.RemoveAll();
}

}  // namespace
}  // namespace qvrnx::cobtrace
