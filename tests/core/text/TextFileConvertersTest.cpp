// TextFileConvertersTest.cpp - tests of the four whole-file converters on real files, with
// the expected bytes written out.
#include "core/text/TextFileConverters.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

#include "TextTestSupport.h"

namespace qvrnx {
namespace {

using testsupport::Bytes;
using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// "日本語ｱｲｳ" in each encoding.
const std::string kJapaneseCp932 = Bytes({0x93, 0xFA, 0x96, 0x7B, 0x8C, 0xEA, 0xB1, 0xB2, 0xB3});
// None of these constants carries a signature or a line end, so each test appends exactly the
// signature and line end it expects.
const std::string kJapaneseUtf16Le =
    Bytes({0xE5, 0x65, 0x2C, 0x67, 0x9E, 0x8A, 0x71, 0xFF, 0x72, 0xFF, 0x73, 0xFF});
const std::string kJapaneseUtf16Be =
    Bytes({0x65, 0xE5, 0x67, 0x2C, 0x8A, 0x9E, 0xFF, 0x71, 0xFF, 0x72, 0xFF, 0x73});
const std::string kJapaneseUtf8 = Bytes({0xE6, 0x97, 0xA5, 0xE6, 0x9C, 0xAC, 0xE8, 0xAA, 0x9E, 0xEF,
                                         0xBD, 0xB1, 0xEF, 0xBD, 0xB2, 0xEF, 0xBD, 0xB3});

// Line ends as single bytes and as UTF-16 units in both byte orders, used to build inputs and
// expected outputs.
const std::string kCrLf = Bytes({0x0D, 0x0A});
const std::string kCrLfLe = Bytes({0x0D, 0x00, 0x0A, 0x00});
const std::string kCrLfBe = Bytes({0x00, 0x0D, 0x00, 0x0A});

using Converter = std::function<ConversionResult(std::u16string_view, std::u16string_view)>;

// Each test writes its input to input.txt and converts it into output.txt in the fixture's folder.
// Run records whether the output exists, so the failure checks can prove that nothing was left
// behind.
class ConverterTest : public testsupport::TempFolderTest {
  protected:
    // Writes `input` to a file, converts it and returns the result; the output's bytes are
    // left in output_ (empty when no output file exists).
    ConversionResult Run(const Converter& convert, const std::string& input) {
        // The input file is rewritten on every Run, so one test may call ExpectConverted several
        // times with the same two paths.
        WriteFileBytes(inputPath_, input);
        const ConversionResult result = convert(U16(inputPath_), U16(outputPath_));
        // Existence is kept apart from the bytes, because a missing output and an empty one both
        // leave output_ empty.
        outputExists_ = std::filesystem::exists(outputPath_);
        output_ = outputExists_ ? ReadFileBytes(outputPath_) : std::string();
        return result;
    }

    void ExpectConverted(const Converter& convert, const std::string& input,
                         const std::string& expected) {
        const ConversionResult result = Run(convert, input);
        // When the check fails, the step name and error code are printed to show where the
        // conversion stopped.
        EXPECT_TRUE(result.succeeded) << result.step << " " << result.errorCode;
        EXPECT_TRUE(outputExists_);
        EXPECT_EQ(output_, expected);
    }

    void ExpectFailure(const Converter& convert, const std::string& input, int side,
                       const std::string& step, int errorCode) {
        const ConversionResult result = Run(convert, input);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.side, side);
        EXPECT_EQ(result.step, step);
        EXPECT_EQ(result.errorCode, errorCode);
        // A failed conversion must delete its output, including an output file that existed before
        // the call.
        EXPECT_FALSE(outputExists_) << "a failed conversion left its output";
        // A failed conversion must also leave the input byte for byte as it was.
        EXPECT_EQ(ReadFileBytes(inputPath_), input) << "the input was changed";
    }

    std::filesystem::path inputPath_ = PathOf("input.txt");
    std::filesystem::path outputPath_ = PathOf("output.txt");
    std::string output_;
    bool outputExists_ = false;
};

// Each factory binds its settings by value into a Converter that takes only the two paths, so the
// fixture helpers and the parameter tables can run every direction in the same way.
Converter ShiftJisToUtf16(int encoding, bool signature = false, int lineEnds = kLineEndCrLf) {
    return [=](auto in, auto out) {
        return ConvertShiftJisToUtf16(in, out, lineEnds, encoding, signature);
    };
}
// In these tests byte order 0 gives big-endian output, while 1, 3 and 4 give little-endian output.
Converter Utf8ToUtf16(int byteOrder, bool signature = false, int lineEnds = kLineEndCrLf) {
    return [=](auto in, auto out) {
        return ConvertUtf8ToUtf16(in, out, lineEnds, byteOrder, signature);
    };
}
// The byte order applies only to input without a signature: 0 reads it big-endian and 3
// little-endian. A signature at the start overrides the argument.
Converter Utf16ToUtf8(int byteOrder, bool signature = false, int lineEnds = kLineEndCrLf) {
    return [=](auto in, auto out) {
        return ConvertUtf16ToUtf8(in, out, lineEnds, byteOrder, signature);
    };
}
// For input without a signature, the encoding tells how to read it: kEncodingUtf8, either UTF-16
// order, 0 read as big-endian, and 3 read as little-endian.
Converter Utf16ToShiftJis(int encoding, int lineEnds = kLineEndCrLf) {
    return [=](auto in, auto out) { return ConvertUtf16ToShiftJis(in, out, lineEnds, encoding); };
}

// --- Shift-JIS input ---

TEST_F(ConverterTest, ShiftJisJapaneseAndHalfWidthKatakanaToUtf16LittleEndian) {
    // Two lines in and two lines out: each CR LF becomes the UTF-16 little-endian CR LF, and "A"
    // becomes 41 00.
    ExpectConverted(ShiftJisToUtf16(kEncodingUtf16LittleEndian),
                    kJapaneseCp932 + kCrLf + "A" + kCrLf,
                    kJapaneseUtf16Le + kCrLfLe + Bytes({0x41, 0x00}) + kCrLfLe);
}

TEST_F(ConverterTest, ShiftJisToUtf16BigEndian) {
    ExpectConverted(ShiftJisToUtf16(kEncodingUtf16BigEndian), kJapaneseCp932 + kCrLf,
                    kJapaneseUtf16Be + kCrLfBe);
}

TEST_F(ConverterTest, ShiftJisToUtf8) {
    ExpectConverted(ShiftJisToUtf16(kEncodingUtf8), kJapaneseCp932 + kCrLf, kJapaneseUtf8 + kCrLf);
}

// A requested signature follows the output encoding: FF FE, FE FF, or EF BB BF.
TEST_F(ConverterTest, ShiftJisOutputSignatureFollowsTheEncoding) {
    ExpectConverted(ShiftJisToUtf16(kEncodingUtf16LittleEndian, true), "A",
                    Bytes({0xFF, 0xFE, 0x41, 0x00}) + kCrLfLe);
    ExpectConverted(ShiftJisToUtf16(kEncodingUtf16BigEndian, true), "A",
                    Bytes({0xFE, 0xFF, 0x00, 0x41}) + kCrLfBe);
    ExpectConverted(ShiftJisToUtf16(kEncodingUtf8, true), "A",
                    Bytes({0xEF, 0xBB, 0xBF, 0x41}) + kCrLf);
}

TEST_F(ConverterTest, ShiftJisInputSignatureIsNotDetected) {
    // EF BB BF is no signature for Shift-JIS: the three bytes are converted as text.
    const ConversionResult result =
        Run(ShiftJisToUtf16(kEncodingUtf16LittleEndian), Bytes({0xEF, 0xBB, 0xBF, 0x41}));
    EXPECT_TRUE(result.succeeded);
    // The last six bytes are "A" and its line end. The bytes before them exist only because the
    // three leading bytes were converted as characters.
    EXPECT_EQ(output_.substr(output_.size() - 6), Bytes({0x41, 0x00}) + kCrLfLe);
    EXPECT_GT(output_.size(), 6u);
}

// --- UTF-8 input ---

TEST_F(ConverterTest, Utf8SignatureIsDroppedFromUtf16Output) {
    // The UTF-8 signature is read and dropped, and the output gets none because none was asked
    // for.
    ExpectConverted(Utf8ToUtf16(4), Bytes({0xEF, 0xBB, 0xBF}) + kJapaneseUtf8 + kCrLf,
                    kJapaneseUtf16Le + kCrLfLe);
}

TEST_F(ConverterTest, Utf8WithoutSignatureIsReadFromTheStart) {
    ExpectConverted(Utf8ToUtf16(3), kJapaneseUtf8 + kCrLf, kJapaneseUtf16Le + kCrLfLe);
}

TEST_F(ConverterTest, Utf8ByteOrderZeroWritesBigEndianWithItsSignature) {
    ExpectConverted(Utf8ToUtf16(0, true), kJapaneseUtf8 + kCrLf,
                    Bytes({0xFE, 0xFF}) + kJapaneseUtf16Be + kCrLfBe);
}

TEST_F(ConverterTest, Utf8LittleEndianSignatureWhenAsked) {
    ExpectConverted(Utf8ToUtf16(1, true), "A", Bytes({0xFF, 0xFE, 0x41, 0x00}) + kCrLfLe);
}

// A UTF-16 signature at the start of input given as UTF-8 stops the conversion on the input side,
// in a step named after the signature found.
TEST_F(ConverterTest, Utf16LittleEndianFileGivenAsUtf8FailsOnItsSignature) {
    ExpectFailure(Utf8ToUtf16(4), Bytes({0xFF, 0xFE, 0x41, 0x00, 0x0D, 0x00, 0x0A, 0x00}),
                  kSideInput, "Signature(UCS2L)", kConversionErrorCode);
}

TEST_F(ConverterTest, Utf16BigEndianFileGivenAsUtf8FailsOnItsSignature) {
    ExpectFailure(Utf8ToUtf16(4), Bytes({0xFE, 0xFF, 0x00, 0x41}), kSideInput, "Signature(UCS2B)",
                  kConversionErrorCode);
}

// The earlier output file is deleted as well, which ExpectFailure checks.
TEST_F(ConverterTest, SignatureFailureDeletesAnEarlierOutputFile) {
    WriteFileBytes(outputPath_, "earlier");
    ExpectFailure(Utf8ToUtf16(4), Bytes({0xFF, 0xFE, 0x41, 0x00}), kSideInput, "Signature(UCS2L)",
                  kConversionErrorCode);
}

// The first line is valid, yet the whole conversion fails and writes no partial output.
TEST_F(ConverterTest, MalformedUtf8LineFailsAndLeavesNoOutput) {
    ExpectFailure(Utf8ToUtf16(4), "good" + kCrLf + Bytes({0x41, 0x80, 0x42}) + kCrLf, kSideInput,
                  "MDutf8ucs2", kConversionErrorCode);
}

// A multibyte sequence cut off by the end of the file counts as malformed as well.
TEST_F(ConverterTest, TruncatedUtf8AtEndOfFileFails) {
    ExpectFailure(Utf8ToUtf16(4), Bytes({0x41, 0xE6, 0x97}), kSideInput, "MDutf8ucs2",
                  kConversionErrorCode);
}

// A four-byte sequence is not written as a surrogate pair. It becomes the single unit U+FEFF,
// which appears as FF FE in little-endian output without a signature.
TEST_F(ConverterTest, FourByteUtf8BecomesFeffInUtf16) {
    ExpectConverted(Utf8ToUtf16(4), Bytes({0xF0, 0x9F, 0x98, 0x80}), Bytes({0xFF, 0xFE}) + kCrLfLe);
}

// --- UTF-16 input to UTF-8 ---

TEST_F(ConverterTest, Utf16BigEndianAbcToUtf8) {
    // The FE FF signature makes the input big-endian, although byte order 3 alone would read it
    // little-endian.
    ExpectConverted(Utf16ToUtf8(3),
                    Bytes({0xFE, 0xFF, 0x00, 0x41, 0x00, 0x42, 0x00, 0x43, 0x00, 0x0D, 0x00, 0x0A}),
                    "ABC" + kCrLf);
}

TEST_F(ConverterTest, Utf16LittleEndianSignatureOverridesTheByteOrderArgument) {
    ExpectConverted(Utf16ToUtf8(0), Bytes({0xFF, 0xFE}) + kJapaneseUtf16Le + kCrLfLe,
                    kJapaneseUtf8 + kCrLf);
}

TEST_F(ConverterTest, Utf16WithoutSignatureFollowsTheByteOrderArgument) {
    ExpectConverted(Utf16ToUtf8(0), kJapaneseUtf16Be + kCrLfBe, kJapaneseUtf8 + kCrLf);
    ExpectConverted(Utf16ToUtf8(3), kJapaneseUtf16Le + kCrLfLe, kJapaneseUtf8 + kCrLf);
}

TEST_F(ConverterTest, Utf16ToUtf8WritesItsSignatureWhenAsked) {
    ExpectConverted(Utf16ToUtf8(3, true), Bytes({0x41, 0x00}),
                    Bytes({0xEF, 0xBB, 0xBF, 0x41}) + kCrLf);
}

TEST_F(ConverterTest, Utf16ToUtf8EncodesEachUnitByItself) {
    // U+007F, U+0080, U+07FF, U+0800, then the pair D83D DE00 as two three-byte forms.
    ExpectConverted(Utf16ToUtf8(3),
                    Bytes({0x7F, 0x00, 0x80, 0x00, 0xFF, 0x07, 0x00, 0x08, 0x3D, 0xD8, 0x00, 0xDE}),
                    Bytes({0x7F, 0xC2, 0x80, 0xDF, 0xBF, 0xE0, 0xA0, 0x80, 0xED, 0xA0, 0xBD, 0xED,
                           0xB8, 0x80}) +
                        kCrLf);
}

// A UTF-8 signature is refused by this converter, while Utf16ToShiftJis takes the same signature
// as a sign of UTF-8 input.
TEST_F(ConverterTest, Utf8SignedInputToUtf16ToUtf8Fails) {
    ExpectFailure(Utf16ToUtf8(3), Bytes({0xEF, 0xBB, 0xBF, 0x41, 0x0D, 0x0A}), kSideInput,
                  "Signature(UTF8)", kConversionErrorCode);
}

// A trailing odd byte cannot form a unit and is dropped without an error, and the last line still
// gets its line end.
TEST_F(ConverterTest, Utf16OddLastByteIsDropped) {
    ExpectConverted(Utf16ToUtf8(3), Bytes({0x41, 0x00, 0x42}), "A" + kCrLf);
}

// --- UTF-16 or UTF-8 input to Shift-JIS ---

TEST_F(ConverterTest, Utf16LittleEndianToShiftJis) {
    // The signature decides the input's byte order, and the output is code page 932 bytes with CR
    // LF.
    ExpectConverted(Utf16ToShiftJis(3), Bytes({0xFF, 0xFE}) + kJapaneseUtf16Le + kCrLfLe,
                    kJapaneseCp932 + kCrLf);
}

TEST_F(ConverterTest, Utf16BigEndianAbcToShiftJis) {
    ExpectConverted(Utf16ToShiftJis(3),
                    Bytes({0xFE, 0xFF, 0x00, 0x41, 0x00, 0x42, 0x00, 0x43, 0x00, 0x0D, 0x00, 0x0A}),
                    "ABC" + kCrLf);
}

// The EF BB BF signature makes this converter read UTF-8, whatever the encoding argument says.
TEST_F(ConverterTest, Utf8SignedInputToShiftJis) {
    ExpectConverted(Utf16ToShiftJis(3), Bytes({0xEF, 0xBB, 0xBF}) + kJapaneseUtf8 + kCrLf,
                    kJapaneseCp932 + kCrLf);
}

// Without a signature, the argument alone decides the input form, and all three forms of the same
// text give the same Shift-JIS bytes.
TEST_F(ConverterTest, ShiftJisInputEncodingWithoutSignatureComesFromTheArgument) {
    ExpectConverted(Utf16ToShiftJis(kEncodingUtf8), kJapaneseUtf8, kJapaneseCp932 + kCrLf);
    ExpectConverted(Utf16ToShiftJis(kEncodingUtf16LittleEndian), kJapaneseUtf16Le,
                    kJapaneseCp932 + kCrLf);
    ExpectConverted(Utf16ToShiftJis(kEncodingUtf16BigEndian), kJapaneseUtf16Be,
                    kJapaneseCp932 + kCrLf);
}

TEST_F(ConverterTest, ShiftJisInputEncodingZeroIsTakenAsBigEndian) {
    ExpectConverted(Utf16ToShiftJis(0), kJapaneseUtf16Be + kCrLfBe, kJapaneseCp932 + kCrLf);
}

TEST_F(ConverterTest, CharacterWithoutShiftJisFormBecomesQuestionMark) {
    // U+00E9 has no code page 932 form.
    ExpectConverted(Utf16ToShiftJis(3), Bytes({0x41, 0x00, 0xE9, 0x00, 0x42, 0x00}), "A?B" + kCrLf);
}

// --- Lines and line ends, common to all converters ---

TEST_F(ConverterTest, LastLineWithoutLineEndGetsOne) {
    // Every converter adds the chosen line end to a last line that lacks one.
    ExpectConverted(Utf8ToUtf16(4), "A" + kCrLf + "B",
                    Bytes({0x41, 0x00}) + kCrLfLe + Bytes({0x42, 0x00}) + kCrLfLe);
    ExpectConverted(Utf16ToUtf8(3), Bytes({0x41, 0x00, 0x0D, 0x00, 0x0A, 0x00, 0x42, 0x00}),
                    "A" + kCrLf + "B" + kCrLf);
    ExpectConverted(Utf16ToShiftJis(3), Bytes({0x41, 0x00}), "A" + kCrLf);
}

// Only LF, or a CR directly before LF, ends a line. A CR followed by another character stays in
// the text.
TEST_F(ConverterTest, LoneCrInsideALineIsKept) {
    ExpectConverted(Utf8ToUtf16(4), "A\rB" + kCrLf,
                    Bytes({0x41, 0x00, 0x0D, 0x00, 0x42, 0x00}) + kCrLfLe);
    ExpectConverted(Utf16ToUtf8(3), Bytes({0x41, 0x00, 0x0D, 0x00, 0x42, 0x00, 0x0A, 0x00}),
                    "A\rB" + kCrLf);
}

TEST_F(ConverterTest, CrAtTheEndOfTheLastLineIsKept) {
    // A CR with no LF after it at the end of the file stays in the line, which then gets its own
    // CR LF.
    ExpectConverted(ShiftJisToUtf16(kEncodingUtf8), "A\r", "A\r" + kCrLf);
}

TEST_F(ConverterTest, LfAloneEndsALine) {
    // Each LF ends a line, including the empty line, so "\n\n" at the end gives two line ends.
    ExpectConverted(ShiftJisToUtf16(kEncodingUtf8), "A\nB\n\n", "A" + kCrLf + "B" + kCrLf + kCrLf);
}

// Of "\r\r\n", only the CR next to the LF belongs to the line end; the first CR stays in the line.
TEST_F(ConverterTest, CrDirectlyBeforeLfIsDroppedOnlyOnce) {
    ExpectConverted(ShiftJisToUtf16(kEncodingUtf8), "A\r\r\n", "A\r" + kCrLf);
}

// Flags 1, 2 and 3 give LF, CR and CR LF. Each row holds the expected UTF-16 little-endian output
// and the expected single-byte output.
struct LineEndCase {
    const char* name;
    int flags;
    std::string utf16Expected;
    std::string byteExpected;
};

class LineEndFlagsTest : public ConverterTest, public ::testing::WithParamInterface<LineEndCase> {};

// The two inputs end their first line differently, one with CR LF and one with LF, and neither
// ends its last line. The flags alone decide every line end in the output.
TEST_P(LineEndFlagsTest, AppendsTheRequestedLineEnd) {
    ExpectConverted(Utf8ToUtf16(4, false, GetParam().flags), "A" + kCrLf + "B",
                    GetParam().utf16Expected);
    ExpectConverted(Utf16ToShiftJis(3, GetParam().flags),
                    Bytes({0x41, 0x00, 0x0A, 0x00, 0x42, 0x00}), GetParam().byteExpected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LineEndFlagsTest,
    ::testing::Values(
        LineEndCase{"LfOnly", 1, Bytes({0x41, 0x00, 0x0A, 0x00, 0x42, 0x00, 0x0A, 0x00}), "A\nB\n"},
        LineEndCase{"CrOnly", 2, Bytes({0x41, 0x00, 0x0D, 0x00, 0x42, 0x00, 0x0D, 0x00}), "A\rB\r"},
        LineEndCase{"CrLf", 3,
                    Bytes({0x41, 0x00, 0x0D, 0x00, 0x0A, 0x00, 0x42, 0x00, 0x0D, 0x00, 0x0A, 0x00}),
                    "A\r\nB\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConverterTest, BigEndianOutputLineEndsAreBigEndianUnits) {
    // With big-endian output, the LF line end is the unit 00 0A.
    ExpectConverted(Utf8ToUtf16(0, false, kLineEndLf), "A", Bytes({0x00, 0x41, 0x00, 0x0A}));
}

// --- Empty input ---

struct EmptyInputCase {
    const char* name;
    Converter convert;
    std::string expected;
};

class EmptyInputTest : public ConverterTest,
                       public ::testing::WithParamInterface<EmptyInputCase> {};

// Empty input still makes an output file, holding only the requested signature and no line end.
TEST_P(EmptyInputTest, GivesAnEmptyOutputWithOnlyTheAskedSignature) {
    ExpectConverted(GetParam().convert, "", GetParam().expected);
}

// Encoding 4 makes the Shift-JIS converter write UTF-8, so only the three-byte signature appears.
// The direction to Shift-JIS has no signature option.
INSTANTIATE_TEST_SUITE_P(
    Table, EmptyInputTest,
    ::testing::Values(
        EmptyInputCase{"ShiftJisNoSignature", ShiftJisToUtf16(3), ""},
        EmptyInputCase{"ShiftJisToUtf8Signature", ShiftJisToUtf16(4, true),
                       Bytes({0xEF, 0xBB, 0xBF})},
        EmptyInputCase{"Utf8NoSignature", Utf8ToUtf16(4), ""},
        EmptyInputCase{"Utf8LittleEndianSignature", Utf8ToUtf16(4, true), Bytes({0xFF, 0xFE})},
        EmptyInputCase{"Utf8BigEndianSignature", Utf8ToUtf16(0, true), Bytes({0xFE, 0xFF})},
        EmptyInputCase{"Utf16NoSignature", Utf16ToUtf8(3), ""},
        EmptyInputCase{"Utf16Utf8Signature", Utf16ToUtf8(3, true), Bytes({0xEF, 0xBB, 0xBF})},
        EmptyInputCase{"ToShiftJis", Utf16ToShiftJis(3), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A line end is added only to a last line that has characters, so input holding only a signature
// gives empty output.
TEST_F(ConverterTest, InputOfOnlyASignatureGivesEmptyOutput) {
    ExpectConverted(Utf16ToUtf8(3), Bytes({0xFF, 0xFE}), "");
    ExpectConverted(Utf8ToUtf16(4), Bytes({0xEF, 0xBB, 0xBF}), "");
}

// The longer earlier content leaves no tail, so the output is replaced rather than written over in
// place.
TEST_F(ConverterTest, ExistingOutputIsReplaced) {
    WriteFileBytes(outputPath_, "a much longer earlier content");
    ExpectConverted(ShiftJisToUtf16(kEncodingUtf8), "A", "A" + kCrLf);
}

// --- Opening the files ---

TEST_F(ConverterTest, MissingInputFailsCreateFileOnTheInputSide) {
    // A missing input fails in the CreateFile step on the input side, with errno ENOENT, and no
    // output is made.
    const ConversionResult result =
        ConvertUtf8ToUtf16(U16(PathOf("missing.txt")), U16(outputPath_), kLineEndCrLf, 4, false);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.side, kSideInput);
    EXPECT_EQ(result.step, "CreateFile");
    EXPECT_EQ(result.errorCode, ENOENT);
    EXPECT_FALSE(std::filesystem::exists(outputPath_));
}

// The output's folder does not exist, so the failure is reported on the output side, and the input
// stays untouched.
TEST_F(ConverterTest, OutputInMissingFolderFailsCreateFileOnTheOutputSide) {
    const std::string input = "A" + kCrLf;
    WriteFileBytes(inputPath_, input);
    const std::filesystem::path output = PathOf("missing") / "out.txt";
    const ConversionResult result =
        ConvertShiftJisToUtf16(U16(inputPath_), U16(output), kLineEndCrLf, 3, false);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.side, kSideOutput);
    EXPECT_EQ(result.step, "CreateFile");
    EXPECT_EQ(result.errorCode, ENOENT);
    EXPECT_EQ(ReadFileBytes(inputPath_), input);
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace qvrnx
