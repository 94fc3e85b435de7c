// ExceptionMsgTest.cpp - cause texts of file and archive failures.
#include "core/messages/ExceptionMsg.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/base/Unicode.h"
#include "core/messages/InstalledCatalogue.h"

namespace qvrnx {
namespace {

// kind picks the cause table (0 and 1 are the kinds with texts in the cases below), and cause
// indexes within it; expected is what the output string holds afterwards.
struct CauseCase {
    int kind;
    unsigned cause;
    std::u16string expected;
};

class CauseMessageTest : public ::testing::TestWithParam<CauseCase> {
  protected:
    // Each case loads the 1033 (English) half of the built QVK7TRC2 library from the build
    // directory and installs it for the whole process; TearDown uninstalls it so later tests start
    // with none.
    void SetUp() override {
        auto catalogue = MessageCatalogue::Load("QVK7TRC2", 1033, Utf8ToUtf16(QVRNX_BIN_DIR));
        ASSERT_NE(catalogue, nullptr);
        InstallCatalogue(std::move(catalogue));
    }
    void TearDown() override { InstallCatalogue(nullptr); }
};

TEST_P(CauseMessageTest, SelectsTheCauseTextOrNothing) {
    const CauseCase& c = GetParam();
    // The output starts non-empty, so a case expecting "" shows that GetCauseMessage overwrites
    // the text rather than leaving it as it was.
    std::u16string text = u"left over from before";
    CQVRNXExceptionMsg().GetCauseMessage(c.kind, c.cause, text);
    EXPECT_EQ(text, c.expected);
}

// File causes 0 to 14 give id 11000 plus the cause, e.g. cause 13 gives 11013; 15 and UINT_MAX lie
// past the table and give empty text.
INSTANTIATE_TEST_SUITE_P(
    FileCauses, CauseMessageTest,
    ::testing::Values(CauseCase{0, 0, u"11000:No errors"}, CauseCase{0, 2, u"11002:Undefined file"},
                      CauseCase{0, 5, u"11005:File access denied"},
                      CauseCase{0, 13, u"11013:The disk is full"},
                      CauseCase{0, 14, u"11014:The end of the file has been reached"},
                      CauseCase{0, 15, u""}, CauseCase{0, UINT_MAX, u""}));

// Archive causes give id 12000 plus the cause, e.g. 5 gives 12005; cause 8 gives empty text.
INSTANTIATE_TEST_SUITE_P(
    ArchiveCauses, CauseMessageTest,
    ::testing::Values(CauseCase{1, 0, u"12000:No errors"},
                      CauseCase{1, 3, u"12003:The end of the file has been reached"},
                      CauseCase{1, 5, u"12005:File format error"},
                      CauseCase{1, 6, u"12006:File format error"},
                      CauseCase{1, 7, u"12007:File format error"}, CauseCase{1, 8, u""}));

// Any kind other than 0 or 1 gives empty text, whatever the cause.
INSTANTIATE_TEST_SUITE_P(OtherKinds, CauseMessageTest,
                         ::testing::Values(CauseCase{2, 0, u""}, CauseCase{2, 14, u""},
                                           CauseCase{-1, 1, u""}));

TEST(CauseMessageLanguageTest, JapaneseCatalogueGivesJapaneseCause) {
    auto catalogue = MessageCatalogue::Load("QVK7TRC2", 1041, Utf8ToUtf16(QVRNX_BIN_DIR));
    ASSERT_NE(catalogue, nullptr);
    InstallCatalogue(std::move(catalogue));
    std::u16string text;
    CQVRNXExceptionMsg().GetCauseMessage(0, 14, text);
    // The catalogue is uninstalled before the check, so a failing expectation does not leave the
    // Japanese catalogue installed for later tests.
    InstallCatalogue(nullptr);
    EXPECT_EQ(text, u"11014:ファイルの終わりに達しました");
}

TEST(CauseMessageLanguageTest, NoInstalledCatalogueGivesEmptyText) {
    InstallCatalogue(nullptr);
    // With no catalogue installed, the stale text is replaced by an empty string, not kept.
    std::u16string text = u"stale";
    CQVRNXExceptionMsg().GetCauseMessage(0, 14, text);
    EXPECT_EQ(text, u"");
}

}  // namespace
}  // namespace qvrnx
