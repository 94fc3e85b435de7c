// ExclusionReaderTest.cpp - LoadExceptionMap over hand-written exclusion files: headers in
// either language and any case, statement keys, reasons and their cut, skipped lines.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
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

// Statement key -> the reason as the file holds it (after the cut).
using Reasons = std::vector<std::pair<std::u16string, std::u16string>>;

struct ReaderCase {
    const char* name;
    const char* fixture;
    bool utf8;
    int result;
    Reasons reasons;
    std::vector<int> messages;
};

// gtest calls this to print a parameter; printing only the case name keeps failure output and test
// listings short instead of dumping the expected reasons.
void PrintTo(const ReaderCase& param, std::ostream* out) {
    *out << param.name;
}

// The one entry each header-variant fixture is expected to give. The reason keeps its four leading
// blanks, so reading the reason does not trim blanks.
const Reasons kProgaReasonA = {{u"000120PROGA", u"    reason A"}};

// Each case runs in both catalogue languages and in both reason styles. WrongHeader, HeaderOnly
// and EmptyFile expect no reasons, and the map Load passes in already holds an entry, so these
// cases also check that the load empties the map on failure and on success alike. The key "
// 130PROGA" keeps its blanks as written. The LongReasons entries are 512, 256, 256 and 512
// characters after the cut. ShiftJis is the only case read as TextEncoding::ShiftJis.
std::vector<ReaderCase> ReaderCases() {
    return {
        {"HeaderInLowerCase", "header_lower_case.end", true, 0, kProgaReasonA, {}},
        {"HeaderWithSurroundingBlanks", "header_blanks.end", true, 0, kProgaReasonA, {}},
        {"JapaneseHeader", "header_japanese.end", true, 0, kProgaReasonA, {}},
        {"JapaneseHeaderInMixedCase", "header_japanese_mixed_case.end", true, 0, kProgaReasonA, {}},
        {"WrongHeader", "header_wrong.end", true, -1, {}, {msg::kNotAnExclusionFile}},
        {"HeaderOnly", "header_only.end", true, 0, {}, {}},
        {"EmptyFile", "empty.end", true, 0, {}, {}},
        {"StatementLines",
         "statements.end",
         true,
         0,
         {{u"000120PROGA", u"    reason A"},
          {u"   130PROGA", u" three blanks"},
          {u"000170PROGA", u" second"},
          {u"000200PROGB", u" b reason"},
          {u"000210PROGB", u" still B"},
          {u"000160PROGA", u" continued"}},
         {}},
        {"LongReasons",
         "long_reasons.end",
         true,
         0,
         {{u"000100LONG", std::u16string(512, u'a')},
          {u"000200LONG", std::u16string(256, u'あ')},
          {u"000300LONG", u"a" + std::u16string(255, u'あ')},
          {u"000400LONG", std::u16string(512, u'Ā')}},
         {}},
        {"ShiftJis", "shift_jis.end", false, 0, {{u"000120PROGA", u" 理由"}}, {}},
    };
}

// In ExcludedLabel style the expected prefix follows the installed catalogue language. The
// Japanese form ends in a blank and the English one does not, so with the English label a reason's
// own leading blank gives the spacing.
std::u16string LabelPrefix(CatalogueLanguage language) {
    return language == CatalogueLanguage::Japanese ? u"除) " : u"Excluded:";
}

// Builds the map a load should give by prepending the style's prefix to each reason; for a key
// listed twice, the later reason would win.
ExclusionMap ExpectedMap(const Reasons& reasons, std::u16string_view prefix) {
    ExclusionMap map;
    for (const auto& [key, reason] : reasons) {
        map[key] = std::u16string(prefix) + reason;
    }
    return map;
}

// Keys and texts as UTF-8, so that a failure prints readably.
std::vector<std::pair<std::string, std::string>> Printable(const ExclusionMap& map) {
    // Both sides are compared through this UTF-8 copy, so a mismatch shows readable keys and
    // texts, not UTF-16 code units.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, text] : map) {
        entries.emplace_back(Utf16ToUtf8(key), Utf16ToUtf8(text));
    }
    return entries;
}

class ExclusionReaderTest
    : public ::testing::TestWithParam<std::tuple<ReaderCase, CatalogueLanguage>> {
  protected:
    // The parameter is a (case, language) pair; these two accessors unpack it for the fixture and
    // both tests.
    const ReaderCase& Case() const { return std::get<0>(GetParam()); }
    CatalogueLanguage Language() const { return std::get<1>(GetParam()); }

    // Loads the case's fixture into a map that holds an entry from an earlier load.
    ExclusionMap Load(ExclusionReasonStyle style, RecordingReporter& reporter, int& result) {
        // This entry matches no fixture and never appears in an expected map, so every test checks
        // that the load drops what the map held before.
        ExclusionMap map{{u"999999EARLIER", u"# earlier"}};
        result = LoadExceptionMap(Utf8ToUtf16(FixturePath(Case().fixture)),
                                  Case().utf8 ? TextEncoding::Utf8 : TextEncoding::ShiftJis,
                                  work_.Path16(), map, style, reporter);
        return map;
    }

    // Declared before work_, so the catalogue is installed when the fixture is built and removed
    // only after the scratch folder has gone. GetParam is already usable in the fixture's
    // constructor.
    testsupport::InstalledTestCatalogue catalogue_{Language()};
    ScratchFolder work_;
};

// Hash style expects each reason behind "# ", whatever the catalogue language.
TEST_P(ExclusionReaderTest, FillsTheMapWithHashReasons) {
    RecordingReporter reporter;
    int result = 0;
    const ExclusionMap map = Load(ExclusionReasonStyle::Hash, reporter, result);
    EXPECT_EQ(result, Case().result);
    EXPECT_EQ(Printable(map), Printable(ExpectedMap(Case().reasons, u"# ")));
    EXPECT_EQ(reporter.Ids(), Case().messages);
    // Loading must leave no file behind in the work folder.
    EXPECT_TRUE(work_.Entries().empty());
}

TEST_P(ExclusionReaderTest, FillsTheMapWithLabelledReasons) {
    RecordingReporter reporter;
    int result = 0;
    const ExclusionMap map = Load(ExclusionReasonStyle::ExcludedLabel, reporter, result);
    EXPECT_EQ(result, Case().result);
    EXPECT_EQ(Printable(map), Printable(ExpectedMap(Case().reasons, LabelPrefix(Language()))));
    EXPECT_EQ(reporter.Ids(), Case().messages);
    EXPECT_TRUE(work_.Entries().empty());
}

// Joins the case name and the language, for example "JapaneseHeader_English". gtest needs names
// made only of letters, digits and underscores, so case names carry no blanks.
std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<ReaderCase, CatalogueLanguage>>& info) {
    return std::string(std::get<0>(info.param).name) + "_" +
           testsupport::LanguageName(std::get<1>(info.param));
}

// 10 cases times 2 languages gives 20 parameters, each run by both tests above.
INSTANTIATE_TEST_SUITE_P(Files, ExclusionReaderTest,
                         ::testing::Combine(::testing::ValuesIn(ReaderCases()),
                                            ::testing::Values(CatalogueLanguage::English,
                                                              CatalogueLanguage::Japanese)),
                         CaseName);

// Programs whose catalogue lacks the header texts still read both header forms.
TEST(ExclusionReaderWithoutCatalogue, AcceptsBothHeadersAndLabelsInEnglish) {
    // No catalogue is installed here, so both fixtures still load. The label comes out in English,
    // and nothing is reported.
    ScratchFolder work;
    for (const char* fixture : {"header_lower_case.end", "header_japanese.end"}) {
        RecordingReporter reporter;
        ExclusionMap map;
        EXPECT_EQ(
            LoadExceptionMap(Utf8ToUtf16(FixturePath(fixture)), TextEncoding::Utf8, work.Path16(),
                             map, ExclusionReasonStyle::ExcludedLabel, reporter),
            0)
            << fixture;
        EXPECT_EQ(Printable(map), Printable(ExpectedMap(kProgaReasonA, u"Excluded:"))) << fixture;
        EXPECT_TRUE(reporter.messages.empty()) << fixture;
    }
}

// A file that does not exist returns -1 and reports only kInternalError. The map, which held an
// entry, is expected empty afterwards.
TEST(ExclusionReaderFailures, MissingFileFailsThroughTheConverterAndEmptiesTheMap) {
    testsupport::InstalledTestCatalogue catalogue(CatalogueLanguage::English);
    ScratchFolder work;
    RecordingReporter reporter;
    ExclusionMap map{{u"000100X", u"# old"}};
    EXPECT_EQ(LoadExceptionMap(work.At16("missing.end"), TextEncoding::Utf8, work.Path16(), map,
                               ExclusionReasonStyle::Hash, reporter),
              -1);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(reporter.Ids(), std::vector<int>{msg::kInternalError});
    EXPECT_TRUE(work.Entries().empty());
}

// A work folder that does not exist fails with -1 and reports only kWorkFolderError, even though
// the fixture itself is readable.
TEST(ExclusionReaderFailures, UnusableWorkFolderReportsTheWorkFolderError) {
    testsupport::InstalledTestCatalogue catalogue(CatalogueLanguage::English);
    ScratchFolder work;
    RecordingReporter reporter;
    ExclusionMap map;
    EXPECT_EQ(
        LoadExceptionMap(Utf8ToUtf16(FixturePath("header_only.end")), TextEncoding::Utf8,
                         work.At16("no-such-folder"), map, ExclusionReasonStyle::Hash, reporter),
        -1);
    EXPECT_EQ(reporter.Ids(), std::vector<int>{msg::kWorkFolderError});
}

}  // namespace
}  // namespace qvrnx
