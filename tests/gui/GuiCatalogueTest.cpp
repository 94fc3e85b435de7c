// GuiCatalogueTest.cpp - the texts of QVK7TRC1 that the GUI and the viewer show: every id they
// name exists in both languages with the same inserts, and the Japanese halves of all three
// libraries use one word for one thing.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "core/base/Unicode.h"
#include "core/messages/CatalogueParser.h"
#include "core/messages/MessageCatalogue.h"

namespace qvrnx {
namespace {

constexpr int kEnglish = 1033;
constexpr int kJapanese = 1041;

std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(QVRNX_SOURCE_DIR) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in) << relative;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The ids of the text constants of a header (the picture constants that follow them are not
// catalogue ids).
std::set<int> IdsNamedIn(const std::string& header) {
    std::string text = ReadSource(header);
    text = text.substr(0, text.find("_picture {"));
    const std::regex constant(R"(constexpr\s+int\s+\w+\s*=\s*(\d+)\s*;)");
    std::set<int> ids;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), constant);
         it != std::sregex_iterator(); ++it) {
        ids.insert(std::stoi((*it)[1].str()));
    }
    return ids;
}

std::unique_ptr<MessageCatalogue> Load(const char* library, int language) {
    return MessageCatalogue::Load(library, language, Utf8ToUtf16(QVRNX_BIN_DIR));
}

size_t CountOf(const std::u16string& text, std::u16string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::u16string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(GuiCatalogueTest, EveryIdTheGuiAndTheViewerNameExistsInBothLanguages) {
    const auto english = Load("QVK7TRC1", kEnglish);
    const auto japanese = Load("QVK7TRC1", kJapanese);
    ASSERT_NE(english, nullptr);
    ASSERT_NE(japanese, nullptr);
    // The standard commands of the accelerator table have no prompt of their own, and the
    // count of recent files is no id.
    const std::set<int> withoutPrompt = {57634, 57680, 57681, 5};
    for (const char* header : {"gui/GuiTextIds.h", "gui/CommandIds.h", "viewer/ViewerTextIds.h"}) {
        const std::set<int> ids = IdsNamedIn(header);
        ASSERT_FALSE(ids.empty()) << header;
        for (int id : ids) {
            if (withoutPrompt.contains(id))
                continue;
            EXPECT_FALSE(english->Text(id).empty()) << header << ": " << id;
            EXPECT_FALSE(japanese->Text(id).empty()) << header << ": " << id;
        }
    }
}

TEST(GuiCatalogueTest, OwnEntriesHaveBothLanguagesWithTheSameInsertsAndLineBreaks) {
    for (const char* source :
         {"gui/resources/gui_messages.txt", "viewer/resources/viewer_texts.txt"}) {
        const std::string text = ReadSource(source);
        const CatalogueTexts english = ParseCatalogue(text, CatalogueLanguage::English);
        const CatalogueTexts japanese = ParseCatalogue(text, CatalogueLanguage::Japanese);
        ASSERT_FALSE(english.empty()) << source;
        EXPECT_EQ(english.size(), japanese.size()) << source;
        for (const auto& [id, en] : english) {
            SCOPED_TRACE(id);
            ASSERT_TRUE(japanese.contains(id));
            const std::u16string& ja = japanese.at(id);
            for (std::u16string_view part : {u"%1", u"%2", u"%s", u"\n", u"&", u"|"})
                EXPECT_EQ(CountOf(en, part), CountOf(ja, part)) << Utf16ToUtf8(part);
        }
    }
}

// Words that the Japanese texts do not use, with the one they use instead.
struct Avoided {
    std::u16string word;
    std::u16string instead;
};

const Avoided kAvoided[] = {
    {u"集積", u"累積"},
    {u"蓄積", u"累積"},
    {u"網羅率", u"命令実行率"},
    {u"開始", u"起動"},
    {u"開けません", u"オープンできませんでした"},
    {u"開けませんでした", u"オープンできませんでした"},
    {u"分かりません", u"特定できません"},
    {u"分けられません", u"分割できません"},
    {u"現在の作業ディレクトリ", u"カレントディレクトリ"},
    {u"既定は", u"(既定: …)"},
};

class JapaneseTermsTest : public ::testing::TestWithParam<const char*> {};

TEST_P(JapaneseTermsTest, OneTermForOneThing) {
    const auto japanese = Load(GetParam(), kJapanese);
    ASSERT_NE(japanese, nullptr);
    std::set<int> ids;
    for (const CatalogueEntry& entry :
         ParseCatalogueEntries(ReadSource("core/messages/catalogue/shared_messages.txt")))
        ids.insert(entry.id);
    for (const char* own :
         {"gui/resources/gui_messages.txt", "viewer/resources/viewer_texts.txt",
          "accumulate/resources/accumulate_messages.txt", "table/resources/table_messages.txt",
          "core/messages/catalogue/form_texts.txt",
          "core/messages/catalogue/exclusion_texts.txt"}) {
        for (const CatalogueEntry& entry : ParseCatalogueEntries(ReadSource(own)))
            ids.insert(entry.id);
    }
    for (int id : ids) {
        const std::u16string& text = japanese->Text(id);
        for (const Avoided& avoided : kAvoided) {
            EXPECT_EQ(text.find(avoided.word), std::u16string::npos)
                << GetParam() << " " << id << ": " << Utf16ToUtf8(text) << " (say "
                << Utf16ToUtf8(avoided.instead) << ")";
        }
        // A default is written "(既定: …)" and nothing else.
        for (size_t at = text.find(u"既定"); at != std::u16string::npos;
             at = text.find(u"既定", at + 1)) {
            EXPECT_TRUE(at > 0 && text.substr(at - 1, 5) == u"(既定: ")
                << GetParam() << " " << id << ": " << Utf16ToUtf8(text);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Libraries, JapaneseTermsTest,
                         ::testing::Values("QVK7TRC1", "QVK7TRC2", "QVK7TRC3"));

}  // namespace
}  // namespace qvrnx
