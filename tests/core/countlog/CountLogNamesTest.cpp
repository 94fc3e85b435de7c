// CountLogNamesTest.cpp - COUNTLOG and companion file names, with and without the catalogue of a
// built message library.
#include "core/countlog/CountLogNames.h"

#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageCatalogue.h"

namespace qvrnx {
namespace {

// Which message library's catalogue is installed before the test runs.
struct NamesCase {
    const char* library;  // null: no catalogue installed
};

class CountLogNamesTest : public ::testing::TestWithParam<NamesCase> {
  protected:
    // For a named library, loads its catalogue from the build's binary folder and installs it; a
    // null result fails the test before installation. With no library, nothing is installed, which
    // covers the names without any catalogue.
    void SetUp() override {
        if (GetParam().library != nullptr) {
            auto catalogue =
                MessageCatalogue::Load(GetParam().library, 1033, Utf8ToUtf16(QVRNX_BIN_DIR));
            ASSERT_NE(catalogue, nullptr);
            InstallCatalogue(std::move(catalogue));
        }
    }
    void TearDown() override { InstallCatalogue(nullptr); }
};

// Every parameter expects the same names, so the extension, suffix and joined paths do not depend
// on which catalogue, if any, is installed. A folder given with a trailing slash gets no second
// slash.
TEST_P(CountLogNamesTest, EveryLibraryNamesTheFilesAlike) {
    EXPECT_EQ(CountLogExtension(), u".clg");
    EXPECT_EQ(CompanionSuffix(), u"___COPY.clg");
    EXPECT_EQ(CountLogPath(u"/data/log", u"PAYROLL"), u"/data/log/PAYROLL.clg");
    EXPECT_EQ(CountLogPath(u"/data/log/", u"PAYROLL"), u"/data/log/PAYROLL.clg");
    EXPECT_EQ(CompanionPath(u"/data/log", u"PAYROLL"), u"/data/log/PAYROLL___COPY.clg");
}

INSTANTIATE_TEST_SUITE_P(Catalogues, CountLogNamesTest,
                         ::testing::Values(NamesCase{nullptr}, NamesCase{"QVK7TRC1"},
                                           NamesCase{"QVK7TRC2"}, NamesCase{"QVK7TRC3"}));

// The last four characters are dropped whatever they are, and "___COPY.clg" is appended. So
// "PAYROLL.log" becomes "PAYROLL___COPY.clg", and "abc", shorter than four, leaves only the
// suffix.
TEST(CompanionPathOf, ReplacesTheLastFourCharacters) {
    EXPECT_EQ(CompanionPathOf(u"/data/PAYROLL.clg"), u"/data/PAYROLL___COPY.clg");
    EXPECT_EQ(CompanionPathOf(u"/data/PAYROLL.CLG"), u"/data/PAYROLL___COPY.clg");
    EXPECT_EQ(CompanionPathOf(u"/data/PAYROLL.log"), u"/data/PAYROLL___COPY.clg");
    EXPECT_EQ(CompanionPathOf(u"abc"), u"___COPY.clg");
}

// The whole suffix must end the path, in either case: "PAYROLL___COPY.clg.bak" does not end with
// it, and "COPY.clg" is too short to hold it.
TEST(IsCompanionPath, ComparesTheSuffixWithoutRegardToCase) {
    EXPECT_TRUE(IsCompanionPath(u"/data/PAYROLL___COPY.clg"));
    EXPECT_TRUE(IsCompanionPath(u"/data/payroll___copy.CLG"));
    EXPECT_TRUE(IsCompanionPath(u"___COPY.clg"));
    EXPECT_FALSE(IsCompanionPath(u"/data/PAYROLL.clg"));
    EXPECT_FALSE(IsCompanionPath(u"/data/PAYROLL___COPY.clg.bak"));
    EXPECT_FALSE(IsCompanionPath(u"COPY.clg"));
}

}  // namespace
}  // namespace qvrnx
