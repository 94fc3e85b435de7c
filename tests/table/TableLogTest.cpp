// TableLogTest.cpp - the log file: UTF-16 little-endian lines after FF FE, appended per run.
#include <gtest/gtest.h>

#include <string>

#include "table/TableLog.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

using testsupport::ReadFileBytes;
using testsupport::ScratchFolder;

std::string Bytes(std::initializer_list<unsigned char> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// "A1" and "é" with CR LF each, written out by hand.
const std::string kFirstRun = Bytes({0xFF, 0xFE, 0x41, 0x00, 0x31, 0x00, 0x0D, 0x00, 0x0A, 0x00,
                                     0xE9, 0x00, 0x0D, 0x00, 0x0A, 0x00});
// "日" (U+65E5) with CR LF.
const std::string kSecondRun = Bytes({0xFF, 0xFE, 0xE5, 0x65, 0x0D, 0x00, 0x0A, 0x00});

TEST(TableLog, EachRunAppendsItsMarkAndLines) {
    ScratchFolder folder;
    const std::u16string path = PrepareLogPath(folder.At16(""));
    ASSERT_EQ(path, folder.At16("qvk7ttab.log"));

    CVKTABLog first;
    first.SetPath(path);
    first.AddLine(u"A1");
    first.AddLine(u"\u00E9");
    EXPECT_EQ(first.RunBytes(), kFirstRun);
    ASSERT_EQ(first.WriteFile(), 0);
    EXPECT_EQ(ReadFileBytes(folder.At("qvk7ttab.log")), kFirstRun);

    CVKTABLog second;
    second.SetPath(path);
    second.AddLine(u"\u65E5");
    ASSERT_EQ(second.WriteFile(), 0);
    EXPECT_EQ(ReadFileBytes(folder.At("qvk7ttab.log")), kFirstRun + kSecondRun);
}

TEST(TableLog, RunWithoutLinesWritesTheMarkOnly) {
    ScratchFolder folder;
    CVKTABLog log;
    log.SetPath(folder.At16("qvk7ttab.log"));
    ASSERT_EQ(log.WriteFile(), 0);
    EXPECT_EQ(ReadFileBytes(folder.At("qvk7ttab.log")), Bytes({0xFF, 0xFE}));
}

TEST(TableLog, WithoutPathNothingIsWritten) {
    ScratchFolder folder;
    CVKTABLog log;
    log.AddLine(u"x");
    EXPECT_EQ(log.WriteFile(), 0);
    EXPECT_FALSE(testsupport::FileExists(folder.At("qvk7ttab.log")));
}

TEST(TableLog, MissingTemporaryFolderIsMadeAndAFileInTheWayFails) {
    ScratchFolder folder;
    const std::u16string path = PrepareLogPath(folder.At16("a/b"));
    EXPECT_EQ(path, folder.At16("a/b/qvk7ttab.log"));
    EXPECT_TRUE(testsupport::FileExists(folder.At("a/b")));
    folder.Write("plain", "x");
    EXPECT_TRUE(PrepareLogPath(folder.At16("plain/sub")).empty());
}

}  // namespace
}  // namespace qvrnx
