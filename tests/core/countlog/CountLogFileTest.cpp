// CountLogFileTest.cpp - storing and loading COUNTLOG files on disk: bytes on disk, reads
// across buffer boundaries, and failures that must leave an existing file intact.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "CountLogTrees.h"
#include "HexBytes.h"
#include "core/base/CoreErrors.h"
#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

using testsupport::HexFixture;
using testsupport::ReadFileBytes;
using testsupport::ScratchFolder;
using testsupport::ToHex;
using testsupport::WriteFileBytes;

// Counts the folder's direct entries, files and subfolders alike, without recursing. The tests use
// it to show that nothing was left beside the target file.
size_t EntriesIn(const std::string& folder) {
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++count;
    }
    return count;
}

TEST(CountLogFileTest, StoredFileHoldsTheArchiveBytesAndLoadsBack) {
    ScratchFolder folder;
    // The stored bytes must equal the fixture exactly, and the loaded tree must describe the same
    // as the builder's, so storing and loading are both checked.
    StoreCountLog(folder.At16("PGM.clg"), *testsupport::NormalTwoTestCasesTree());
    const std::string expected = HexFixture("normal_two_test_cases.hex");
    EXPECT_EQ(ToHex(ReadFileBytes(folder.Path() + "/PGM.clg")), ToHex(expected));
    EXPECT_EQ(testsupport::DescribeStored(*LoadCountLog(folder.At16("PGM.clg"))),
              testsupport::DescribeStored(*testsupport::NormalTwoTestCasesTree()));
    // After a successful store only PGM.clg may remain in the folder.
    EXPECT_EQ(EntriesIn(folder.Path()), 1u) << "temporary file left behind";
}

TEST(CountLogFileTest, LoadsFromAFileHeldOpenAndKeepsHoldingIt) {
    ScratchFolder folder;
    StoreCountLog(folder.At16("PGM.clg"), *testsupport::NormalTwoTestCasesTree());
    platform::File file;
    // OpenForReading reports success as 0.
    ASSERT_EQ(file.OpenForReading(folder.At16("PGM.clg")), 0);
    const std::string expected =
        testsupport::DescribeStored(*testsupport::NormalTwoTestCasesTree());
    // Loading through an already open File leaves the handle open, as the next check requires.
    EXPECT_EQ(testsupport::DescribeStored(*LoadCountLog(file)), expected);
    EXPECT_TRUE(file.IsOpen());
    // Loading again reads from the start.
    EXPECT_EQ(testsupport::DescribeStored(*LoadCountLog(file)), expected);
}

TEST(CountLogFileTest, CopyWordFileStoresAndLoads) {
    ScratchFolder folder;
    // The copy-word tree goes through the same StoreCountLog, but only LoadCountLogCopyWord may
    // read it back.
    StoreCountLog(folder.At16("PGM___COPY.clg"), *testsupport::CopyWordTwoTestCasesTree());
    EXPECT_EQ(ToHex(ReadFileBytes(folder.Path() + "/PGM___COPY.clg")),
              ToHex(HexFixture("copyword_two_test_cases.hex")));
    EXPECT_EQ(testsupport::DescribeStored(*LoadCountLogCopyWord(folder.At16("PGM___COPY.clg"))),
              testsupport::DescribeStored(*testsupport::CopyWordTwoTestCasesTree()));
}

TEST(CountLogFileTest, StoreReplacesAnExistingFile) {
    ScratchFolder folder;
    // The 10000-byte filler is longer than the new content, so a store that wrote over it in place
    // without truncating would leave trailing bytes and fail the comparison.
    WriteFileBytes(folder.Path() + "/PGM.clg", std::string(10000, 'x'));
    StoreCountLog(folder.At16("PGM.clg"), *testsupport::NoTestCasesTree());
    EXPECT_EQ(ToHex(ReadFileBytes(folder.Path() + "/PGM.clg")),
              ToHex(HexFixture("no_test_cases.hex")));
}

TEST(CountLogFileTest, LargeFileCrossesBufferBoundaries) {
    auto program = testsupport::NormalTwoTestCasesTree();
    auto& unit = *program->GetTestCases().front()->GetProgramUnits().front();
    // Adds 2000 lines numbered 100 to 2099 with run counts number % 7 - 1, cycling from -1 to 5.
    // Together with the unit's existing two lines this gives 2002.
    for (int32_t number = 100; number < 2100; ++number) {
        unit.AddLine(CQVRNXLineInf(number, number % 7 - 1, 0));
    }
    // The in-memory serialization is the reference: the file must hold exactly these bytes, and
    // the reloaded tree must serialize back to them. The ASSERT requires it to exceed 3 * 4096
    // bytes.
    const std::string expected = SerializeCountLog(*program);
    ASSERT_GT(expected.size(), 3 * 4096u);

    ScratchFolder folder;
    StoreCountLog(folder.At16("BIG.clg"), *program);
    EXPECT_TRUE(ReadFileBytes(folder.Path() + "/BIG.clg") == expected);
    const auto loaded = LoadCountLog(folder.At16("BIG.clg"));
    EXPECT_TRUE(SerializeCountLog(*loaded) == expected);
    EXPECT_EQ(loaded->GetTestCases().front()->GetProgramUnits().front()->GetLineCount(), 2002);
}

// Writes every proper prefix, from 0 to size - 1 bytes. The premature end may be raised by the
// archive layer or the file layer, so either error type passes, but its cause must be EndOfFile.
TEST(CountLogFileTest, EveryTruncatedFileIsAPrematureEnd) {
    const std::string bytes = HexFixture("normal_two_test_cases.hex");
    ScratchFolder folder;
    const std::string path = folder.Path() + "/CUT.clg";
    for (size_t length = 0; length < bytes.size(); ++length) {
        WriteFileBytes(path, bytes.substr(0, length));
        try {
            LoadCountLog(Utf8ToUtf16(path));
            ADD_FAILURE() << "prefix of " << length << " bytes was accepted";
        } catch (const ArchiveError& error) {
            EXPECT_EQ(error.Cause(), ArchiveCause::EndOfFile) << "prefix of " << length;
        } catch (const FileError& error) {
            EXPECT_EQ(error.Cause(), FileCause::EndOfFile) << "prefix of " << length;
        }
    }
}

// A copy-word file read by the normal loader fails on its class markers.
TEST(CountLogFileTest, CopyWordFileLoadedAsNormalIsBadClass) {
    ScratchFolder folder;
    StoreCountLog(folder.At16("PGM___COPY.clg"), *testsupport::CopyWordTwoTestCasesTree());
    try {
        LoadCountLog(folder.At16("PGM___COPY.clg"));
        FAIL() << "loaded in the other flavour";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.Cause(), ArchiveCause::BadClass);
    }
}

// DuringOpen separates a failure while opening from one during later reads or writes.
TEST(CountLogFileTest, LoadingAMissingFileFailsWhileOpening) {
    ScratchFolder folder;
    try {
        LoadCountLog(folder.At16("NONE.clg"));
        FAIL() << "a missing file loaded";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.DuringOpen());
        EXPECT_EQ(error.Cause(), FileCause::FileNotFound);
    }
}

TEST(CountLogFileTest, StoringIntoAMissingFolderFailsWhileOpening) {
    ScratchFolder folder;
    try {
        // The missing subfolder makes the open fail, and the scratch folder must still be empty
        // afterwards.
        StoreCountLog(folder.At16("missing/PGM.clg"), *testsupport::NoTestCasesTree());
        FAIL() << "stored into a missing folder";
    } catch (const FileError& error) {
        EXPECT_TRUE(error.DuringOpen());
        EXPECT_EQ(error.Cause(), FileCause::FileNotFound);
    }
    EXPECT_EQ(EntriesIn(folder.Path()), 0u);
}

// Runs the test's file operations as an unprivileged user when the test runs as root, so
// that folder permissions apply.
class UnprivilegedScope {
  public:
    // Only the effective user id changes, and only when it is 0. dropped_ records whether the
    // change succeeded, so the destructor switches back only when privileges were actually given
    // up.
    UnprivilegedScope() {
        if (geteuid() == 0) {
            dropped_ = seteuid(65534) == 0;
        }
    }
    ~UnprivilegedScope() {
        if (dropped_) {
            [[maybe_unused]] int restored = seteuid(0);
        }
    }
    UnprivilegedScope(const UnprivilegedScope&) = delete;
    UnprivilegedScope& operator=(const UnprivilegedScope&) = delete;

  private:
    bool dropped_ = false;
};

// The scratch folder is set to 0755 so the unprivileged user can reach the inner folder, and the
// inner folder is made 0555 only after the old file is written into it. The store must then fail
// at open with AccessDenied.
TEST(CountLogFileTest, StoreInAReadOnlyFolderFailsAndKeepsTheOldFile) {
    ScratchFolder folder;
    const std::string inner = folder.Path() + "/readonly";
    ASSERT_EQ(mkdir(inner.c_str(), 0755), 0);
    const std::string old = HexFixture("no_test_cases.hex");
    WriteFileBytes(inner + "/PGM.clg", old);
    ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
    ASSERT_EQ(chmod((inner + "/PGM.clg").c_str(), 0644), 0);
    ASSERT_EQ(chmod(inner.c_str(), 0555), 0);
    {
        UnprivilegedScope unprivileged;
        try {
            StoreCountLog(Utf8ToUtf16(inner + "/PGM.clg"), *testsupport::NormalTwoTestCasesTree());
            FAIL() << "stored into a read-only folder";
        } catch (const FileError& error) {
            EXPECT_TRUE(error.DuringOpen());
            EXPECT_EQ(error.Cause(), FileCause::AccessDenied);
        }
    }
    // These checks run after the scope has restored privileges: the old bytes must be unchanged,
    // and the inner folder must hold only the old file.
    EXPECT_TRUE(ReadFileBytes(inner + "/PGM.clg") == old);
    EXPECT_EQ(EntriesIn(inner), 1u);
}

// Limits the size of files this process may write, turning larger writes into EFBIG.
class FileSizeLimitScope {
  public:
    // Saves the current limit and ignores SIGXFSZ, so a write past the limit fails with EFBIG
    // instead of ending the process. Then only the soft limit is lowered. The destructor restores
    // the limit first and the handler after it.
    explicit FileSizeLimitScope(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimitScope() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimitScope(const FileSizeLimitScope&) = delete;
    FileSizeLimitScope& operator=(const FileSizeLimitScope&) = delete;

  private:
    rlimit saved_{};
    sighandler_t previousHandler_;
};

// The 1000 added lines make the output larger than the 1000-byte limit, so opening succeeds and a
// later write fails. DuringOpen is therefore false, and the size failure is reported as DiskFull.
TEST(CountLogFileTest, WriteFaultFailsAfterOpeningAndKeepsTheOldFile) {
    auto program = testsupport::NormalTwoTestCasesTree();
    auto& unit = *program->GetTestCases().front()->GetProgramUnits().front();
    for (int32_t number = 100; number < 1100; ++number) {
        unit.AddLine(CQVRNXLineInf(number, 1, 0));
    }
    ScratchFolder folder;
    const std::string old = HexFixture("no_test_cases.hex");
    WriteFileBytes(folder.Path() + "/PGM.clg", old);
    {
        FileSizeLimitScope limit(1000);
        try {
            StoreCountLog(folder.At16("PGM.clg"), *program);
            FAIL() << "stored beyond the file size limit";
        } catch (const FileError& error) {
            EXPECT_FALSE(error.DuringOpen());
            EXPECT_EQ(error.Cause(), FileCause::DiskFull);
        }
    }
    // Although a write failed after opening, the target still holds its old bytes and no other
    // file remains beside it.
    EXPECT_TRUE(ReadFileBytes(folder.Path() + "/PGM.clg") == old);
    EXPECT_EQ(EntriesIn(folder.Path()), 1u) << "temporary file left behind";
}

}  // namespace
}  // namespace qvrnx
