// SourceProgramIdTest.cpp - the first PROGRAM-ID of real source files in both encodings, and
// the messages of the failures.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/base/Reporter.h"
#include "core/base/Unicode.h"
#include "table/SourceProgramId.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

using RecordingReporter = testsupport::RecordingReporter;

using testsupport::ScratchFolder;

struct SourceCase {
    const char* title;
    std::string bytes;
    // Zero selects Shift-JIS and any other value UTF-8, as the call in the loop maps it.
    int32_t encoding;
    const char16_t* expected;
};

// "日本" in Shift-JIS: 93 FA 96 7B.
const std::string kShiftJisComment = "000100*\x93\xFA\x96\x7B\r\n";

TEST(SourceProgramId, FirstProgramIdLineGivesTheName) {
    // The cases show a starred comment line being skipped even when it holds PROGRAM-ID, only the
    // first of two PROGRAM-IDs counting, and a UTF-8 file with a byte order mark and a lower-case
    // paragraph giving the quoted name after AS.
    const SourceCase cases[] = {
        {"plain", "000100 IDENTIFICATION DIVISION.\r\n000200 PROGRAM-ID. MAINPGM.\r\n", 0,
         u"MAINPGM"},
        {"comment line is skipped",
         kShiftJisComment + "000200*PROGRAM-ID. NOTME.\r\n000300 PROGRAM-ID. REAL1.\r\n", 0,
         u"REAL1"},
        {"first of two programs",
         "000100 PROGRAM-ID. OUTER.\n000200 PROCEDURE DIVISION.\n000300 PROGRAM-ID. INNER.\n", 1,
         u"OUTER"},
        {"quoted AS name in UTF-8",
         "\xEF\xBB\xBF      * \xE6\x97\xA5\n       program-id. \"X1\" AS \"LONG-NAME\".\n", 1,
         u"LONG-NAME"},
    };
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case gets its own scratch folder, so the entry count checked at the end sees only
        // that case's file.
        ScratchFolder folder;
        const std::string path = folder.Write("src.cob", c.bytes);
        RecordingReporter reporter;
        // The scratch folder itself is passed as the work folder, so a working copy left behind
        // would raise the entry count above one.
        const std::optional<std::u16string> name = ReadFirstProgramId(
            Utf8ToUtf16(path), c.encoding != 0 ? TextEncoding::Utf8 : TextEncoding::ShiftJis,
            folder.At16(""), reporter);
        ASSERT_TRUE(name.has_value());
        EXPECT_EQ(*name, c.expected);
        EXPECT_TRUE(reporter.messages.empty());
        // Only the source itself is left: the working copy is gone.
        EXPECT_EQ(testsupport::EntryCount(folder.Path()), 1u);
    }
}

TEST(SourceProgramId, SourceWithoutProgramIdIs30028) {
    ScratchFolder folder;
    const std::string path = folder.Write(
        "src.cob", "000100 IDENTIFICATION DIVISION.\r\n000200 PROCEDURE DIVISION.\r\n");
    RecordingReporter reporter;
    // A source without PROGRAM-ID gives an empty optional and exactly one message, with the source
    // path as its first insert.
    EXPECT_FALSE(
        ReadFirstProgramId(Utf8ToUtf16(path), TextEncoding::ShiftJis, folder.At16(""), reporter));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].id, 30028);
    EXPECT_EQ(reporter.messages[0].insert1, Utf8ToUtf16(path));
}

TEST(SourceProgramId, MissingSourceIs30003AfterTheConvertersMessage) {
    ScratchFolder folder;
    RecordingReporter reporter;
    // The path names a file that is never written; other messages may come first, so only the last
    // one is checked.
    const std::u16string path = folder.At16("none.cob");
    EXPECT_FALSE(ReadFirstProgramId(path, TextEncoding::ShiftJis, folder.At16(""), reporter));
    ASSERT_FALSE(reporter.messages.empty());
    EXPECT_EQ(reporter.messages.back().id, 30003);
    EXPECT_EQ(reporter.messages.back().insert1, path);
}

}  // namespace
}  // namespace qvrnx
