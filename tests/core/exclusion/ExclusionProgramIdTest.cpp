// ExclusionProgramIdTest.cpp - ReadExceptionProgramId and the dialogs' check of a chosen
// exclusion file against the COUNTLOG program.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ExclusionTestSupport.h"
#include "core/base/Unicode.h"
#include "core/exclusion/ExclusionFile.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

using testsupport::FixturePath;
using testsupport::RecordingReporter;
using testsupport::ScratchFolder;

struct ProgramIdCase {
    const char* name;
    const char* fixture;
    bool utf8;
    int result;
    std::u16string programId;
};

void PrintTo(const ProgramIdCase& param, std::ostream* out) {
    *out << param.name;
}

class ReadExceptionProgramIdTest : public ::testing::TestWithParam<ProgramIdCase> {};

// The output string starts as "stale", so the expected empty ids also show it is cleared on each
// result. Reading reports nothing and leaves no working file behind.
TEST_P(ReadExceptionProgramIdTest, GivesTheFirstProgramIdWithoutReporting) {
    const testsupport::InstalledTestCatalogue catalogue(CatalogueLanguage::English);
    ScratchFolder work;
    RecordingReporter reporter;
    std::u16string programId = u"stale";
    EXPECT_EQ(ReadExceptionProgramId(Utf8ToUtf16(FixturePath(GetParam().fixture)),
                                     GetParam().utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis,
                                     work.Path16(), programId, reporter),
              GetParam().result);
    EXPECT_EQ(Utf16ToUtf8(programId), Utf16ToUtf8(GetParam().programId));
    EXPECT_TRUE(reporter.messages.empty());
    EXPECT_TRUE(work.Entries().empty());
}

// A result of 1 means a recognised header, with the program of the first marker that carries a
// name; a marker without a name is passed over, so the later marker gives PROGX. The Japanese
// header and Shift-JIS input are recognised too. A recognised header with no marker still gives 1
// and an empty id. A wrong header gives 0 and an empty file gives -1, both without reporting.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadExceptionProgramIdTest,
    ::testing::Values(ProgramIdCase{"FirstMarker", "statements.end", true, 1, u"PROGA"},
                      ProgramIdCase{"JapaneseHeader", "header_japanese.end", true, 1, u"PROGA"},
                      ProgramIdCase{"ShiftJis", "shift_jis.end", false, 1, u"PROGA"},
                      ProgramIdCase{"MarkerWithoutTokenPassedOver", "program_id_later.end", true, 1,
                                    u"PROGX"},
                      ProgramIdCase{"NoMarker", "header_only.end", true, 1, u""},
                      ProgramIdCase{"WrongHeader", "header_wrong.end", true, 0, u""},
                      ProgramIdCase{"EmptyFile", "empty.end", true, -1, u""}),
    [](const ::testing::TestParamInfo<ProgramIdCase>& info) { return info.param.name; });

// Unlike the empty file, a missing file reports one internal error, though the result is the same
// -1.
TEST(ReadExceptionProgramIdFailures, MissingFileGivesMinusOneAfterTheConverterReports) {
    const testsupport::InstalledTestCatalogue catalogue(CatalogueLanguage::English);
    ScratchFolder work;
    RecordingReporter reporter;
    std::u16string programId;
    EXPECT_EQ(ReadExceptionProgramId(work.At16("missing.end"), TextEncoding::Utf8, work.Path16(),
                                     programId, reporter),
              -1);
    EXPECT_EQ(reporter.Ids(), std::vector<int>{msg::kInternalError});
    EXPECT_TRUE(work.Entries().empty());
}

struct CheckCase {
    const char* name;
    const char* fixture;
    std::u16string countLogProgramId;
    // The result is 0 when the programs match, and otherwise the id of the message reported.
    int result;
    std::vector<Message> messages;
};

void PrintTo(const CheckCase& param, std::ostream* out) {
    *out << param.name;
}

class CheckExclusionFileProgramTest
    : public ::testing::TestWithParam<std::tuple<CheckCase, CatalogueLanguage>> {};

TEST_P(CheckExclusionFileProgramTest, ReportsWhatTheDialogsShow) {
    const CheckCase& param = std::get<0>(GetParam());
    const testsupport::InstalledTestCatalogue catalogue(std::get<1>(GetParam()));
    ScratchFolder work;
    RecordingReporter reporter;
    EXPECT_EQ(CheckExclusionFileProgram(Utf8ToUtf16(FixturePath(param.fixture)), TextEncoding::Utf8,
                                        work.Path16(), param.countLogProgramId, reporter),
              param.result);
    // The size is asserted first so the loop below indexes both vectors within range. Each message
    // is then checked by id and both inserts.
    ASSERT_EQ(reporter.Ids().size(), param.messages.size());
    for (size_t index = 0; index < param.messages.size(); ++index) {
        EXPECT_EQ(reporter.messages[index].id, param.messages[index].id);
        EXPECT_EQ(Utf16ToUtf8(reporter.messages[index].insert1),
                  Utf16ToUtf8(param.messages[index].insert1));
        EXPECT_EQ(Utf16ToUtf8(reporter.messages[index].insert2),
                  Utf16ToUtf8(param.messages[index].insert2));
    }
    EXPECT_TRUE(work.Entries().empty());
}

// The program names are compared without regard to letter case. A mismatch reports the COUNTLOG
// program first and the file's program second, which is empty when the file has no marker. A wrong
// header and an empty file both give kNotAnExclusionFile with no inserts. Every row runs under
// both catalogues, so twelve tests result.
INSTANTIATE_TEST_SUITE_P(
    Files, CheckExclusionFileProgramTest,
    ::testing::Combine(
        ::testing::Values(
            CheckCase{"SameProgram", "statements.end", u"PROGA", 0, {}},
            CheckCase{"SameProgramInOtherCase", "header_japanese.end", u"proga", 0, {}},
            CheckCase{"OtherProgram",
                      "statements.end",
                      u"PROGB",
                      msg::kExclusionProgramIdMismatch,
                      {Message{msg::kExclusionProgramIdMismatch, u"PROGB", u"PROGA"}}},
            CheckCase{"FileNamesNoProgram",
                      "header_only.end",
                      u"PROGA",
                      msg::kExclusionProgramIdMismatch,
                      {Message{msg::kExclusionProgramIdMismatch, u"PROGA", u""}}},
            CheckCase{"WrongHeader",
                      "header_wrong.end",
                      u"PROGA",
                      msg::kNotAnExclusionFile,
                      {Message{msg::kNotAnExclusionFile}}},
            CheckCase{"EmptyFile",
                      "empty.end",
                      u"PROGA",
                      msg::kNotAnExclusionFile,
                      {Message{msg::kNotAnExclusionFile}}}),
        ::testing::Values(CatalogueLanguage::English, CatalogueLanguage::Japanese)),
    [](const ::testing::TestParamInfo<std::tuple<CheckCase, CatalogueLanguage>>& info) {
        // Names are formed as, for example, "SameProgram_English".
        return std::string(std::get<0>(info.param).name) + "_" +
               testsupport::LanguageName(std::get<1>(info.param));
    });

}  // namespace
}  // namespace qvrnx
