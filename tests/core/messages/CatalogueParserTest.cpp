// CatalogueParserTest.cpp - lines and whole sources of the catalogue format.
#include "core/messages/CatalogueParser.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qvrnx {
namespace {

using Language = CatalogueLanguage;

struct LineCase {
    const char* line;
    std::optional<CatalogueEntry> expected;
};

CatalogueEntry Entry(int id, Language language, std::u16string text) {
    return CatalogueEntry{id, language, std::move(text)};
}

class CatalogueLineTest : public ::testing::TestWithParam<LineCase> {};

// Presence is compared first, and the ASSERT ends the case there, so the fields below are read
// only when both sides hold an entry; each failure message carries the raw line so the failing row
// can be found in the tables.
TEST_P(CatalogueLineTest, ParsesOrSkipsTheLine) {
    const LineCase& c = GetParam();
    const std::optional<CatalogueEntry> entry = ParseCatalogueLine(c.line);
    ASSERT_EQ(entry.has_value(), c.expected.has_value()) << c.line;
    if (!entry)
        return;
    EXPECT_EQ(entry->id, c.expected->id) << c.line;
    EXPECT_EQ(entry->language, c.expected->language) << c.line;
    EXPECT_EQ(entry->text, c.expected->text) << c.line;
}

// Well-formed lines put a decimal id (0 to 65535, leading blanks and zeros allowed) and a
// lowercase language code each before exactly one space, with the rest of the line as text. That
// text keeps its own spaces, loses a trailing carriage return and may be empty ("7 en"). Escapes:
// "\n" becomes a line break and "\\" one backslash, so the line a\\nb gives the four characters a,
// backslash, n, b. "\t" and a lone trailing backslash stay as written.
INSTANTIATE_TEST_SUITE_P(
    WellFormed, CatalogueLineTest,
    ::testing::Values(LineCase{"10000 en 10000:Please specify.",
                               Entry(10000, Language::English, u"10000:Please specify.")},
                      LineCase{"10000 ja 10000:指定してください。",
                               Entry(10000, Language::Japanese, u"10000:指定してください。")},
                      LineCase{"10053 en A:(%1)\\n Details:(%2)\\n",
                               Entry(10053, Language::English, u"A:(%1)\n Details:(%2)\n")},
                      LineCase{"1 en a\\\\nb", Entry(1, Language::English, u"a\\nb")},
                      LineCase{"2 en a\\tb\\", Entry(2, Language::English, u"a\\tb\\")},
                      LineCase{"20259 en /", Entry(20259, Language::English, u"/")},
                      LineCase{"5 en  two  spaces ", Entry(5, Language::English, u" two  spaces ")},
                      LineCase{"7 en", Entry(7, Language::English, u"")},
                      LineCase{"7 ja\r", Entry(7, Language::Japanese, u"")},
                      LineCase{"8 ja x\r", Entry(8, Language::Japanese, u"x")},
                      LineCase{"  9 en x", Entry(9, Language::English, u"x")},
                      LineCase{"0 en zero", Entry(0, Language::English, u"zero")},
                      LineCase{"65535 en top", Entry(65535, Language::English, u"top")},
                      LineCase{"00042 en padded", Entry(42, Language::English, u"padded")}));

// Every row here is skipped. That covers blank lines and lines of spaces and tabs, lines whose
// first non-blank is '#', and ids that are not plain digits or run past 65535. Six or twenty
// digits are included, the latter too big for an int. It also covers codes other than exactly "en"
// or "ja", and any separator other than one space: a tab, two spaces or none. A code cut short
// ("e") or missing is skipped too.
INSTANTIATE_TEST_SUITE_P(
    SkippedLines, CatalogueLineTest,
    ::testing::Values(
        LineCase{"", std::nullopt}, LineCase{"   \t", std::nullopt}, LineCase{"\r", std::nullopt},
        LineCase{"# 10000 en commented out", std::nullopt},
        LineCase{"  # indented comment", std::nullopt}, LineCase{"abc en text", std::nullopt},
        LineCase{"-1 en text", std::nullopt}, LineCase{"10000 fr text", std::nullopt},
        LineCase{"10000 EN text", std::nullopt}, LineCase{"10000en text", std::nullopt},
        LineCase{"10000 enx text", std::nullopt}, LineCase{"10000\ten text", std::nullopt},
        LineCase{"10000  en text", std::nullopt}, LineCase{"10000 e", std::nullopt},
        LineCase{"10000", std::nullopt}, LineCase{"65536 en too large", std::nullopt},
        LineCase{"123456 en too long", std::nullopt},
        LineCase{"99999999999999999999 en overflow", std::nullopt}));

// Only 1041 selects Japanese; 1033, 1036 and 0 all fall back to English.
TEST(CatalogueLanguageTest, JapaneseOnlyForJapaneseUserInterface) {
    EXPECT_EQ(CatalogueLanguageFor(1041), Language::Japanese);
    EXPECT_EQ(CatalogueLanguageFor(1033), Language::English);
    EXPECT_EQ(CatalogueLanguageFor(0), Language::English);
    EXPECT_EQ(CatalogueLanguageFor(1036), Language::English);
}

// One source exercises every line rule at once: a leading UTF-8 byte order mark, CRLF and LF
// endings, a comment, a blank line, an unparsable line, a second English entry for id 100, and a
// final line with no line ending.
constexpr const char* kSource =
    "\xEF\xBB\xBF# header\r\n"
    "100 en first\r\n"
    "100 ja 最初\r\n"
    "\r\n"
    "bad line\n"
    "200 en second\\nline\n"
    "200 ja 二行\\n目\n"
    "300 en only English\n"
    "100 en replaced\n"
    "400 ja 最後";

// Only "en" lines are taken. The later "100 en replaced" overwrites "first", so the last entry for
// an id wins. Id 400, which exists only in Japanese, is absent.
TEST(CatalogueSourceTest, EnglishHalfTakesEnglishEntriesWithLaterOnesWinning) {
    const CatalogueTexts texts = ParseCatalogue(kSource, Language::English);
    const CatalogueTexts expected{
        {100, u"replaced"}, {200, u"second\nline"}, {300, u"only English"}};
    EXPECT_EQ(texts, expected);
}

// The final "400 ja" line has no newline, yet it is still read, so the end of input also ends a
// line; 300, which is English only, is absent.
TEST(CatalogueSourceTest, JapaneseHalfTakesJapaneseEntriesUpToAnUnterminatedLastLine) {
    const CatalogueTexts texts = ParseCatalogue(kSource, Language::Japanese);
    const CatalogueTexts expected{{100, u"最初"}, {200, u"二行\n目"}, {400, u"最後"}};
    EXPECT_EQ(texts, expected);
}

TEST(CatalogueSourceTest, EntriesKeepSourceOrder) {
    // ParseCatalogueEntries drops no duplicates and mixes both languages. Seven entries come back
    // in source order, with id 100 three times.
    const std::vector<CatalogueEntry> entries = ParseCatalogueEntries(kSource);
    std::vector<int> ids;
    for (const CatalogueEntry& entry : entries)
        ids.push_back(entry.id);
    EXPECT_EQ(ids, (std::vector<int>{100, 100, 200, 200, 300, 100, 400}));
}

TEST(CatalogueSourceTest, EmptyAndCommentOnlySourcesGiveNoTexts) {
    EXPECT_TRUE(ParseCatalogue("", Language::English).empty());
    EXPECT_TRUE(ParseCatalogue("# only a comment\n\n", Language::English).empty());
    // A source made only of the byte order mark yields no texts, so the mark is not read as a line
    // of its own.
    EXPECT_TRUE(ParseCatalogue("\xEF\xBB\xBF", Language::Japanese).empty());
}

TEST(CatalogueSourceTest, MalformedUtf8BecomesReplacementCharacter) {
    // The 0xFF byte is invalid UTF-8: it turns into U+FFFD, and decoding resumes with the
    // following "b".
    const CatalogueTexts texts = ParseCatalogue(
        "5 en a\xFF"
        "b\n",
        Language::English);
    EXPECT_EQ(texts.at(5), u"a\uFFFDb");
}

}  // namespace
}  // namespace qvrnx
