// IsCountFileTest.cpp - tests of the header check (CQVRNXSysCount::IsCountFile) and of the
// open and read faults of the working copy.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CountFileTestSupport.h"
#include "core/base/CoreErrors.h"
#include "core/countfile/CountFileHeader.h"
#include "core/countfile/CountFileLines.h"
#include "core/countfile/CountFileParser.h"
#include "core/countfile/SysCount.h"
#include "core/messages/CatalogueParser.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

using testsupport::FixturePath;

// One header check: the bytes written as the whole file, the IsCountFile result expected, and the
// GetXcobolHeader value expected afterwards.
struct HeaderCase {
    std::string firstLines;
    int isCountFile;
    int xcobolHeader;
};

class IsCountFileTest : public testsupport::CountFileTest {
  protected:
    // Each call overwrites the same count.txt in the scratch folder, so one reader can check
    // several contents in turn.
    int Check(CQVRNXSysCount& reader, const std::string& bytes) {
        testsupport::WriteFileBytes(PathOf("count.txt"), bytes);
        return reader.IsCountFile(PathOf("count.txt").u16string());
    }
};

TEST_F(IsCountFileTest, TestsTheFirstLineAgainstEachHeaderText) {
    // Leading spaces, a missing line end and two spaces after COBOL are accepted. One space after
    // COBOL, lower case, a blank first line and an empty file are not. Only the XCOBOL text sets
    // the flag.
    const HeaderCase cases[] = {
        {"COBOLZ2 COUNT INFORMATION   DATE 2026-12-01\r\nX\r\n", 1, 0},
        {"ZelCOBOL COUNT INFORMATION\r\n", 1, 0},
        {"   COBOLZ1 COUNT INFORMATION   PAGE 1\r\n", 1, 0},
        {"COBOL  COUNT INFORMATION", 1, 0},
        {"XCOBOL COUNT INFORMATION   DATE 2026-12-01\r\n", 1, 1},
        {"COBOL COUNT INFORMATION\r\n", 0, 0},
        {"xcobol count information\r\n", 0, 0},
        {"\r\nCOBOLZ2 COUNT INFORMATION\r\n", 0, 0},
        {"", 0, 0},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.firstLines);
        // A fresh reader per case keeps the XCOBOL flag of one case from carrying into the next.
        // reporter_ is shared, so no case may report anything.
        CQVRNXSysCount reader(reporter_);
        reader.SetWorkFolder(WorkFolder());
        reader.SetSourceEncoding(TextEncoding::Utf8);
        EXPECT_EQ(Check(reader, c.firstLines), c.isCountFile);
        EXPECT_EQ(reader.GetXcobolHeader(), c.xcobolHeader);
        // A check must leave nothing behind in the work folder, whether it accepts the file or
        // not.
        EXPECT_TRUE(WorkFolderEntries().empty());
    }
    EXPECT_TRUE(reporter_.messages.empty());
}

// One reader is reused here: the second check resets the flag to 0, so the flag describes only the
// file checked last.
TEST_F(IsCountFileTest, XcobolFlagDescribesTheFileCheckedLast) {
    CQVRNXSysCount reader(reporter_);
    reader.SetWorkFolder(WorkFolder());
    EXPECT_EQ(Check(reader, "XCOBOL COUNT INFORMATION\r\n"), 1);
    EXPECT_EQ(reader.GetXcobolHeader(), 1);
    EXPECT_EQ(Check(reader, "COBOLZ2 COUNT INFORMATION\r\n"), 1);
    EXPECT_EQ(reader.GetXcobolHeader(), 0);
}

TEST_F(IsCountFileTest, FixturesInBothEncodings) {
    CQVRNXSysCount reader(reporter_);
    reader.SetWorkFolder(WorkFolder());
    // The encoding has to match the fixture's bytes before each check, so it is switched between
    // the Shift-JIS and UTF-8 fixtures.
    reader.SetSourceEncoding(TextEncoding::ShiftJis);
    EXPECT_EQ(reader.IsCountFile(FixturePath("payroll_sjis.txt")), 1);
    reader.SetSourceEncoding(TextEncoding::Utf8);
    EXPECT_EQ(reader.IsCountFile(FixturePath("payroll_utf8.txt")), 1);
    // The UTF-8 signature is not part of the first line.
    EXPECT_EQ(reader.IsCountFile(FixturePath("copy_rows.txt")), 1);
    // A file recognised by neither header text is rejected without reporting anything.
    EXPECT_EQ(reader.IsCountFile(FixturePath("section_before_header.txt")), 0);
    EXPECT_TRUE(reporter_.messages.empty());
    EXPECT_TRUE(WorkFolderEntries().empty());
}

// Installs the English half of the shared catalogue so that cause texts can be checked.
class WorkCopyFaultTest : public testsupport::CountFileTest {
  protected:
    // The base SetUp runs first. The whole catalogue file is read into a string and parsed as
    // English. A failed ASSERT here stops the test before its body runs.
    void SetUp() override {
        testsupport::CountFileTest::SetUp();
        std::ifstream in(QVRNX_SHARED_CATALOGUE, std::ios::binary);
        ASSERT_TRUE(in) << "missing " << QVRNX_SHARED_CATALOGUE;
        std::ostringstream source;
        source << in.rdbuf();
        InstallCatalogue(std::make_unique<MessageCatalogue>(
            ParseCatalogue(source.str(), CatalogueLanguage::English)));
    }
    // The catalogue is installed globally, so it is uninstalled with nullptr to keep it away from
    // tests that run later.
    void TearDown() override { InstallCatalogue(nullptr); }
};

TEST_F(WorkCopyFaultTest, OpenFailureIsToldWithTheCountFileName) {
    // ReadCountHeader takes the working-copy path and, separately, the count file name. The
    // message names the count file, not the copy, and the cause text comes from the installed
    // catalogue.
    const CountHeader header =
        ReadCountHeader(PathOf("missing-copy").u16string(), u"/data/run1.cnt", reporter_);
    EXPECT_EQ(header, CountHeader::None);
    ASSERT_EQ(reporter_.messages.size(), 1u);
    EXPECT_EQ(reporter_.messages[0].id, msg::kCountFileOpenError);
    EXPECT_EQ(reporter_.messages[0].insert1, u"/data/run1.cnt");
    EXPECT_EQ(reporter_.messages[0].insert2, u"11002:Undefined file");
}

// Reading a folder fails after a successful open: a real read fault.
TEST_F(WorkCopyFaultTest, ReadFaultOfTheHeaderIsTold) {
    // A folder opens but cannot be read, so this gives the read-file message rather than the open
    // message, with an access-denied cause.
    const CountHeader header =
        ReadCountHeader(workFolder_.u16string(), u"/data/run1.cnt", reporter_);
    EXPECT_EQ(header, CountHeader::None);
    ASSERT_EQ(reporter_.messages.size(), 1u);
    EXPECT_EQ(reporter_.messages[0].id, msg::kCountFileReadFileError);
    EXPECT_EQ(reporter_.messages[0].insert1, u"/data/run1.cnt");
    EXPECT_EQ(reporter_.messages[0].insert2, u"11005:File access denied");
}

TEST_F(WorkCopyFaultTest, ReadFaultWhileParsingIsThrown) {
    CountFileLines lines;
    // Open on a folder returns 0, so the fault only shows once Parse starts reading lines.
    ASSERT_EQ(lines.Open(workFolder_.u16string()), 0);
    CQVRNXSysCount::Programs programs;
    CQVRNXSysCount::CopyWordPrograms copyWordPrograms;
    CountFileParser parser(programs, copyWordPrograms, false, reporter_);
    // While parsing, a read fault leaves as a thrown FileError and is not told through the
    // reporter, unlike the header read. ADD_FAILURE records a failure if Parse returns normally.
    try {
        parser.Parse(lines);
        ADD_FAILURE() << "no FileError";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Cause(), FileCause::AccessDenied);
    }
    EXPECT_TRUE(reporter_.messages.empty());
}

}  // namespace
}  // namespace qvrnx
