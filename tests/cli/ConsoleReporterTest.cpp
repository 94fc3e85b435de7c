// ConsoleReporterTest.cpp - reported messages written to standard output.
#include "cli/ConsoleReporter.h"

#include <gtest/gtest.h>

#include "core/base/Unicode.h"
#include "core/messages/InstalledCatalogue.h"

namespace qvrnx {
namespace {

class ConsoleReporterTest : public ::testing::Test {
  protected:
    // SetUp loads catalogue "QVK7TRC2" for language 1033 from the binary folder and installs it,
    // so the expected texts below come from that catalogue. If loading fails, the ASSERT ends
    // SetUp before anything is installed.
    void SetUp() override {
        auto catalogue = MessageCatalogue::Load("QVK7TRC2", 1033, Utf8ToUtf16(QVRNX_BIN_DIR));
        ASSERT_NE(catalogue, nullptr);
        InstallCatalogue(std::move(catalogue));
    }
    // Installing nullptr after each test keeps one test's catalogue from staying installed for
    // later tests.
    void TearDown() override { InstallCatalogue(nullptr); }

    // What `report` writes to standard output.
    template <typename Report>
    std::string Printed(Report report) {
        ::testing::internal::CaptureStdout();
        // Capturing has to start before report() runs and be collected after it; anything printed
        // outside that window is not in the result.
        report();
        return ::testing::internal::GetCapturedStdout();
    }
};

TEST_F(ConsoleReporterTest, WritesTheFormattedMessageAsOneLine) {
    ConsoleReporter reporter;
    const std::string printed =
        Printed([&] { reporter.Report(10003, u"/src/a.cob", u"11002:Undefined file"); });
    EXPECT_EQ(printed,
              "10003:An error occurred while reading the COBOL source file.\n"
              "COBOL source file name:(/src/a.cob)\n"
              "Details:(11002:Undefined file)\n");
}

TEST_F(ConsoleReporterTest, EachReportIsItsOwnLine) {
    ConsoleReporter reporter;
    const std::string printed = Printed([&] {
        reporter.Report(10044);
        // Report takes a ready Message as well as a number; "viewer" is inserted into the text of
        // entry 10041.
        reporter.Report(Message{10041, u"viewer", u""});
    });
    EXPECT_EQ(printed,
              "10044:The file is not a COUNT information file.\n"
              "10041:Failed to start viewer.\n");
}

TEST_F(ConsoleReporterTest, MessageWithoutEntryPrintsAnEmptyLine) {
    ConsoleReporter reporter;
    // 19999 has no catalogue entry, so Report still writes its line end, and only "\n" comes out.
    EXPECT_EQ(Printed([&] { reporter.Report(19999, u"x"); }), "\n");
}

}  // namespace
}  // namespace qvrnx
