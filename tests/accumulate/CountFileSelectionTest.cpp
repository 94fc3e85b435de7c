// CountFileSelectionTest.cpp - which COUNT file of the given names a run processes.
#include "accumulate/CountFileSelection.h"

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

// Each test gets a fresh scratch folder holding four one-byte COUNT files. They are written
// unsorted, so a test choosing run1.cnt shows that the matches are sorted.
class SelectCountFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"run2.cnt", "run1.cnt", "run3.cnt", "other.cnt"}) {
            WriteFileBytes(std::filesystem::path(scratch_.Path()) / name, "x");
        }
    }
    // Full path of name below the scratch folder, in the UTF-16 form that SelectCountFile takes
    // and returns.
    std::u16string In(const std::string& name) const {
        return (std::filesystem::path(scratch_.Path()) / name).u16string();
    }
    ScratchFolder scratch_;
    RecordingReporter reporter_;
};

TEST_F(SelectCountFileTest, FirstMatchOfAPatternInSortedOrder) {
    // "run?.cnt" matches run1, run2 and run3, and run1.cnt is chosen after sorting. The other two
    // matches and the later name other.cnt each get kCountFileNotProcessed, three reports in all.
    EXPECT_EQ(SelectCountFile({In("run?.cnt"), In("other.cnt")}, reporter_), In("run1.cnt"));
    // Every further match is told, so that no file is left out without a word.
    ASSERT_EQ(reporter_.messages.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(reporter_.messages[i].id, msg::kCountFileNotProcessed);
    }
    EXPECT_EQ(reporter_.messages[0].insert1, In("run2.cnt"));
    EXPECT_EQ(reporter_.messages[1].insert1, In("run3.cnt"));
    EXPECT_EQ(reporter_.messages[2].insert1, In("other.cnt"));
}

TEST_F(SelectCountFileTest, NamesAfterTheProcessedFileAreToldToo) {
    // other.cnt is chosen first. gone.cnt is still checked and reported as matching nothing, and
    // run1.cnt, which exists, is reported as not processed.
    EXPECT_EQ(SelectCountFile({In("other.cnt"), In("gone.cnt"), In("run1.cnt")}, reporter_),
              In("other.cnt"));
    EXPECT_EQ(reporter_.Ids(),
              (std::vector<int>{msg::kCountFileNameMatchesNothing, msg::kCountFileNotProcessed}));
}

TEST_F(SelectCountFileTest, NamesWithoutMatchAreReportedUntilOneMatches) {
    // Each name that matches nothing is reported with its own text, including the pattern. The
    // search ends at other.cnt, the last name.
    EXPECT_EQ(SelectCountFile({In("none*.cnt"), In("gone.cnt"), In("other.cnt")}, reporter_),
              In("other.cnt"));
    ASSERT_EQ(reporter_.messages.size(), 2u);
    EXPECT_EQ(reporter_.messages[0].id, msg::kCountFileNameMatchesNothing);
    EXPECT_EQ(reporter_.messages[0].insert1, In("none*.cnt"));
    EXPECT_EQ(reporter_.messages[1].insert1, In("gone.cnt"));
}

TEST_F(SelectCountFileTest, NothingMatchingGivesNoFile) {
    EXPECT_EQ(SelectCountFile({In("a.cnt")}, reporter_), std::nullopt);
    EXPECT_EQ(reporter_.Ids(), std::vector<int>{msg::kCountFileNameMatchesNothing});
}

TEST_F(SelectCountFileTest, MatchIsMadeAbsoluteAndCanonical) {
    // The sub folder is created so that every part of the dotted path exists. The result must
    // equal the plain path, with "." and "sub/.." folded away.
    const std::u16string dotted = scratch_.Path16() + u"/./sub/../run3.cnt";
    std::filesystem::create_directories(std::filesystem::path(scratch_.Path()) / "sub");
    EXPECT_EQ(SelectCountFile({dotted}, reporter_), In("run3.cnt"));
}

TEST_F(SelectCountFileTest, TooLongMatchIsReportedAndTheNextMatchTaken) {
    // A folder name of 180 and file names of 60 characters: every path is longer than 255
    // bytes but "b" stays short through a shorter name of the same pattern.
    const std::filesystem::path deep = scratch_.MakeFolder(std::string(180, 'd'));
    const std::string longName = "a" + std::string(60, 'x') + ".cnt";
    WriteFileBytes(deep / longName, "x");
    WriteFileBytes(deep / "b.cnt", "x");
    const std::u16string pattern = deep.u16string() + u"/*.cnt";

    // The long name sorts before b.cnt because 'a' < 'b', so it is tried first, reported with
    // kFileNameTooLong, and b.cnt is returned.
    EXPECT_EQ(SelectCountFile({pattern}, reporter_), (deep / "b.cnt").u16string());
    ASSERT_EQ(reporter_.messages.size(), 1u);
    EXPECT_EQ(reporter_.messages[0].id, msg::kFileNameTooLong);
    EXPECT_EQ(reporter_.messages[0].insert1, (deep / longName).u16string());
}

TEST_F(SelectCountFileTest, OnlyTheMatchesOfTheFirstMatchingNameAreTried) {
    // With a 250-character folder even "long.cnt" is too long, so the pattern's only match fails.
    // other.cnt is then not tried but reported as not processed, and no file is selected.
    const std::filesystem::path deep = scratch_.MakeFolder(std::string(250, 'd'));
    WriteFileBytes(deep / "long.cnt", "x");
    EXPECT_EQ(SelectCountFile({(deep / "*.cnt").u16string(), In("other.cnt")}, reporter_),
              std::nullopt);
    EXPECT_EQ(reporter_.Ids(),
              (std::vector<int>{msg::kFileNameTooLong, msg::kCountFileNotProcessed}));
}

}  // namespace
}  // namespace qvrnx
