// TableLogTest.cpp - the log file: UTF-16 little-endian lines after FF FE, appended per run.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "core/base/Unicode.h"
#include "table/TableLog.h"
#include "tests/support/FullFolder.h"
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
    // PrepareLogPath returns the folder joined with the fixed name qvk7ttab.log, and the tests
    // below write to that same name.
    const std::u16string path = PrepareLogPath(folder.At16(""));
    ASSERT_EQ(path, folder.At16("qvk7ttab.log"));

    // AddLine takes each line without an ending and adds CR LF itself, as the hand-written bytes
    // of kFirstRun show.
    CVKTABLog first;
    first.SetPath(path);
    first.AddLine(u"A1");
    first.AddLine(u"\u00E9");
    // RunBytes is the byte image of this run alone: the FF FE mark followed by every added line.
    // WriteFile appends exactly this image.
    EXPECT_EQ(first.RunBytes(), kFirstRun);
    ASSERT_EQ(first.WriteFile(), 0);
    EXPECT_EQ(ReadFileBytes(folder.At("qvk7ttab.log")), kFirstRun);

    // A second object on the same path appends instead of replacing, and it writes its own FF FE
    // mark again, so the file ends up holding two marks: kFirstRun followed by kSecondRun.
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
    // A run with no lines still creates the file and writes the two-byte mark.
    ASSERT_EQ(log.WriteFile(), 0);
    EXPECT_EQ(ReadFileBytes(folder.At("qvk7ttab.log")), Bytes({0xFF, 0xFE}));
}

TEST(TableLog, WithoutPathNothingIsWritten) {
    ScratchFolder folder;
    CVKTABLog log;
    log.AddLine(u"x");
    // When no path was set, WriteFile counts as success (0) and creates nothing, so the added line
    // is dropped.
    EXPECT_EQ(log.WriteFile(), 0);
    EXPECT_FALSE(testsupport::FileExists(folder.At("qvk7ttab.log")));
}

// The log sits in a shared folder (/tmp by default): whatever another user put at its name is
// refused, never followed or waited for, and stays as it was.
TEST(TableLog, OnlyARegularFileOfTheUserIsWritten) {
    ScratchFolder folder;
    const std::string victim = folder.Write("victim.txt", "precious");
    // Each case places something at the log name before the run, then gives the errno that
    // WriteFile must return.
    struct Case {
        const char* what;
        const char* fileName;
        void (*prepare)(const ScratchFolder&, const std::string& log, const std::string& victim);
        int error;
    };
    const Case cases[] = {
        {"link to another file", "link.log",
         [](const ScratchFolder&, const std::string& log, const std::string& target) {
             // Only this case uses the victim path, as the target of a link whose contents must
             // survive the run.
             std::filesystem::create_symlink(target, log);
         },
         ELOOP},
        {"link to /dev/zero", "zero.log",
         [](const ScratchFolder&, const std::string& log, const std::string&) {
             // A link is refused with ELOOP whatever it points at, even a device that could be
             // read and written without limit.
             std::filesystem::create_symlink("/dev/zero", log);
         },
         ELOOP},
        {"named pipe without a reader", "pipe.log",
         [](const ScratchFolder&, const std::string& log, const std::string&) {
             // A write-only open of a FIFO that has no reader either blocks or, when made
             // non-blocking, fails with ENXIO. Expecting ENXIO shows the run does not wait.
             ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
         },
         ENXIO},
        {"folder", "folder.log",
         [](const ScratchFolder&, const std::string& log, const std::string&) {
             std::filesystem::create_directory(log);
         },
         EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string log = folder.At(c.fileName);
        c.prepare(folder, log, victim);
        CVKTABLog run;
        run.SetPath(Utf8ToUtf16(log));
        run.AddLine(u"line");
        // WriteFile returns the errno of the refusal as its result, not only a flag.
        EXPECT_EQ(run.WriteFile(), c.error);
    }
    // The victim is checked once, after every case, so a followed link in any case would show up
    // here.
    EXPECT_EQ(ReadFileBytes(victim), "precious");
}

TEST(TableLog, ALogOfAnotherUserIsRefused) {
    // chown to another user needs root, so an ordinary run skips this test.
    if (geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    ScratchFolder folder;
    const std::string log = folder.Write("qvk7ttab.log", "theirs");
    ASSERT_EQ(chown(log.c_str(), testsupport::kUnprivilegedUser, testsupport::kUnprivilegedUser),
              0);
    CVKTABLog run;
    run.SetPath(Utf8ToUtf16(log));
    run.AddLine(u"line");
    // A regular file owned by someone else gives EPERM, and its content stays as it was.
    EXPECT_EQ(run.WriteFile(), EPERM);
    EXPECT_EQ(ReadFileBytes(log), "theirs");
}

TEST(TableLog, MissingTemporaryFolderIsMadeAndAFileInTheWayFails) {
    ScratchFolder folder;
    // PrepareLogPath creates both missing levels, a and b.
    const std::u16string path = PrepareLogPath(folder.At16("a/b"));
    EXPECT_EQ(path, folder.At16("a/b/qvk7ttab.log"));
    EXPECT_TRUE(testsupport::FileExists(folder.At("a/b")));
    folder.Write("plain", "x");
    // A regular file standing where a folder is needed makes PrepareLogPath return an empty path
    // instead of throwing.
    EXPECT_TRUE(PrepareLogPath(folder.At16("plain/sub")).empty());
}

}  // namespace
}  // namespace qvrnx
