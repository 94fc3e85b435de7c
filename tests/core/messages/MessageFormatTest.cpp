// MessageFormatTest.cpp - filling inserts, catalogue look-ups and the installed catalogue.
#include "core/messages/MessageFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageCatalogue.h"

namespace qvrnx {
namespace {

// Template text, the strings for %1 and %2, and the result expected from FormatInserts.
struct InsertCase {
    std::u16string text;
    std::u16string insert1;
    std::u16string insert2;
    std::u16string expected;
};

class FormatInsertsTest : public ::testing::TestWithParam<InsertCase> {};

TEST_P(FormatInsertsTest, ReplacesEveryInsertWhereverItStands) {
    const InsertCase& c = GetParam();
    EXPECT_EQ(FormatInserts(c.text, c.insert1, c.insert2), c.expected);
}

// Every %1 and %2 is replaced wherever it stands and however often ("%1%1-%2%2" gives "aa-bb"),
// and an unused insert is ignored. Replaced text is not scanned again: with insert1 "%2", "%1|%2"
// gives "%2|B". Only the two-character %1 is matched, so "%%1" gives "%x" and "%10" gives "x0".
// Any other percent sequence stays untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatInsertsTest,
    ::testing::Values(InsertCase{u"file:(%1)\nDetails:(%2)", u"/a.clg", u"11014:End",
                                 u"file:(/a.clg)\nDetails:(11014:End)"},
                      InsertCase{u"%2 comes before %1", u"one", u"two", u"two comes before one"},
                      InsertCase{u"%1%1-%2%2", u"a", u"b", u"aa-bb"},
                      InsertCase{u"%1", u"whole", u"", u"whole"},
                      InsertCase{u"(%1)(%2)", u"", u"", u"()()"},
                      InsertCase{u"only %1 here", u"x", u"unused", u"only x here"},
                      InsertCase{u"no inserts", u"x", u"y", u"no inserts"},
                      InsertCase{u"", u"x", u"y", u""},
                      InsertCase{u"100% %3 %x %", u"x", u"y", u"100% %3 %x %"},
                      InsertCase{u"%%1", u"x", u"y", u"%x"}, InsertCase{u"%10", u"x", u"y", u"x0"},
                      InsertCase{u"%1|%2", u"%2", u"B", u"%2|B"},
                      InsertCase{u"名前(%1)", u"日本", u"", u"名前(日本)"}));

// Template, the value for %s, and the result expected from FormatStringArgument.
struct StringArgumentCase {
    std::u16string text;
    std::u16string value;
    std::u16string expected;
};

class FormatStringArgumentTest : public ::testing::TestWithParam<StringArgumentCase> {};

TEST_P(FormatStringArgumentTest, FillsPrintfStyleString) {
    const StringArgumentCase& c = GetParam();
    EXPECT_EQ(FormatStringArgument(c.text, c.value), c.expected);
}

// Printf-style filling of one string: "%s" takes the value and "%%" collapses to one "%". "%1",
// "%d" and a lone trailing "%" stay as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatStringArgumentTest,
    ::testing::Values(StringArgumentCase{u"10041:Failed to start %s.", u"xdg-open",
                                         u"10041:Failed to start xdg-open."},
                      StringArgumentCase{u"%s", u"", u""}, StringArgumentCase{u"", u"name", u""},
                      StringArgumentCase{u"100%% %s", u"n", u"100% n"},
                      StringArgumentCase{u"%1 %s %d", u"n", u"%1 n %d"},
                      StringArgumentCase{u"ends with %", u"n", u"ends with %"}));

// Template, the values for the %d directives in order, and the expected result.
struct IntegersCase {
    std::u16string text;
    std::vector<int32_t> values;
    std::u16string expected;
};

class FormatIntegersTest : public ::testing::TestWithParam<IntegersCase> {};

// The counts of the two commands' result lines: each "%d" takes the next value.
TEST_P(FormatIntegersTest, FillsTheDirectivesInOrder) {
    const IntegersCase& c = GetParam();
    std::u16string formatted;
    // The switch turns the vector into the braced list that FormatIntegers takes; the tables use
    // only one or two values, and any other count fails the case.
    switch (c.values.size()) {
        case 1:
            formatted = FormatIntegers(c.text, {c.values[0]});
            break;
        case 2:
            formatted = FormatIntegers(c.text, {c.values[0], c.values[1]});
            break;
        default:
            FAIL() << "cases give one or two values";
    }
    EXPECT_EQ(formatted, c.expected);
}

// Each "%d" takes the next value with nothing added around it ("%d%d" with 10 and 0 gives "100"),
// and negative values keep their minus sign. A "%d" past the last value stays as written. "%%"
// collapses to "%", while "%s", "%1" and a trailing "%" are left alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatIntegersTest,
    ::testing::Values(IntegersCase{u"written: %d, failed: %d", {3, 2}, u"written: 3, failed: 2"},
                      IntegersCase{u"%d%d", {10, 0}, u"100"},
                      IntegersCase{
                          u"出力: %d 件、失敗: %d 件", {12, 1}, u"出力: 12 件、失敗: 1 件"},
                      IntegersCase{u"%d %d %d", {1, 2}, u"1 2 %d"},
                      IntegersCase{u"100%% of %d, %s %d", {7, -1}, u"100% of 7, %s -1"},
                      IntegersCase{u"no directive %", {1, 2}, u"no directive %"},
                      IntegersCase{u"files: %d, written: %d", {3, 12}, u"files: 3, written: 12"},
                      IntegersCase{u"%d%% of %d", {50, -1}, u"50% of -1"},
                      // A "%d" beyond the values stays as it is written.
                      IntegersCase{u"%d and %d", {7}, u"7 and %d"},
                      IntegersCase{u"%s %1 100%", {1}, u"%s %1 100%"}));

// Four texts: 10003 with two inserts, 10041 with a printf-style %s, 10107 with %1 only, and 500
// present but empty.
MessageCatalogue SmallCatalogue() {
    return MessageCatalogue(
        CatalogueTexts{{10003, u"10003:read.\nname:(%1)\nDetails:(%2)"},
                       {10041, u"10041:Failed to start %s."},
                       {10107, u"10107:The length of the file name (%1) exceeds 255 bytes."},
                       {500, u""}});
}

// A missing id and a present but empty id (500) both format to "". Contains and Size still count
// 500, so an empty text does not mean absent.
TEST(MessageCatalogueTest, TextOfMissingIdIsEmpty) {
    const MessageCatalogue catalogue = SmallCatalogue();
    EXPECT_TRUE(catalogue.Contains(10003));
    EXPECT_FALSE(catalogue.Contains(10004));
    EXPECT_EQ(catalogue.Text(10004), u"");
    EXPECT_EQ(catalogue.Format(10004, u"a", u"b"), u"");
    EXPECT_EQ(catalogue.Format(500, u"a", u"b"), u"");
    EXPECT_EQ(catalogue.Size(), 4u);
}

TEST(MessageCatalogueTest, FormatsInsertsOfAnEntry) {
    const MessageCatalogue catalogue = SmallCatalogue();
    EXPECT_EQ(catalogue.Format(10003, u"/src/a.cob", u"11002:Undefined file"),
              u"10003:read.\nname:(/src/a.cob)\nDetails:(11002:Undefined file)");
    // Format with no inserts fills both %1 and %2 with empty text, leaving the brackets empty.
    EXPECT_EQ(catalogue.Format(10003), u"10003:read.\nname:()\nDetails:()");
}

TEST(MessageCatalogueTest, StartFailureTakesFirstInsertAsPrintfName) {
    const MessageCatalogue catalogue = SmallCatalogue();
    // The %s form fills 10041 from the first insert of a Message and drops the second insert,
    // while 10107 gets its %1 filled through the same Format(Message) call.
    EXPECT_EQ(catalogue.FormatWithName(10041, u"viewer"), u"10041:Failed to start viewer.");
    EXPECT_EQ(catalogue.Format(Message{10041, u"viewer", u"ignored"}),
              u"10041:Failed to start viewer.");
    EXPECT_EQ(catalogue.Format(Message{10107, u"/very/long", u""}),
              u"10107:The length of the file name (/very/long) exceeds 255 bytes.");
}

TEST(MessageCatalogueTest, MessageAboutOneProgramLeadsWithItsNameAndFullWidthColon) {
    const MessageCatalogue catalogue = SmallCatalogue();
    // The fourth Message field names one program. The result then starts with that name and U+FF1A
    // (a full-width colon) before the catalogue text.
    Message message{10107, u"/x", u"", u"PAYROLL"};
    EXPECT_EQ(catalogue.Format(message),
              u"PAYROLL\uFF1A10107:The length of the file name (/x) exceeds 255 bytes.");
}

class InstalledCatalogueTest : public ::testing::Test {
  protected:
    // Uninstalling after each test keeps the process-wide catalogue from leaking into other tests.
    void TearDown() override { InstallCatalogue(nullptr); }
};

TEST_F(InstalledCatalogueTest, EmptyWhileNoneIsInstalled) {
    InstallCatalogue(nullptr);
    // Catalogue() still returns an object while none is installed, an empty one, and
    // FormatMessageText gives "".
    EXPECT_EQ(Catalogue().Size(), 0u);
    EXPECT_EQ(FormatMessageText(Message{10003, u"a", u"b"}), u"");
}

TEST_F(InstalledCatalogueTest, InstalledCatalogueAnswersEverywhere) {
    InstallCatalogue(std::make_unique<MessageCatalogue>(SmallCatalogue()));
    EXPECT_EQ(Catalogue().Text(10041), u"10041:Failed to start %s.");
    EXPECT_EQ(FormatMessageText(Message{10003, u"x", u"y"}), u"10003:read.\nname:(x)\nDetails:(y)");
    // A second install replaces the first: the same message now formats through the new text
    // "other %2".
    InstallCatalogue(std::make_unique<MessageCatalogue>(CatalogueTexts{{10003, u"other %2"}}));
    EXPECT_EQ(FormatMessageText(Message{10003, u"x", u"y"}), u"other y");
}

}  // namespace
}  // namespace qvrnx
