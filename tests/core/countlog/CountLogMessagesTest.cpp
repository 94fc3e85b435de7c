// CountLogMessagesTest.cpp - which numbered message each COUNTLOG failure becomes, with the
// path and the cause text from the shared catalogue as inserts.
#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "CountLogTrees.h"
#include "core/base/CoreErrors.h"
#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"
#include "core/countlog/CountLogMessages.h"
#include "core/messages/CatalogueParser.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageCatalogue.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx {
namespace {

// Installs the English half of the shared catalogue source for the test's duration.
class SharedCatalogueTest : public ::testing::Test {
  protected:
    // Reads the whole shared catalogue file as raw bytes, parses only its English half and
    // installs the result, so the message lookups made by the code under test find their texts. If
    // the file cannot be opened, the failed ASSERT ends SetUp before anything is installed, and
    // gtest then skips the test body.
    void SetUp() override {
        std::ifstream in(QVRNX_SHARED_CATALOGUE, std::ios::binary);
        ASSERT_TRUE(in) << "missing " << QVRNX_SHARED_CATALOGUE;
        std::ostringstream source;
        source << in.rdbuf();
        InstallCatalogue(std::make_unique<MessageCatalogue>(
            ParseCatalogue(source.str(), CatalogueLanguage::English)));
    }
    // Installing null removes the catalogue again, so no later test starts with this one still
    // installed.
    void TearDown() override { InstallCatalogue(nullptr); }
};

// One row of the mapping table: the failure that `raise` throws, whether it happened while reading
// or writing, and the message id and second insert that CountLogFailureMessage must produce for
// it.
struct FailureCase {
    const char* name;
    CountLogAccess access;
    std::function<void()> raise;
    int id;
    std::u16string details;  // empty for the memory messages, which have no inserts
};

// Lets gtest name a failing row by its `name` in its output instead of dumping the structure's
// bytes.
void PrintTo(const FailureCase& param, std::ostream* out) {
    *out << param.name;
}

class CountLogFailureMessageTest : public SharedCatalogueTest,
                                   public ::testing::WithParamInterface<FailureCase> {};

// Throws the row's failure, catches it as an exception_ptr exactly as a caller would, and maps it
// with a fixed path. For rows with a cause, the path must come back as the first insert and the
// catalogue's "number:text" cause as the second. For the memory rows, both inserts must stay
// empty.
TEST_P(CountLogFailureMessageTest, MapsTheFailureToItsMessage) {
    const auto& param = GetParam();
    std::exception_ptr failure;
    try {
        param.raise();
    } catch (...) {
        failure = std::current_exception();
    }
    // Guards the row itself: a lambda that did not throw would leave a null pointer with nothing
    // to map.
    ASSERT_TRUE(failure);
    const Message message = CountLogFailureMessage(param.access, u"/logs/PGM.clg", failure);
    EXPECT_EQ(message.id, param.id);
    if (param.details.empty()) {
        EXPECT_TRUE(message.insert1.empty());
        EXPECT_TRUE(message.insert2.empty());
    } else {
        EXPECT_EQ(message.insert1, u"/logs/PGM.clg");
        // Both sides are turned into UTF-8 before comparing, so a mismatch is printed as ordinary
        // text.
        EXPECT_EQ(Utf16ToUtf8(message.insert2), Utf16ToUtf8(param.details));
    }
}

// Reading and writing map differently. While reading, a file error gives 10012 whether or not it
// carries FileStage::Open, an archive error gives 10014 and bad_alloc gives 10013. While writing,
// a file error at the open stage gives 10015, one without a stage gives 10016, an archive error
// gives 10018 and bad_alloc gives 10017. For example, FileError(AccessDenied, 13, Open) while
// writing becomes 10015 with "11005:File access denied" as the second insert. The last argument
// names each instantiated test after its row.
INSTANTIATE_TEST_SUITE_P(
    Failures, CountLogFailureMessageTest,
    ::testing::Values(
        FailureCase{"ReadOpen", CountLogAccess::Reading,
                    [] { throw FileError(FileCause::FileNotFound, 2, FileStage::Open); }, 10012,
                    u"11002:Undefined file"},
        FailureCase{"ReadFault", CountLogAccess::Reading,
                    [] { throw FileError(FileCause::HardIo, 5); }, 10012, u"11010:Hardware error"},
        FailureCase{"ReadBadClass", CountLogAccess::Reading,
                    [] { throw ArchiveError(ArchiveCause::BadClass); }, 10014,
                    u"12006:File format error"},
        FailureCase{"ReadEndOfFile", CountLogAccess::Reading,
                    [] { throw ArchiveError(ArchiveCause::EndOfFile); }, 10014,
                    u"12003:The end of the file has been reached"},
        FailureCase{"ReadMemory", CountLogAccess::Reading, [] { throw std::bad_alloc(); }, 10013,
                    u""},
        FailureCase{"WriteOpen", CountLogAccess::Writing,
                    [] { throw FileError(FileCause::AccessDenied, 13, FileStage::Open); }, 10015,
                    u"11005:File access denied"},
        FailureCase{"WriteFault", CountLogAccess::Writing,
                    [] { throw FileError(FileCause::DiskFull, 28); }, 10016,
                    u"11013:The disk is full"},
        FailureCase{"WriteArchive", CountLogAccess::Writing,
                    [] { throw ArchiveError(ArchiveCause::Generic); }, 10018,
                    u"12001:Undefined error"},
        FailureCase{"WriteMemory", CountLogAccess::Writing, [] { throw std::bad_alloc(); }, 10017,
                    u""}),
    [](const auto& info) { return std::string(info.param.name); });

// A logic_error is none of the file, archive or memory failures in the table above, and the
// mapping lets it out again as the same type instead of building a message.
TEST(CountLogFailureMessageOtherTest, AnyOtherFailureIsPassedOn) {
    const auto failure = std::make_exception_ptr(std::logic_error("not a file failure"));
    EXPECT_THROW(CountLogFailureMessage(CountLogAccess::Reading, u"x", failure), std::logic_error);
}

// Records every reported message in order, so a test can count them and read their ids and
// inserts. The using-declaration keeps the base class's other Report overloads visible next to
// this override.
class CollectingReporter : public Reporter {
  public:
    using Reporter::Report;
    void Report(const Message& message) override { messages.push_back(message); }
    std::vector<Message> messages;
};

class CountLogReportingTest : public SharedCatalogueTest {};

// A missing file makes the load return null and report exactly one message, 10012, with the full
// path as the first insert and the not-found cause as the second.
TEST_F(CountLogReportingTest, LoadingAMissingFileReports10012) {
    testsupport::ScratchFolder folder;
    CollectingReporter reporter;
    const std::u16string path = folder.At16("NONE.clg");
    EXPECT_EQ(LoadCountLogReporting(path, reporter), nullptr);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].id, 10012);
    EXPECT_EQ(reporter.messages[0].insert1, path);
    EXPECT_EQ(Utf16ToUtf8(reporter.messages[0].insert2), "11002:Undefined file");
}

// The file is written from the normal tree and then loaded as the COPY-word kind, which fails as a
// format error: null comes back and one 10014 is reported.
TEST_F(CountLogReportingTest, LoadingTheOtherFlavourReports10014) {
    testsupport::ScratchFolder folder;
    CollectingReporter reporter;
    const std::u16string path = folder.At16("PGM.clg");
    StoreCountLog(path, *testsupport::NormalTwoTestCasesTree());
    EXPECT_EQ(LoadCountLogCopyWordReporting(path, reporter), nullptr);
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].id, 10014);
    EXPECT_EQ(Utf16ToUtf8(reporter.messages[0].insert2), "12006:File format error");
}

// The folder "missing" is never created inside the scratch folder, so opening the file fails. The
// store returns false and reports 10015 with the not-found cause.
TEST_F(CountLogReportingTest, StoringIntoAMissingFolderReports10015) {
    testsupport::ScratchFolder folder;
    CollectingReporter reporter;
    const std::u16string path = folder.At16("missing/PGM.clg");
    EXPECT_FALSE(StoreCountLogReporting(path, *testsupport::NoTestCasesTree(), reporter));
    ASSERT_EQ(reporter.messages.size(), 1u);
    EXPECT_EQ(reporter.messages[0].id, 10015);
    EXPECT_EQ(reporter.messages[0].insert1, path);
    EXPECT_EQ(Utf16ToUtf8(reporter.messages[0].insert2), "11002:Undefined file");
}

// The same reporter serves both the store and the load, so its empty list shows that neither step
// reported anything; the loaded tree still holds both test cases.
TEST_F(CountLogReportingTest, SuccessReportsNothing) {
    testsupport::ScratchFolder folder;
    CollectingReporter reporter;
    const std::u16string path = folder.At16("PGM.clg");
    EXPECT_TRUE(StoreCountLogReporting(path, *testsupport::CopyWordTwoTestCasesTree(), reporter));
    const auto loaded = LoadCountLogCopyWordReporting(path, reporter);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetTestCaseCount(), 2);
    EXPECT_TRUE(reporter.messages.empty());
}

}  // namespace
}  // namespace qvrnx
