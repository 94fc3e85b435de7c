// WorkFilesTest.cpp - tests of the working files: creation in the work folder, reading
// sources into UTF-16 working copies and writing final files from them.
#include "core/text/WorkFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "core/messages/MessageIds.h"
#include "core/platform/SystemErrorText.h"
#include "core/text/ConversionResult.h"

namespace qvrnx {
namespace {

using testsupport::Bytes;
using testsupport::FolderEntries;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// "日本" CR LF "A" CR LF in each encoding.
const std::string kShiftJisText = Bytes({0x93, 0xFA, 0x96, 0x7B, 0x0D, 0x0A, 0x41, 0x0D, 0x0A});
// The three constants encode the same two lines, so after any conversion the result can be
// compared byte for byte with the matching constant. kUtf16LeText carries no byte order mark: it
// is the exact form a working file takes.
const std::string kUtf8Text =
    Bytes({0xE6, 0x97, 0xA5, 0xE6, 0x9C, 0xAC, 0x0D, 0x0A, 0x41, 0x0D, 0x0A});
const std::string kUtf16LeText =
    Bytes({0xE5, 0x65, 0x2C, 0x67, 0x0D, 0x00, 0x0A, 0x00, 0x41, 0x00, 0x0D, 0x00, 0x0A, 0x00});
const std::string kUtf8Signature = Bytes({0xEF, 0xBB, 0xBF});

// Each test gets a fresh scratch folder with an empty "work" subfolder, and a reporter that
// records every message instead of showing it.
class WorkFilesTest : public testsupport::TempFolderTest {
  protected:
    // The base SetUp runs first. The scratch folder already exists from member construction, so
    // create_directory only has to make the single "work" level.
    void SetUp() override {
        TempFolderTest::SetUp();
        workFolder_ = folder_ / "work";
        std::filesystem::create_directory(workFolder_);
    }

    // This is an ASSERT on the count so that messages[0] is never read from an empty list.
    // `insert2` defaults to empty for messages that carry a single insert.
    void ExpectOneReport(int id, const std::u16string& insert1,
                         const std::u16string& insert2 = {}) {
        ASSERT_EQ(reporter_.messages.size(), 1u);
        EXPECT_EQ(reporter_.messages[0].id, id);
        EXPECT_EQ(reporter_.messages[0].insert1, insert1);
        EXPECT_EQ(reporter_.messages[0].insert2, insert2);
    }

    std::filesystem::path workFolder_;
    testsupport::RecordingReporter reporter_;
};

// --- CreateWorkFile ---

TEST_F(WorkFilesTest, CreatesAnEmptyExcFileInTheWorkFolder) {
    // CreateWorkFile returns the new file's path, or an empty string after reporting a failure.
    const std::u16string path = CreateWorkFile(U16(workFolder_), reporter_);
    ASSERT_FALSE(path.empty());
    const std::filesystem::path made(path);
    EXPECT_EQ(made.parent_path(), workFolder_);
    EXPECT_EQ(made.filename().string().substr(0, 3), "EXC");
    EXPECT_TRUE(std::filesystem::is_regular_file(made));
    EXPECT_EQ(std::filesystem::file_size(made), 0u);
    EXPECT_TRUE(reporter_.messages.empty());
}

// Two calls in a row must give two different names, and both files must stay in the folder.
TEST_F(WorkFilesTest, EachWorkFileHasItsOwnName) {
    const std::u16string first = CreateWorkFile(U16(workFolder_), reporter_);
    const std::u16string second = CreateWorkFile(U16(workFolder_), reporter_);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(FolderEntries(workFolder_).size(), 2u);
}

TEST_F(WorkFilesTest, MissingWorkFolderReportsTheFolderAndTheSystemText) {
    const std::u16string missing = U16(folder_ / "missing");
    EXPECT_TRUE(CreateWorkFile(missing, reporter_).empty());
    // The folder is the first insert and the system text for the errno is the second.
    ExpectOneReport(msg::kWorkFolderError, missing, platform::SystemErrorText(ENOENT));
}

TEST_F(WorkFilesTest, PathLongerThan255BytesIsReportedAndDeleted) {
    const std::filesystem::path deep = folder_ / std::string(240, 'd');
    std::filesystem::create_directory(deep);
    // This guards the premise of the test: the folder path plus "/EXC" must already exceed 255
    // units, or the test would prove nothing.
    ASSERT_GT(U16(deep).size() + 4, 255u);
    EXPECT_TRUE(CreateWorkFile(U16(deep), reporter_).empty());
    ASSERT_EQ(reporter_.messages.size(), 1u);
    EXPECT_EQ(reporter_.messages[0].id, msg::kFileNameTooLong);
    const std::u16string reported = reporter_.messages[0].insert1;
    // The reported name begins with the deep folder and "/EXC". The assertion after this one
    // checks that the file was created and then removed.
    EXPECT_EQ(reported.substr(0, U16(deep).size() + 4), U16(deep) + u"/EXC");
    EXPECT_TRUE(FolderEntries(deep).empty()) << "the too long work file was left behind";
}

// --- ReadAsUtf16 ---

TEST_F(WorkFilesTest, ReadsUtf8SourceWithSignatureIntoUtf16LittleEndian) {
    const std::filesystem::path source = PathOf("source.cbl");
    WriteFileBytes(source, kUtf8Signature + kUtf8Text);
    std::u16string workPath;
    ASSERT_TRUE(
        ReadAsUtf16(U16(source), TextEncoding::Utf8, U16(workFolder_), reporter_, workPath));
    EXPECT_EQ(std::filesystem::path(workPath).parent_path(), workFolder_);
    // The UTF-8 signature is dropped, and the working copy starts straight with the first unit,
    // without a byte order mark.
    EXPECT_EQ(ReadFileBytes(workPath), kUtf16LeText);
    EXPECT_TRUE(reporter_.messages.empty());
}

TEST_F(WorkFilesTest, ReadsShiftJisSourceIntoUtf16LittleEndian) {
    const std::filesystem::path source = PathOf("source.cbl");
    WriteFileBytes(source, kShiftJisText);
    std::u16string workPath;
    ASSERT_TRUE(
        ReadAsUtf16(U16(source), TextEncoding::ShiftJis, U16(workFolder_), reporter_, workPath));
    EXPECT_EQ(ReadFileBytes(workPath), kUtf16LeText);
}

TEST_F(WorkFilesTest, ReadAddsCrLfToLfOnlyLines) {
    const std::filesystem::path source = PathOf("source.cbl");
    WriteFileBytes(source, "A\nB");
    std::u16string workPath;
    ASSERT_TRUE(
        ReadAsUtf16(U16(source), TextEncoding::ShiftJis, U16(workFolder_), reporter_, workPath));
    // Both lines end in CR LF, including "B", which had no line end at all in the source.
    EXPECT_EQ(ReadFileBytes(workPath),
              Bytes({0x41, 0x00, 0x0D, 0x00, 0x0A, 0x00, 0x42, 0x00, 0x0D, 0x00, 0x0A, 0x00}));
}

TEST_F(WorkFilesTest, MissingSourceReports13000AndLeavesNoWorkFile) {
    // `workPath` starts non-empty to show that a failed read clears it. The report carries only
    // the system text, with no file name.
    std::u16string workPath = u"stale";
    EXPECT_FALSE(ReadAsUtf16(U16(PathOf("missing.cbl")), TextEncoding::Utf8, U16(workFolder_),
                             reporter_, workPath));
    EXPECT_TRUE(workPath.empty());
    ExpectOneReport(msg::kInternalError, platform::SystemErrorText(ENOENT));
    EXPECT_TRUE(FolderEntries(workFolder_).empty());
}

TEST_F(WorkFilesTest, MalformedUtf8SourceReports13000AndLeavesNoWorkFile) {
    const std::filesystem::path source = PathOf("source.cbl");
    // The 0xFF byte is not a valid UTF-8 lead byte, so the conversion fails after the first line.
    // Not even a partial working file may remain.
    WriteFileBytes(source, Bytes({0x41, 0x0D, 0x0A, 0xFF, 0x0D, 0x0A}));
    std::u16string workPath;
    EXPECT_FALSE(
        ReadAsUtf16(U16(source), TextEncoding::Utf8, U16(workFolder_), reporter_, workPath));
    ExpectOneReport(msg::kInternalError, platform::SystemErrorText(kConversionErrorCode));
    EXPECT_TRUE(FolderEntries(workFolder_).empty());
}

TEST_F(WorkFilesTest, Utf16SourceReadAsUtf8Reports13000) {
    const std::filesystem::path source = PathOf("source.cbl");
    // The UTF-16 byte order mark FF FE begins with 0xFF, which UTF-8 decoding rejects.
    WriteFileBytes(source, Bytes({0xFF, 0xFE, 0x41, 0x00}));
    std::u16string workPath;
    EXPECT_FALSE(
        ReadAsUtf16(U16(source), TextEncoding::Utf8, U16(workFolder_), reporter_, workPath));
    ExpectOneReport(msg::kInternalError, platform::SystemErrorText(kConversionErrorCode));
    EXPECT_TRUE(FolderEntries(workFolder_).empty());
}

TEST_F(WorkFilesTest, ReadIntoMissingWorkFolderReports13001) {
    const std::filesystem::path source = PathOf("source.cbl");
    WriteFileBytes(source, kShiftJisText);
    const std::u16string missing = U16(folder_ / "missing");
    std::u16string workPath;
    EXPECT_FALSE(ReadAsUtf16(U16(source), TextEncoding::ShiftJis, missing, reporter_, workPath));
    // This is the same report that CreateWorkFile gives for a missing work folder.
    ExpectOneReport(msg::kWorkFolderError, missing, platform::SystemErrorText(ENOENT));
}

// --- WriteFromUtf16 ---

TEST_F(WorkFilesTest, WritesUtf8WithSignature) {
    const std::filesystem::path work = workFolder_ / "EXCwork";
    const std::filesystem::path final = PathOf("form.csv");
    WriteFileBytes(work, kUtf16LeText);
    ASSERT_TRUE(WriteFromUtf16(TextEncoding::Utf8, U16(work), U16(final), reporter_));
    // UTF-8 output gains the signature, which the working copy does not have.
    EXPECT_EQ(ReadFileBytes(final), kUtf8Signature + kUtf8Text);
    EXPECT_TRUE(std::filesystem::exists(work)) << "the caller deletes the working file";
    EXPECT_TRUE(reporter_.messages.empty());
}

TEST_F(WorkFilesTest, WritesShiftJis) {
    const std::filesystem::path work = workFolder_ / "EXCwork";
    const std::filesystem::path final = PathOf("form.csv");
    WriteFileBytes(work, kUtf16LeText);
    ASSERT_TRUE(WriteFromUtf16(TextEncoding::ShiftJis, U16(work), U16(final), reporter_));
    // Shift JIS output gets no signature and matches the source bytes exactly.
    EXPECT_EQ(ReadFileBytes(final), kShiftJisText);
}

TEST_F(WorkFilesTest, WriteIntoMissingFolderReports13000AndLeavesNoFile) {
    const std::filesystem::path work = workFolder_ / "EXCwork";
    const std::filesystem::path final = PathOf("missing") / "form.csv";
    WriteFileBytes(work, kUtf16LeText);
    // A missing output folder fails with ENOENT as kInternalError, not kWorkFolderError.
    EXPECT_FALSE(WriteFromUtf16(TextEncoding::Utf8, U16(work), U16(final), reporter_));
    ExpectOneReport(msg::kInternalError, platform::SystemErrorText(ENOENT));
    EXPECT_FALSE(std::filesystem::exists(final));
}

TEST_F(WorkFilesTest, WriteFromMissingWorkFileReports13000AndLeavesNoFile) {
    const std::filesystem::path final = PathOf("form.csv");
    EXPECT_FALSE(WriteFromUtf16(TextEncoding::ShiftJis, U16(workFolder_ / "EXCgone"), U16(final),
                                reporter_));
    ExpectOneReport(msg::kInternalError, platform::SystemErrorText(ENOENT));
    EXPECT_FALSE(std::filesystem::exists(final));
}

TEST_F(WorkFilesTest, FailedWriteLeavesTheEarlierFinalFileAndNoSibling) {
    const std::filesystem::path output = folder_ / "out";
    std::filesystem::create_directory(output);
    const std::filesystem::path work = workFolder_ / "EXCwork";
    const std::filesystem::path final = output / "form.csv";
    // A UTF-8 signature in front of UTF-16 text: the UTF-8 conversion refuses it.
    WriteFileBytes(work, kUtf8Signature + kUtf16LeText);
    WriteFileBytes(final, "earlier");
    EXPECT_FALSE(WriteFromUtf16(TextEncoding::Utf8, U16(work), U16(final), reporter_));
    ExpectOneReport(msg::kInternalError, platform::SystemErrorText(kConversionErrorCode));
    EXPECT_EQ(ReadFileBytes(final), "earlier");
    // The output folder holds only the untouched earlier file, so no partly written file is left
    // beside it.
    EXPECT_EQ(FolderEntries(output), std::vector<std::filesystem::path>{final});
}

TEST_F(WorkFilesTest, SuccessfulWriteReplacesTheEarlierFinalFileAndLeavesNoSibling) {
    const std::filesystem::path output = folder_ / "out";
    std::filesystem::create_directory(output);
    const std::filesystem::path work = workFolder_ / "EXCwork";
    const std::filesystem::path final = output / "form.csv";
    WriteFileBytes(work, kUtf16LeText);
    WriteFileBytes(final, "earlier, and longer than the new file");
    // The earlier file is longer than the new content; the exact comparison below shows none of
    // its tail survives.
    ASSERT_TRUE(WriteFromUtf16(TextEncoding::ShiftJis, U16(work), U16(final), reporter_));
    EXPECT_EQ(ReadFileBytes(final), kShiftJisText);
    EXPECT_EQ(FolderEntries(output), std::vector<std::filesystem::path>{final});
}

// --- Both ways ---

struct RoundTripCase {
    // `utf8` picks the encoding for both the read and the write. `final` is the exact byte content
    // the written file must have.
    const char* name;
    bool utf8;
    std::string source;
    std::string final;
};

// Deriving from WorkFilesTest reuses its work folder and reporter while adding the table
// parameter.
class WorkFileRoundTripTest : public WorkFilesTest,
                              public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(WorkFileRoundTripTest, SourceThroughWorkFileToFinalFile) {
    const RoundTripCase& c = GetParam();
    const std::filesystem::path source = PathOf("source.txt");
    const std::filesystem::path final = PathOf("final.txt");
    WriteFileBytes(source, c.source);
    std::u16string workPath;
    ASSERT_TRUE(ReadAsUtf16(U16(source), c.utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis,
                            U16(workFolder_), reporter_, workPath));
    // Whatever the source encoding, and whether or not it had a signature, the working copy is the
    // same UTF-16 little-endian text.
    EXPECT_EQ(ReadFileBytes(workPath), kUtf16LeText);
    ASSERT_TRUE(WriteFromUtf16(c.utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis, workPath,
                               U16(final), reporter_));
    EXPECT_EQ(ReadFileBytes(final), c.final);
    EXPECT_TRUE(reporter_.messages.empty());
}

// UTF-8 output ends with one signature whether or not the source had one, so a signature is never
// doubled. Shift JIS comes back byte for byte.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkFileRoundTripTest,
    ::testing::Values(RoundTripCase{"ShiftJis", false, kShiftJisText, kShiftJisText},
                      RoundTripCase{"Utf8GainsItsSignature", true, kUtf8Text,
                                    kUtf8Signature + kUtf8Text},
                      RoundTripCase{"Utf8KeepsItsSignature", true, kUtf8Signature + kUtf8Text,
                                    kUtf8Signature + kUtf8Text}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qvrnx
