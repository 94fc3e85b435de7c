// MessageLibraryTest.cpp - the built message libraries QVK7TRC1/2/3 and their catalogues.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/Unicode.h"
#include "core/messages/CatalogueParser.h"
#include "core/messages/MessageCatalogue.h"
#include "core/platform/ResourceLibrary.h"

namespace qvrnx {
namespace {

// User-interface language ids passed to MessageCatalogue::Load; 1041 picks the Japanese half and
// other values English, as the parser tests show.
constexpr int kEnglish = 1033;
constexpr int kJapanese = 1041;
// Root of the source tree, from QVRNX_SOURCE_DIR; the catalogue sources and the id headers are
// read from under it.
const std::string kSourceDir = QVRNX_SOURCE_DIR;
const std::string kSharedSource = kSourceDir + "/core/messages/catalogue/shared_messages.txt";

std::string ReadWholeFile(const std::string& path) {
    // Binary mode keeps carriage returns and every other byte, so the text can be compared exactly
    // with what the library holds. A failed open records a non-fatal failure and returns an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::unique_ptr<MessageCatalogue> LoadBuilt(const char* name, int language) {
    // Loads from QVRNX_BIN_DIR, converted to UTF-16 because Load takes the directory that way; the
    // result is null when the library cannot be loaded.
    return MessageCatalogue::Load(name, language, Utf8ToUtf16(QVRNX_BIN_DIR));
}

// ---- The libraries as built -------------------------------------------------------------

TEST(MessageLibraryBuildTest, LibraryHoldsSharedSourceFollowedByItsOwn) {
    // QVK7TRC2 holds the shared source followed by the accumulate source, byte for byte and in
    // that order, with nothing added between them.
    const auto library = platform::ResourceLibrary::Load("QVK7TRC2", Utf8ToUtf16(QVRNX_BIN_DIR));
    ASSERT_NE(library, nullptr);
    const std::string expected =
        ReadWholeFile(kSharedSource) +
        ReadWholeFile(kSourceDir + "/accumulate/resources/accumulate_messages.txt");
    EXPECT_EQ(std::string(library->CatalogueText()), expected);
}

TEST(MessageLibraryBuildTest, UnknownLibraryDoesNotLoad) {
    // A name with no built library gives nullptr, not an empty catalogue.
    EXPECT_EQ(LoadBuilt("QVK7TRC9", kEnglish), nullptr);
}

struct LibraryCase {
    const char* name;
    int language;
    std::u16string text10012;
};

class BuiltLibraryTest : public ::testing::TestWithParam<LibraryCase> {};

// Shared id 10012 exists in every library and in both languages; language 0 falls back to the
// English text.
TEST_P(BuiltLibraryTest, LoadsTheHalfOfTheLanguage) {
    const LibraryCase& c = GetParam();
    const auto catalogue = LoadBuilt(c.name, c.language);
    ASSERT_NE(catalogue, nullptr) << c.name;
    EXPECT_EQ(catalogue->Text(10012), c.text10012);
}

// Shared by the per-library cases and the exact-text table, so both check the same wording.
const std::u16string kEnglish10012 =
    u"10012:An error occurred while reading the COUNTLOG file.\nCOUNTLOG file "
    u"name:(%1)\nDetails:(%2)";
const std::u16string kJapanese10012 =
    u"10012:COUNTLOGファイルの読み込み中にエラーが発生しました。\nCOUNTLOGファイル名:(%1)\n詳細:(%"
    u"2)";

INSTANTIATE_TEST_SUITE_P(Libraries, BuiltLibraryTest,
                         ::testing::Values(LibraryCase{"QVK7TRC1", kEnglish, kEnglish10012},
                                           LibraryCase{"QVK7TRC1", kJapanese, kJapanese10012},
                                           LibraryCase{"QVK7TRC2", kEnglish, kEnglish10012},
                                           LibraryCase{"QVK7TRC2", kJapanese, kJapanese10012},
                                           LibraryCase{"QVK7TRC3", kEnglish, kEnglish10012},
                                           LibraryCase{"QVK7TRC3", kJapanese, kJapanese10012},
                                           LibraryCase{"QVK7TRC2", 0, kEnglish10012}));

TEST(AccumulationLibraryTest, CountLogNamePartsInBothLanguages) {
    // The file-name parts 20258, 20259 and 20262 have the same text in both languages.
    for (int language : {kEnglish, kJapanese}) {
        const auto catalogue = LoadBuilt("QVK7TRC2", language);
        ASSERT_NE(catalogue, nullptr);
        EXPECT_EQ(catalogue->Text(20258), u".clg") << language;
        EXPECT_EQ(catalogue->Text(20259), u"/") << language;
        EXPECT_EQ(catalogue->Text(20262), u"___COPY.clg") << language;
    }
}

// ---- Exact English texts -------------------------------------------------------------------

struct ExactCase {
    int id;
    std::u16string text;
};

class ExactEnglishTextTest : public ::testing::TestWithParam<ExactCase> {};

TEST_P(ExactEnglishTextTest, MatchesTheCatalogueTable) {
    // The library is loaded afresh for each case; texts are compared verbatim, spacing and line
    // breaks included, so a change to catalogue wording must be repeated here.
    const auto catalogue = LoadBuilt("QVK7TRC2", kEnglish);
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->Text(GetParam().id), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Representative, ExactEnglishTextTest,
    ::testing::Values(
        ExactCase{10006,
                  u"10006:Unable to find the PROCEDURE DIVISION in the COBOL source file.\n COBOL "
                  u"source file:(%1)"},
        ExactCase{10012, kEnglish10012},
        ExactCase{10022,
                  u"10022:An memory shortage occurred while creating the exclusion statement "
                  u"number direction file."},
        ExactCase{10036,
                  u"10036:There is a difference between the line number of the COUNTLOG file's "
                  u"PROCEDURE DIVISION and the line number of COBOL's PROCEDURE "
                  u"DIVISION.\nCOUNTLOG file:(%1) \nCOBOL:(%2)"},
        ExactCase{10041, u"10041:Failed to start %s."},
        ExactCase{10053,
                  u"10053:An error occurred while reading the exclusion statement number direction "
                  u"file.\nExclusion statement number direction file:(%1)\n Details:(%2)\n"},
        ExactCase{10105, u"10105:The length of the CSV file name(%1) exceeds 255 bytes."},
        ExactCase{10303,
                  u"10303:Unable to find  the program (%1) for editing exclusion statement number "
                  u"direction files."},
        ExactCase{10500, u"10500:The format of the COUNTLOG file is not supported."},
        ExactCase{11014, u"11014:The end of the file has been reached"},
        ExactCase{12007, u"12007:File format error"},
        ExactCase{13000, u"13000:An internal error occurred.\nDetails:%1"},
        ExactCase{13001, u"13001:An error occurred in the work folder (%1).\nDetails:%2"}));

// ---- Every entry of the shared source ------------------------------------------------------

struct IdRange {
    // Both ends are inclusive: {10112, 10112} is the single id 10112.
    int first;
    int last;
};

// The numbered families that the shared source holds completely.
constexpr IdRange kSharedFamilies[] = {{10000, 10066}, {10100, 10108}, {10112, 10112},
                                       {10300, 10303}, {10400, 10406}, {10500, 10500},
                                       {11000, 11014}, {12000, 12012}, {13000, 13002}};

std::set<int> SharedSourceIds() {
    std::set<int> ids;
    // The shared source is parsed directly with both languages mixed, so an id present in either
    // language counts.
    for (const CatalogueEntry& entry : ParseCatalogueEntries(ReadWholeFile(kSharedSource))) {
        ids.insert(entry.id);
    }
    return ids;
}

std::set<int> FamilyIds() {
    std::set<int> ids;
    for (const IdRange& range : kSharedFamilies) {
        // Expands each inclusive range, e.g. {10000, 10066} gives 67 ids.
        for (int id = range.first; id <= range.last; ++id)
            ids.insert(id);
    }
    return ids;
}

std::size_t CountOf(const std::u16string& text, std::u16string_view part) {
    std::size_t count = 0;
    // The search resumes one past each match start, so overlapping matches count: "aaa" holds "aa"
    // twice.
    for (std::size_t at = text.find(part); at != std::u16string::npos;
         at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// E.g. 10012 gives u"10012:", the prefix every shared text starts with.
std::u16string IdPrefix(int id) {
    return Utf8ToUtf16(std::to_string(id) + ":");
}

TEST(SharedCatalogueTest, HoldsExactlyTheNumberedFamilies) {
    // Set equality checks both ways: no id of a family is missing, and the shared source holds no
    // id outside the families.
    EXPECT_EQ(SharedSourceIds(), FamilyIds());
}

class SharedEntriesTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SharedEntriesTest, EveryIdInBothLanguagesWithSamePrefixInsertsAndLineBreaks) {
    const auto english = LoadBuilt(GetParam(), kEnglish);
    const auto japanese = LoadBuilt(GetParam(), kJapanese);
    ASSERT_NE(english, nullptr);
    ASSERT_NE(japanese, nullptr);
    const std::set<int> ids = SharedSourceIds();
    ASSERT_FALSE(ids.empty());
    // For each shared id, both halves exist and start with "id:" and differ from each other. They
    // also hold equal counts of %1, %2, %s and line breaks, so formatting fills the same places in
    // either language.
    for (int id : ids) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(english->Contains(id));
        ASSERT_TRUE(japanese->Contains(id));
        const std::u16string& en = english->Text(id);
        const std::u16string& ja = japanese->Text(id);
        EXPECT_TRUE(en.starts_with(IdPrefix(id)));
        EXPECT_TRUE(ja.starts_with(IdPrefix(id)));
        EXPECT_NE(en, ja);
        for (std::u16string_view part : {u"%1", u"%2", u"%s", u"\n"}) {
            EXPECT_EQ(CountOf(en, part), CountOf(ja, part)) << Utf16ToUtf8(part);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, SharedEntriesTest,
                         ::testing::Values("QVK7TRC1", "QVK7TRC2", "QVK7TRC3"));

// ---- Every named id exists -----------------------------------------------------------------

std::set<int> IdsNamedInHeader(const std::string& header) {
    const std::string text = ReadWholeFile(kSourceDir + "/" + header);
    // Captures the decimal value of each "constexpr int NAME = N;" declaration; constants written
    // in any other form are not collected.
    const std::regex constant(R"(constexpr\s+int\s+\w+\s*=\s*(\d+)\s*;)");
    std::set<int> ids;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant);
         it != std::sregex_iterator(); ++it) {
        ids.insert(std::stoi((*it)[1].str()));
    }
    return ids;
}

// A message library and the headers that name the ids its program raises.
struct LibraryIds {
    // A library name and the headers, relative to the source root, whose ids that library has to
    // hold.
    const char* library;
    std::vector<std::string> headers;
};

class NamedIdsTest : public ::testing::TestWithParam<LibraryIds> {};

TEST_P(NamedIdsTest, EveryNamedIdExistsInBothLanguagesOfItsLibrary) {
    const LibraryIds& param = GetParam();
    const auto english = LoadBuilt(param.library, kEnglish);
    const auto japanese = LoadBuilt(param.library, kJapanese);
    ASSERT_NE(english, nullptr);
    ASSERT_NE(japanese, nullptr);
    for (const std::string& header : param.headers) {
        const std::set<int> ids = IdsNamedInHeader(header);
        // An empty set means the header was not read or held no matching constants, which would
        // otherwise let the loop pass with nothing checked.
        ASSERT_FALSE(ids.empty()) << header << " was not read";
        for (int id : ids) {
            // Non-empty text is required, so an id present with empty text fails here as well as a
            // missing one.
            EXPECT_FALSE(english->Text(id).empty()) << header << ": " << id;
            EXPECT_FALSE(japanese->Text(id).empty()) << header << ": " << id;
        }
    }
}

// Each library gets the common MessageIds and CountLogNameIds headers plus its own; the lambda
// names each instance after its library.
INSTANTIATE_TEST_SUITE_P(
    Libraries, NamedIdsTest,
    ::testing::Values(LibraryIds{"QVK7TRC1",
                                 {"core/messages/MessageIds.h", "core/messages/CountLogNameIds.h",
                                  "core/messages/ReportTextIds.h"}},
                      LibraryIds{"QVK7TRC2",
                                 {"core/messages/MessageIds.h", "core/messages/CountLogNameIds.h",
                                  "accumulate/AccumulateMessageIds.h"}},
                      LibraryIds{"QVK7TRC3",
                                 {"core/messages/MessageIds.h", "core/messages/CountLogNameIds.h",
                                  "core/messages/ReportTextIds.h", "table/TableMessageIds.h"}}),
    [](const auto& info) { return std::string(info.param.library); });

}  // namespace
}  // namespace qvrnx
