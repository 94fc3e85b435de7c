// ArchiveTest.cpp - tests of the archive primitives: text length forms, the narrow code page
// 932 form, and class markers with their index rules.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HexBytes.h"
#include "core/base/CoreErrors.h"
#include "core/countlog/ArchiveClass.h"
#include "core/countlog/ArchiveReader.h"
#include "core/countlog/ArchiveWriter.h"
#include "core/countlog/ByteSink.h"
#include "core/countlog/ByteSource.h"

namespace qvrnx {
namespace {

using testsupport::HexBytes;
using testsupport::Repeat;
using testsupport::ToHex;

// Writes text through a fresh ArchiveWriter into a string-backed sink and returns the collected
// bytes, so every call starts from an empty buffer and an unused writer.
std::string WrittenText(std::u16string_view text) {
    std::string bytes;
    StringByteSink sink(bytes);
    ArchiveWriter(sink).WriteText(text);
    return bytes;
}

// Reads one text with a reader given an empty class table ({}); text reading needs no class
// markers, so no known classes are required.
std::u16string ReadTextFrom(std::string_view bytes) {
    MemoryByteSource source(bytes);
    ArchiveReader reader(source, {});
    return reader.ReadText();
}

// One write case: the name used as the gtest suffix, the UTF-16 input, and the exact bytes
// WriteText must produce for it.
struct TextWriteCase {
    const char* name;
    std::u16string text;
    std::string expected;
};

// Lets gtest print only the case name for a failing parameter, instead of dumping strings that
// reach more than 128 KB in the longest cases.
void PrintTo(const TextWriteCase& param, std::ostream* out) {
    *out << param.name;
}

class TextWriteTest : public ::testing::TestWithParam<TextWriteCase> {};

TEST_P(TextWriteTest, WritesTheUnicodeFormWithTheShortestLength) {
    const auto& param = GetParam();
    const std::string written = WrittenText(param.text);
    // Sizes are compared first so a wrong length form shows up as a plain count; the full
    // comparison follows and prints only the first 16 bytes of each side in hex.
    EXPECT_EQ(written.size(), param.expected.size());
    EXPECT_TRUE(written == param.expected) << "first bytes: " << ToHex(written.substr(0, 16))
                                           << " expected " << ToHex(param.expected.substr(0, 16));
    // Round trip: the bytes just written must read back to the original text.
    EXPECT_EQ(ReadTextFrom(written), param.text);
}

// Every expected form starts with the FF FE FF mark and then the unit count. Up to 254 it is one
// byte (FE). A byte FF escapes to a little-endian word, used from 255 (FF FF 00) to 0xFFFD (FF FD
// FF). A word FFFF escapes again to a dword, so 0xFFFE is written FF, FF FF, FE FF 00 00. The
// units follow as little-endian UTF-16, two bytes each.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TextWriteTest,
    ::testing::Values(TextWriteCase{"Empty", u"", HexBytes("FF FE FF 00")},
                      TextWriteCase{"OneUnit", u"A", HexBytes("FF FE FF 01 41 00")},
                      TextWriteCase{"Japanese", u"日本", HexBytes("FF FE FF 02 E5 65 2C 67")},
                      TextWriteCase{"Length254OneByte", std::u16string(254, u'A'),
                                    HexBytes("FF FE FF FE") + Repeat(HexBytes("41 00"), 254)},
                      TextWriteCase{"Length255Word", std::u16string(255, u'A'),
                                    HexBytes("FF FE FF FF FF 00") + Repeat(HexBytes("41 00"), 255)},
                      TextWriteCase{
                          "LengthFFFDWord", std::u16string(0xFFFD, u'A'),
                          HexBytes("FF FE FF FF FD FF") + Repeat(HexBytes("41 00"), 0xFFFD)},
                      TextWriteCase{"LengthFFFEDword", std::u16string(0xFFFE, u'A'),
                                    HexBytes("FF FE FF FF FF FF FE FF 00 00") +
                                        Repeat(HexBytes("41 00"), 0xFFFE)}),
    [](const auto& info) { return std::string(info.param.name); });

// One read case: the raw bytes and the text the reader must return for them.
struct TextReadCase {
    const char* name;
    std::string bytes;
    std::u16string expected;
};

void PrintTo(const TextReadCase& param, std::ostream* out) {
    *out << param.name;
}

class TextReadTest : public ::testing::TestWithParam<TextReadCase> {};

// The narrow form has no FF FE FF mark, and its length counts code page 932 bytes, not characters.
TEST_P(TextReadTest, AcceptsEveryLengthFormAndTheNarrowForm) {
    EXPECT_EQ(ReadTextFrom(GetParam().bytes), GetParam().expected);
}

// In "04 93 FA 96 7B" the length 4 covers four bytes that read as two characters, and "01 B1" is
// one byte giving one half-width character. Narrow lengths use the same escapes as Unicode ones:
// FF then a word, or FF FF FF then a dword.
INSTANTIATE_TEST_SUITE_P(
    Forms, TextReadTest,
    ::testing::Values(
        TextReadCase{"UnicodeByteLength", HexBytes("FF FE FF 02 41 00 42 00"), u"AB"},
        TextReadCase{"UnicodeWordLength", HexBytes("FF FE FF FF 02 00 41 00 42 00"), u"AB"},
        TextReadCase{"UnicodeDwordLength", HexBytes("FF FE FF FF FF FF 02 00 00 00 41 00 42 00"),
                     u"AB"},
        TextReadCase{"NarrowEmpty", HexBytes("00"), u""},
        TextReadCase{"NarrowAscii", HexBytes("02 41 42"), u"AB"},
        TextReadCase{"NarrowCp932Kanji", HexBytes("04 93 FA 96 7B"), u"日本"},
        TextReadCase{"NarrowCp932HalfWidthKana", HexBytes("01 B1"), u"\uFF71"},
        TextReadCase{"NarrowWordLength", HexBytes("FF 02 00 41 42"), u"AB"},
        TextReadCase{"NarrowDwordLength", HexBytes("FF FF FF 02 00 00 00 41 42"), u"AB"}),
    [](const auto& info) { return std::string(info.param.name); });

// One refusal case: bytes whose declared length or mark runs past the end of the input.
struct TextRefusalCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const TextRefusalCase& param, std::ostream* out) {
    *out << param.name;
}

class TextRefusalTest : public ::testing::TestWithParam<TextRefusalCase> {};

// A refusal must arrive as an ArchiveError with cause EndOfFile. A normal return fails through
// FAIL(), and any other exception type escapes the catch and fails the test.
TEST_P(TextRefusalTest, LengthBeyondTheInputIsAPrematureEnd) {
    try {
        ReadTextFrom(GetParam().bytes);
        FAIL() << "text was accepted";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.Cause(), ArchiveCause::EndOfFile);
    }
}

// The cases are empty input, a cut mark, and a length one unit longer than the data. Then come an
// odd byte that leaves half a unit, a word length of 0xFFFD with one unit present, and a dword
// length of 0x7FFFFFFF (FF FF FF 7F) with one unit. The last two are a long run of FF bytes and a
// narrow dword length near 0x7FFFFFFF with one byte.
INSTANTIATE_TEST_SUITE_P(
    Lengths, TextRefusalTest,
    ::testing::Values(
        TextRefusalCase{"NoInput", ""}, TextRefusalCase{"MarkCut", HexBytes("FF FE")},
        TextRefusalCase{"UnicodeOneUnitShort", HexBytes("FF FE FF 03 41 00 42 00")},
        TextRefusalCase{"UnicodeOddByteLeft", HexBytes("FF FE FF 01 41")},
        TextRefusalCase{"UnicodeWordLength", HexBytes("FF FE FF FF FD FF 41 00")},
        TextRefusalCase{"UnicodeDwordHuge", HexBytes("FF FE FF FF FF FF FF FF FF 7F 41 00")},
        TextRefusalCase{"UnicodeQwordHuge",
                        HexBytes("FF FE FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF")},
        TextRefusalCase{"NarrowShort", HexBytes("05 41 42")},
        TextRefusalCase{"NarrowDwordHuge", HexBytes("FF FF FF FF FF FF 7F 41")}),
    [](const auto& info) { return std::string(info.param.name); });

// A new class is written as FF FF, a 16-bit schema, a 16-bit name length and the name bytes. Each
// new class takes the next index counting from 1. A repeat writes only its index with 0x8000 set,
// and the schema passed on the repeat is not written.
TEST(ClassMarkerWriteTest, NewClassesTakeIndicesFromOneAndAreReferencedAfterwards) {
    std::string bytes;
    StringByteSink sink(bytes);
    ArchiveWriter writer(sink);
    writer.WriteClassMarker("Ab", 1);
    writer.WriteClassMarker("C", 3);
    writer.WriteClassMarker("Ab", 1);
    writer.WriteClassMarker("C", 3);
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes("FF FF 01 00 02 00 41 62"  // new "Ab", schema 1
                                           "  FF FF 03 00 01 00 43"   // new "C", schema 3
                                           "  01 80 02 80")));        // references 1 and 2
}

// Writing 0x7FFF distinct classes gives them indices 1 through 0x7FFF, and only the two references
// written afterwards are inspected. Index 0x7FFE still fits the short form as 0x8000 | 0x7FFE = FE
// FF. Index 0x7FFF takes the long form: the word 7FFF as an escape, then the dword 0x80007FFF.
TEST(ClassMarkerWriteTest, IndicesFrom7FFFUseTheLongForm) {
    std::string bytes;
    StringByteSink sink(bytes);
    ArchiveWriter writer(sink);
    for (int i = 1; i <= 0x7FFF; ++i) {
        writer.WriteClassMarker("K" + std::to_string(i), 1);
    }
    // Clearing the sink's string drops earlier output, while the writer keeps its class table,
    // which is why the next two calls write references rather than new classes.
    bytes.clear();
    writer.WriteClassMarker("K32766", 1);
    writer.WriteClassMarker("K32767", 1);
    EXPECT_EQ(ToHex(bytes), ToHex(HexBytes("FE FF"                    // 0x8000 | 0x7FFE
                                           "  FF 7F FF 7F 00 80")));  // 7FFF, 0x80007FFF
}

// Two classes for the marker rules: "A" accepts any schema, "B" must carry schema 1.
constexpr ArchiveClass kMarkerClasses[] = {{"A", 1, false}, {"B", 1, true}};

// expectedClasses lists, in order, the class name passed to each ReadClassMarker call. refusal is
// empty when every marker must be accepted, or holds the cause the first failing call must report.
struct MarkerCase {
    const char* name;
    std::string bytes;
    std::vector<std::string_view> expectedClasses;
    std::optional<ArchiveCause> refusal;
};

void PrintTo(const MarkerCase& param, std::ostream* out) {
    *out << param.name;
}

class ClassMarkerReadTest : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(ClassMarkerReadTest, ChecksTagIndexNameAndSchema) {
    const auto& param = GetParam();
    MemoryByteSource source(param.bytes);
    // kMarkerClasses is the reader's table of known classes; a new-class name outside it is
    // BadClass.
    ArchiveReader reader(source, kMarkerClasses);
    try {
        // Markers are read in order, because a new-class marker read earlier assigns the index
        // that later references name.
        for (const auto expected : param.expectedClasses) {
            reader.ReadClassMarker(expected);
        }
        EXPECT_FALSE(param.refusal.has_value()) << "markers were accepted";
        // On success every byte must have been consumed, so a reader that stops partway through a
        // marker also fails.
        EXPECT_EQ(source.Remaining(), 0u);
    } catch (const ArchiveError& error) {
        // ASSERT ends the test when a refusal was not expected, reporting the cause as a number.
        ASSERT_TRUE(param.refusal.has_value()) << "refused with " << int(error.Cause());
        EXPECT_EQ(error.Cause(), *param.refusal);
    }
}

// A new-class marker with schema 1 that the cases read as class "A"; being the first class read,
// it takes index 1.
const std::string kNewA = HexBytes("FF FF 01 00 01 00 41");

// A reference is 0x8000 plus an index from 1 to the number of classes read so far. Zero, a higher
// index, or a tag without the 0x8000 bit (00 00, 01 00, or a long form with 0x00000001) is
// BadIndex. Schema 2 passes for "A" but is BadSchema for "B", whose table entry is flagged true.
// An unknown name, or a known class where another is expected, is BadClass, and a cut anywhere is
// EndOfFile.
INSTANTIATE_TEST_SUITE_P(
    Markers, ClassMarkerReadTest,
    ::testing::Values(
        MarkerCase{"NewClass", kNewA, {"A"}, {}},
        MarkerCase{"Reference", kNewA + HexBytes("01 80"), {"A", "A"}, {}},
        MarkerCase{"LongReference", kNewA + HexBytes("FF 7F 01 00 00 80"), {"A", "A"}, {}},
        MarkerCase{"UnexpectedClass", kNewA, {"B"}, ArchiveCause::BadClass},
        MarkerCase{"UnknownName", HexBytes("FF FF 01 00 01 00 43"), {"A"}, ArchiveCause::BadClass},
        MarkerCase{"OtherSchemaOnVersionable", HexBytes("FF FF 02 00 01 00 41"), {"A"}, {}},
        MarkerCase{"OtherSchemaOnChecked",
                   HexBytes("FF FF 02 00 01 00 42"),
                   {"B"},
                   ArchiveCause::BadSchema},
        MarkerCase{"NoObjectTag", HexBytes("00 00"), {"A"}, ArchiveCause::BadIndex},
        MarkerCase{"ObjectTag", kNewA + HexBytes("01 00"), {"A", "A"}, ArchiveCause::BadIndex},
        MarkerCase{"IndexZero", kNewA + HexBytes("00 80"), {"A", "A"}, ArchiveCause::BadIndex},
        MarkerCase{"IndexBeyondClassesRead",
                   kNewA + HexBytes("02 80"),
                   {"A", "A"},
                   ArchiveCause::BadIndex},
        MarkerCase{"LongIndexBeyond",
                   kNewA + HexBytes("FF 7F 02 00 00 80"),
                   {"A", "A"},
                   ArchiveCause::BadIndex},
        MarkerCase{"LongTagWithoutClassBit",
                   kNewA + HexBytes("FF 7F 01 00 00 00"),
                   {"A", "A"},
                   ArchiveCause::BadIndex},
        MarkerCase{"TagCut", HexBytes("FF"), {"A"}, ArchiveCause::EndOfFile},
        MarkerCase{
            "LongTagCut", kNewA + HexBytes("FF 7F 01 00"), {"A", "A"}, ArchiveCause::EndOfFile},
        MarkerCase{"NameCut", HexBytes("FF FF 01 00 05 00 41"), {"A"}, ArchiveCause::EndOfFile}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qvrnx
