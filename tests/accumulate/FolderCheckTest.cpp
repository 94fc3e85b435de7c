// FolderCheckTest.cpp - the checks of the COUNTLOG folder and the work folder on real folders.
#include "accumulate/FolderCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AccumulateTestSupport.h"
#include "accumulate/AccumulateMessageIds.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

using testsupport::RecordingReporter;
using testsupport::ScratchFolder;
using testsupport::WriteFileBytes;

// One CheckFolder case. role chooses between the COUNTLOG and work forms of each message, and an
// expectedMessage of 0 means the check passes with no report.
struct FolderCase {
    const char* title;
    FolderRole role;
    // Below the scratch folder; "/" alone stands for the root itself.
    std::string folder;
    int expectedMessage;
    // The folder as checked (and reported) afterwards, below the scratch folder.
    std::string expectedFolder;
};

// "logs/./sub/../" folds to "logs", and the trailing separator is dropped as well.
const FolderCase kFolderCases[] = {
    {"existing COUNTLOG folder", FolderRole::kCountLog, "logs", 0, "logs"},
    {"existing work folder", FolderRole::kWork, "logs", 0, "logs"},
    {"dots are removed", FolderRole::kCountLog, "logs/./sub/../", 0, "logs"},
    {"missing COUNTLOG folder", FolderRole::kCountLog, "nothing", msg::kCountLogFolderNotFound,
     "nothing"},
    {"missing work folder", FolderRole::kWork, "nothing/deeper", msg::kWorkFolderNotFound,
     "nothing/deeper"},
    {"file as COUNTLOG folder", FolderRole::kCountLog, "plain.txt", msg::kCountLogFolderNotAFolder,
     "plain.txt"},
    {"file as work folder", FolderRole::kWork, "plain.txt", msg::kWorkFolderNotAFolder,
     "plain.txt"},
};

class CheckFolderTest : public ::testing::TestWithParam<FolderCase> {
  protected:
    // Every case gets logs/sub and the file plain.txt. This makes "logs" exist, lets the dotted
    // path pass through sub, and gives a path that exists but is not a folder.
    void SetUp() override {
        scratch_.MakeFolder("logs/sub");
        WriteFileBytes(std::filesystem::path(scratch_.Path()) / "plain.txt", "text");
    }
    // Builds the expected path with plain lexical folding, so what the test expects does not
    // depend on the code under test.
    std::u16string Below(const std::string& name) const {
        return (std::filesystem::path(scratch_.Path()) / name).lexically_normal().u16string();
    }
    ScratchFolder scratch_;
    RecordingReporter reporter_;
};

TEST_P(CheckFolderTest, ReportsTheFirstBrokenRuleWithThePath) {
    const FolderCase& c = GetParam();
    // Built by string joining rather than path joining, so dots and trailing separators reach
    // CheckFolder as written. Widening each char works because the case folders are ASCII.
    std::u16string folder =
        scratch_.Path16() + u"/" + std::u16string(c.folder.begin(), c.folder.end());
    std::u16string expected = Below(c.expectedFolder);
    // lexically_normal can leave a trailing separator ("logs/./sub/../" gives ".../logs/"), which
    // CheckFolder is expected to drop. The size > 1 test keeps a bare "/".
    while (expected.size() > 1 && expected.back() == u'/') {
        expected.pop_back();
    }

    // CheckFolder returns the message id, 0 when every rule holds, and rewrites folder in place,
    // which is compared next.
    EXPECT_EQ(CheckFolder(folder, c.role, reporter_), c.expectedMessage);

    EXPECT_EQ(folder, expected);
    if (c.expectedMessage == 0) {
        EXPECT_TRUE(reporter_.messages.empty());
    } else {
        ASSERT_EQ(reporter_.messages.size(), 1u);
        EXPECT_EQ(reporter_.messages[0].id, c.expectedMessage);
        // The insert is the rewritten folder, not the text that was passed in.
        EXPECT_EQ(reporter_.messages[0].insert1, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckFolderTest, ::testing::ValuesIn(kFolderCases),
                         [](const ::testing::TestParamInfo<FolderCase>& info) {
                             std::string name;
                             for (const char* c = info.param.title; *c != '\0'; ++c) {
                                 name.push_back(std::isalnum(static_cast<unsigned char>(*c)) ? *c
                                                                                             : '_');
                             }
                             return name;
                         });

struct RootCase {
    std::u16string folder;
    FolderRole role;
};

// Each spelling of the root is refused for both roles and reported as "/", since "//" and
// "/tmp/.." both come down to the root.
class RootFolderTest : public ::testing::TestWithParam<RootCase> {};

TEST_P(RootFolderTest, IsRefusedForBothFolders) {
    std::u16string folder = GetParam().folder;
    RecordingReporter reporter;
    EXPECT_EQ(CheckFolder(folder, GetParam().role, reporter), msg::kDriveRootCannotBeUsed);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].insert1, u"/");
}

INSTANTIATE_TEST_SUITE_P(Cases, RootFolderTest,
                         ::testing::Values(RootCase{u"/", FolderRole::kCountLog},
                                           RootCase{u"//", FolderRole::kWork},
                                           RootCase{u"/tmp/..", FolderRole::kCountLog}));

// "." is replaced by the absolute, normalised current folder of the test process, and it passes as
// a work folder.
TEST(FolderCheckTest, RelativeFolderIsTakenFromTheCurrentFolder) {
    std::u16string folder = u".";
    RecordingReporter reporter;
    EXPECT_EQ(CheckFolder(folder, FolderRole::kWork, reporter), 0);
    EXPECT_EQ(folder, std::filesystem::current_path().lexically_normal().u16string());
}

TEST(FolderCheckTest, LengthIsCheckedBeforeAndAfterCanonicalisation) {
    ScratchFolder scratch;
    const std::string base = scratch.Path();
    // Long only before canonicalisation: "x/../" repeated folds away to the scratch folder.
    std::string dotted = base;
    // Each step adds five characters until the text is over 300, well past the 255 limit that the
    // folded path stays under.
    while (dotted.size() <= 300) {
        dotted += "/x/..";
    }
    std::u16string folder(dotted.begin(), dotted.end());
    RecordingReporter reporter;
    EXPECT_EQ(CheckFolder(folder, FolderRole::kCountLog, reporter), msg::kFolderNameTooLong);
    ASSERT_EQ(reporter.messages.size(), 1u);
    // The folder is reported at its over-long length rather than shortened, which the size check
    // below confirms.
    EXPECT_EQ(reporter.messages[0].insert1, folder);
    EXPECT_GT(folder.size(), 255u);

    // Long also after it: 128 Japanese characters are 256 bytes.
    std::u16string japanese = scratch.Path16() + u"/" + std::u16string(128, u'試');
    RecordingReporter second;
    // Only the result is checked here, as the 256 bytes of the last name exceed the limit whatever
    // the scratch path is.
    EXPECT_EQ(CheckFolder(japanese, FolderRole::kWork, second), msg::kFolderNameTooLong);
}

// CheckFolders checks the COUNTLOG folder first and stops at its first failure, so with both
// folders missing only one message is given.
TEST(FolderCheckTest, CountLogFolderIsCheckedFirstAndStopsTheChecks) {
    ScratchFolder scratch;
    CQvrnData options;
    options.countLogFolder = (std::filesystem::path(scratch.Path()) / "missing-logs").u16string();
    options.workFolder = (std::filesystem::path(scratch.Path()) / "missing-work").u16string();
    RecordingReporter reporter;
    EXPECT_EQ(CheckFolders(options, reporter), msg::kCountLogFolderNotFound);
    EXPECT_EQ(reporter.Ids(), std::vector<int>{msg::kCountLogFolderNotFound});

    // Once the COUNTLOG folder exists, the second call gets as far as the work folder and reports
    // that failure alone.
    std::filesystem::create_directories(std::filesystem::path(scratch.Path()) / "missing-logs");
    RecordingReporter again;
    EXPECT_EQ(CheckFolders(options, again), msg::kWorkFolderNotFound);
    EXPECT_EQ(again.Ids(), std::vector<int>{msg::kWorkFolderNotFound});
}

}  // namespace
}  // namespace qvrnx
