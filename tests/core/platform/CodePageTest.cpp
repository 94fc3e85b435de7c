// CodePageTest.cpp - tests of the code page 932 and UTF-8 converters with real bytes.
#include "core/platform/CodePage.h"

#include <gtest/gtest.h>

#include "tests/core/platform/PlatformTestSupport.h"

namespace qvrnx::platform {
namespace {

using testsupport::Hex;
using Kind = CodePageConverter::Kind;

// Uses EXPECT_NE rather than ASSERT_NE because gtest's ASSERT macros can only be used in functions
// returning void; a failed creation is still recorded against the calling test.
std::unique_ptr<CodePageConverter> Make(Kind kind) {
    std::unique_ptr<CodePageConverter> converter = CodePageConverter::Create(kind);
    EXPECT_NE(converter, nullptr);
    return converter;
}

// A fresh converter is made for every call and the output starts empty, so the result holds only
// this input's text and nothing left from an earlier case.
std::u16string Decode(Kind kind, const std::string& bytes) {
    std::u16string text;
    Make(kind)->ToUtf16(bytes, text);
    return text;
}

// The case label feeds SCOPED_TRACE, and the bytes are a std::string so embedded high bytes keep
// their exact values; the text view points at a string literal, which lives for the whole program.
struct DecodeCase {
    const char* what;
    std::string bytes;
    std::u16string_view text;
};

// The table checks how code page 932 decoding treats bytes. A two-byte sequence becomes one UTF-16
// unit, and 0x5C and 0x7E stay as backslash and tilde. A byte that cannot start a character, or a
// lead byte with no usable trail, becomes U+30FB. In the case with a following space only the lead
// byte is replaced and the space is kept, so decoding resumes at the byte after the lead.
TEST(CodePageTest, Cp932ToUtf16) {
    // Literals such as "A\x80" "B" are split because a hex escape takes every hex digit that
    // follows, so "\x80B" would be read as one escape rather than 0x80 then 'B'.
    const DecodeCase cases[] = {
        {"kanji", "\x93\xFA\x96\x7B\x8C\xEA", u"\u65E5\u672C\u8A9E"},
        {"half-width katakana", "\xB1", u"\uFF71"},
        {"NEC special character", "\x87\x40", u"\u2460"},
        {"full-width tilde", "\x81\x60", u"\uFF5E"},
        {"ASCII with yen sign byte", "A\x5C~", u"A\\~"},
        {"lone lead byte at the end", "A\x93", u"A\u30FB"},
        {"0x80", "\x80", u"\u30FB"},
        {"0x80 between letters",
         "A\x80"
         "B",
         u"A\u30FBB"},
        {"lead byte before a byte that cannot trail", "\x93 x", u"\u30FB x"},
        {"empty", "", u""},
    };
    // SCOPED_TRACE adds the case label to any failure reported in this iteration, so a failing row
    // can be told apart from the others.
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Decode(Kind::Cp932ToUtf16, c.bytes), c.text);
    }
}

// Each invalid byte becomes its own U+FFFD. The two bytes left of a cut three-byte sequence give
// two, the overlong pair gives two, and the three bytes of an encoded surrogate give three. A
// four-byte sequence becomes a surrogate pair of two units.
TEST(CodePageTest, Utf8ToUtf16) {
    const DecodeCase cases[] = {
        {"kanji", "\xE6\x97\xA5\xE6\x9C\xAC", u"\u65E5\u672C"},
        {"supplementary character", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"stray continuation byte",
         "A\x80"
         "B",
         u"A\uFFFDB"},
        {"invalid byte",
         "A\xFF"
         "B",
         u"A\uFFFDB"},
        {"truncated at the end", "A\xE6\x97", u"A\uFFFD\uFFFD"},
        {"overlong form", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"empty", "", u""},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Decode(Kind::Utf8ToUtf16, c.bytes), c.text);
    }
}

// A character with no code page 932 form becomes 0x3F. A valid surrogate pair gives one 0x3F, not
// two. An unpaired surrogate gives one 0x3F and the next unit is still converted, whether the
// surrogate is first, last or followed by 'A'.
TEST(CodePageTest, Utf16ToCp932) {
    struct Case {
        const char* what;
        std::u16string text;
        std::string bytes;
    };
    const Case cases[] = {
        {"kanji", u"\u65E5\u672C\u8A9E", "93 FA 96 7B 8C EA"},
        {"half-width katakana", u"\uFF71", "B1"},
        {"NEC special character", u"\u2460", "87 40"},
        {"full-width tilde", u"\uFF5E", "81 60"},
        {"ASCII", u"A1 ", "41 31 20"},
        {"no code page 932 form", u"A\u00E9B", "41 3F 42"},
        {"supplementary character is one character", u"\U0001F600", "3F"},
        {"lone high surrogate",
         u"\xD800"
         u"A",
         "3F 41"},
        {"lone low surrogate", u"A\xDC00", "41 3F"},
        {"high surrogate at the end", u"A\xD800", "41 3F"},
        {"empty", u"", ""},
    };
    // Bytes are compared as hex text through Hex, so a mismatch shows readable byte values rather
    // than raw control characters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes;
        Make(Kind::Utf16ToCp932)->FromUtf16(c.text, bytes);
        EXPECT_EQ(Hex(bytes), c.bytes);
    }
}

// 5000 two-byte characters make 10000 bytes, which checks that the whole input is converted. The
// outputs start as "start" and "X" to show that results are appended, not written over.
TEST(CodePageTest, OutputIsAppendedAndLongInputsConvertWhole) {
    std::string cp932;
    for (int i = 0; i < 5000; ++i)
        cp932 += "\x93\xFA";
    std::u16string text = u"start";
    Make(Kind::Cp932ToUtf16)->ToUtf16(cp932, text);
    EXPECT_EQ(text, u"start" + std::u16string(5000, u'\u65E5'));

    // Converting the 5000 characters back must give the same 10000 bytes after the "X", a round
    // trip of the first half.
    std::string back = "X";
    Make(Kind::Utf16ToCp932)->FromUtf16(std::u16string(5000, u'\u65E5'), back);
    EXPECT_EQ(back, "X" + cp932);
}

// The first pair of the kanji case, split across two calls, gives two U+30FB instead of one
// character. So a lead byte at the end of one call is not held over to join the trail byte of the
// next.
TEST(CodePageTest, ConverterCarriesNoStateBetweenCalls) {
    std::unique_ptr<CodePageConverter> converter = Make(Kind::Cp932ToUtf16);
    std::u16string text;
    converter->ToUtf16("\x93", text);
    converter->ToUtf16("\xFA", text);
    EXPECT_EQ(text, u"\u30FB\u30FB");
}

}  // namespace
}  // namespace qvrnx::platform
