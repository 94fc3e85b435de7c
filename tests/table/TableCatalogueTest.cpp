// TableCatalogueTest.cpp - the built message library QVK7TRC3 holds every text the table
// command uses, in English and Japanese with the same inserts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/base/Unicode.h"
#include "core/messages/MessageCatalogue.h"
#include "core/messages/MessageIds.h"
#include "table/TableMessageIds.h"

namespace qvrnx {
namespace {

constexpr int kEnglish = 1033;
constexpr int kJapanese = 1041;

// Every id the table command raises itself, and those raised by the core parts it calls.
const int kUsedIds[] = {
    // Options and their checks.
    msg::kTableNoInput, msg::kTableBadCountLogFile, msg::kTableBadInputFolder,
    msg::kTableInputFileConflict, msg::kTableSourceEncodingTwice, msg::kTableCsvEncodingTwice,
    msg::kTableSecondFormOption, msg::kTableInputFolderConflict, msg::kTableNoSourceFile,
    msg::kTableExclusionFileNotFound, msg::kTableExclusionFolderNotFound,
    msg::kTablePathSplitFailed, msg::kTableUnknownOption, msg::kTableNameTooLong,
    msg::kTestCaseNameTooLong, msg::kTableInputFolderIsOption, msg::kTableBadOutputFolder,
    msg::kTableBadSourceFolder, msg::kTableBadCsvFile, msg::kTableBadSourceFile,
    // Batch, summary and closing lines.
    msg::kTableSummary, msg::kTableProgramIdAmbiguous, msg::kTableSourceCopyFailed,
    msg::kTableLogLine, msg::kTableProcessingCountLog, msg::kTableCumulativeWritten,
    msg::kTableIndividualWritten, msg::kTableTestCaseListWritten, msg::kTableCsvFailed,
    msg::kTableNoCountLogFound, msg::kTableNoExclusionFile, msg::kTableProgramTableFull,
    msg::kTableSourceMissing, msg::kTableLogFolderFailed, msg::kTableSourceOpenFailed,
    msg::kTableSourceReadFailed, msg::kTableSourceNoProgramId, msg::kTableEndLine,
    msg::kTableExclusionAmbiguous, msg::kTableStartFailed, msg::kTableRunFailed,
    msg::kTableSomeFailed, msg::kTableAllWritten, msg::kTableLogClosingFailed,
    msg::kTableLogClosingSucceeded, msg::kFileNameTooLong, msg::kCountLogNameTooLong,
    msg::kNotAnExclusionFile,
    // Raised by the core: COUNTLOG loading, source analysis, merge, CSV writer, work files.
    10003, 10004, 10006, 10007, 10008, 10009, 10010, 10011, 10012, 10013, 10014, 10015, 10019,
    10020, 10024, 10028, 10029, 10030, 10032, 10033, 10034, 10035, 10036, 10066, 13000, 13001,
    // The form texts this library numbers its own way.
    61215, 20262};

// The insert markers of a text, in order of their kind.
std::string InsertMarkers(const std::u16string& text) {
    std::string markers;
    for (const char* marker : {"%1", "%2", "%s", "%d"}) {
        const std::u16string wanted = Utf8ToUtf16(marker);
        for (size_t at = text.find(wanted); at != std::u16string::npos;
             at = text.find(wanted, at + 2)) {
            markers += marker;
        }
    }
    return markers;
}

class TableCatalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        english_ = MessageCatalogue::Load("QVK7TRC3", kEnglish, Utf8ToUtf16(QVRNX_BIN_DIR));
        japanese_ = MessageCatalogue::Load("QVK7TRC3", kJapanese, Utf8ToUtf16(QVRNX_BIN_DIR));
        ASSERT_NE(english_, nullptr);
        ASSERT_NE(japanese_, nullptr);
    }
    std::unique_ptr<MessageCatalogue> english_;
    std::unique_ptr<MessageCatalogue> japanese_;
};

TEST_F(TableCatalogue, EveryUsedIdInBothLanguagesWithTheSameInserts) {
    for (const int id : kUsedIds) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(english_->Contains(id));
        ASSERT_TRUE(japanese_->Contains(id));
        EXPECT_FALSE(english_->Text(id).empty());
        EXPECT_EQ(InsertMarkers(english_->Text(id)), InsertMarkers(japanese_->Text(id)));
    }
}

TEST_F(TableCatalogue, UsageLinesExist) {
    for (int id = msg::kTableUsageSecond; id <= msg::kTableUsageLast; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(english_->Text(id).empty());
        EXPECT_FALSE(japanese_->Text(id).empty());
    }
    EXPECT_FALSE(english_->Text(msg::kTableUsageFirst).empty());
}

// The ids whose meaning in this command differs from the shared texts carry the command's own.
TEST_F(TableCatalogue, OwnMeaningsReplaceTheSharedTexts) {
    EXPECT_EQ(english_->Format(msg::kTableUnknownOption, u"/XYZ"), u"10101:Unknown option (/XYZ).");
    EXPECT_NE(english_->Text(msg::kTableSecondFormOption).find(u"/MR"), std::u16string::npos);
    EXPECT_NE(english_->Text(msg::kTableBadInputFolder).find(u"/ID"), std::u16string::npos);
    EXPECT_EQ(english_->Format(Message{msg::kTableExclusionFileNotFound, u"/x.end"}),
              u"10041:The exclusion statement number direction file (/x.end) was not found.");
    EXPECT_EQ(english_->Format(msg::kTableLogLine, u"03/07/2026 09:05:04", u"text"),
              u"03/07/2026 09:05:04 text");
    EXPECT_EQ(english_->Text(61215), u"Date and time created:");
    EXPECT_EQ(english_->Text(20262), u"None");
    EXPECT_EQ(japanese_->Text(20262), u"なし");
}

}  // namespace
}  // namespace qvrnx
