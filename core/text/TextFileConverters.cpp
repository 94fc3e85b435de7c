// TextFileConverters.cpp - the four whole-file converters between Shift-JIS, UTF-8 and UTF-16.
//
// Each converter is the common conversion frame plus its own signature rule and line
// conversion.
#include "core/text/TextFileConverters.h"

#include <memory>
#include <string>

#include "core/base/Unicode.h"
#include "core/platform/CodePage.h"
#include "core/text/Utf16Bytes.h"
#include "core/text/Utf8Decoder.h"

namespace qvrnx {
namespace {

using platform::CodePageConverter;

// The signature found at the start of an input. None also covers a head too short to hold a whole
// signature, such as a one-byte file or a file that is only EF BB.
enum class Signature { None, Utf16LittleEndian, Utf16BigEndian, Utf8 };

constexpr std::string_view kUtf16LittleEndianSignature = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianSignature = "\xFE\xFF";
constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

// The three signatures begin with different bytes (FF, FE, EF), so the order of the tests does not
// change the result.
Signature DetectSignature(std::string_view head) {
    if (head.starts_with(kUtf16LittleEndianSignature)) {
        return Signature::Utf16LittleEndian;
    }
    if (head.starts_with(kUtf16BigEndianSignature)) {
        return Signature::Utf16BigEndian;
    }
    if (head.starts_with(kUtf8Signature)) {
        return Signature::Utf8;
    }
    return Signature::None;
}

// Layout for UTF-16 input: two-byte units, with signatureLength bytes skipped (2 after a
// signature, 0 without one).
InputLayout Utf16Layout(size_t signatureLength, bool bigEndian) {
    return InputLayout{signatureLength, 2, bigEndian};
}

InputLayout ByteLayout(size_t signatureLength) {
    return InputLayout{signatureLength, 1, false};
}

// A signature the converter does not take is the input's fault, so the failure names the input
// side and the signature step.
ConversionResult SignatureFailure(const char* step) {
    return ConversionResult::Failure(kSideInput, step, kConversionErrorCode);
}

// Used when a platform code page converter cannot be created; the failure goes to the output side
// with no step name.
ConversionResult MissingConverter() {
    return ConversionResult::Failure(kSideOutput, "", kConversionErrorCode);
}

// Every 16-bit unit by itself: below 0x80 one byte, below 0x800 two, otherwise three.
void AppendUnitsAsUtf8(std::u16string_view units, std::string& out) {
    // Example: 0x41 gives 41, 0xE9 gives C3 A9 (0xC0 | 3, 0x80 | 0x29), and 0x3042 gives E3 81 82.
    // A surrogate such as 0xD83D also takes the three-byte branch, so a surrogate pair yields six
    // bytes.
    for (char16_t unit : units) {
        if (unit < 0x80) {
            out.push_back(static_cast<char>(unit));
        } else if (unit < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
            out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
}

// The output side of a converter that writes UTF-16 of either byte order or UTF-8.
struct Utf16Output {
    // The form sets the bytes written for each line as well as the signature and line end around
    // them, so Frame and Append must be used on the same object.
    enum class Form { LittleEndian, BigEndian, Utf8 };
    Form form;

    // The signature is set only when writeSignature is set. UTF-8 gets the line end in one-byte
    // units, and UTF-16 gets it in two-byte units in the form's byte order. maxLines is left at 0
    // for the caller to set.
    OutputForm Frame(int lineEndFlags, bool writeSignature) const {
        OutputForm output;
        if (writeSignature) {
            output.signature = std::string(SignatureBytes());
        }
        output.lineEnd = form == Form::Utf8 ? LineEndBytes(lineEndFlags, 1, false)
                                            : LineEndBytes(lineEndFlags, 2, IsBigEndian());
        return output;
    }

    // The UTF-16 forms write each unit as two bytes in the chosen order. The UTF-8 form goes
    // through Utf16ToUtf8.
    void Append(std::u16string_view units, std::string& out) const {
        if (form == Form::Utf8) {
            out += Utf16ToUtf8(units);
        } else {
            AppendUnitBytes(units, IsBigEndian(), out);
        }
    }

    bool IsBigEndian() const { return form == Form::BigEndian; }

    std::string_view SignatureBytes() const {
        switch (form) {
            case Form::BigEndian:
                return kUtf16BigEndianSignature;
            case Form::Utf8:
                return kUtf8Signature;
            default:
                return kUtf16LittleEndianSignature;
        }
    }
};

// Each line goes through the code page decoder into UTF-16 units, which output_ then writes in its
// form.
class ShiftJisToUtf16Lines : public LineConversion {
  public:
    ShiftJisToUtf16Lines(CodePageConverter& decoder, Utf16Output output)
        : decoder_(decoder), output_(output) {}

    // Shift-JIS is read without a signature, so the head is ignored. Leading bytes such as EF BB
    // BF are decoded as ordinary line content.
    ConversionResult ReadSignature(std::string_view, InputLayout& layout) override {
        layout = ByteLayout(0);
        return {};
    }

    ConversionResult ConvertLine(std::string_view content, std::string& out) override {
        // units_ is emptied before each line and reused for every line.
        units_.clear();
        decoder_.ToUtf16(content, units_);
        output_.Append(units_, out);
        return {};
    }

  private:
    // The reference must outlive this object; ConvertShiftJisToUtf16 keeps the converter alive
    // until RunConversion returns.
    CodePageConverter& decoder_;
    Utf16Output output_;
    std::u16string units_;
};

class Utf8ToUtf16Lines : public LineConversion {
  public:
    explicit Utf8ToUtf16Lines(bool bigEndian) : bigEndian_(bigEndian) {}

    // EF BB BF is skipped (3 bytes). A UTF-16 signature ends the conversion as an input failure,
    // and any other head is read as UTF-8 from byte 0.
    ConversionResult ReadSignature(std::string_view head, InputLayout& layout) override {
        switch (DetectSignature(head)) {
            case Signature::Utf16LittleEndian:
                return SignatureFailure(step::kSignatureUcs2L);
            case Signature::Utf16BigEndian:
                return SignatureFailure(step::kSignatureUcs2B);
            case Signature::Utf8:
                layout = ByteLayout(kUtf8Signature.size());
                return {};
            case Signature::None:
                break;
        }
        layout = ByteLayout(0);
        return {};
    }

    // Every input byte gives at most one unit, so twice the input size always suffices.
    ConversionResult ConvertLine(std::string_view content, std::string& out) override {
        // Example: the line E3 81 82 sizes buffer_ to 6 bytes, and DecodeUtf8 writes one unit, so
        // written becomes 2. An empty line sizes buffer_ to 0, and written stays 0.
        buffer_.resize(content.size() * 2);
        // written carries the capacity in and the byte count out, so only the bytes produced are
        // appended.
        size_t written = buffer_.size();
        // DecodeUtf8 takes a little-endian flag, hence the negation of bigEndian_.
        const int result =
            DecodeUtf8(reinterpret_cast<const unsigned char*>(content.data()), content.size(),
                       reinterpret_cast<unsigned char*>(buffer_.data()), written, !bigEndian_);
        // A byte that starts no sequence, or a sequence cut off at the end of the line, goes to
        // the input side. A full buffer goes to the output side.
        if (result == kDecodeMalformed) {
            return ConversionResult::Failure(kSideInput, step::kUtf8ToUcs2, kConversionErrorCode);
        }
        if (result == kDecodeBufferTooSmall) {
            return ConversionResult::Failure(kSideOutput, step::kUtf8ToUcs2, kConversionErrorCode);
        }
        out.append(buffer_.data(), written);
        return {};
    }

  private:
    bool bigEndian_;
    std::string buffer_;
};

class Utf16ToUtf8Lines : public LineConversion {
  public:
    explicit Utf16ToUtf8Lines(bool bigEndianWithoutSignature)
        : bigEndianWithoutSignature_(bigEndianWithoutSignature) {}

    // Must run before ConvertLine, because it sets bigEndian_, which ConvertLine reads. The layout
    // also makes the frame skip 2 signature bytes and cut lines in two-byte units.
    ConversionResult ReadSignature(std::string_view head, InputLayout& layout) override {
        switch (DetectSignature(head)) {
            case Signature::Utf16LittleEndian:
                layout = Utf16Layout(kUtf16LittleEndianSignature.size(), false);
                break;
            case Signature::Utf16BigEndian:
                layout = Utf16Layout(kUtf16BigEndianSignature.size(), true);
                break;
            case Signature::Utf8:
                return SignatureFailure(step::kSignatureUtf8);
            case Signature::None:
                layout = Utf16Layout(0, bigEndianWithoutSignature_);
                break;
        }
        bigEndian_ = layout.bigEndian;
        return {};
    }

    ConversionResult ConvertLine(std::string_view content, std::string& out) override {
        // Bytes are first paired into units, with an odd last byte dropped. Each unit is then
        // encoded by itself.
        AppendUnitsAsUtf8(UnitsFromBytes(content, bigEndian_), out);
        return {};
    }

  private:
    bool bigEndianWithoutSignature_;
    bool bigEndian_ = false;
};

// Every input is first brought to UTF-16 units, which encoder_ writes as code page 932 bytes.
class Utf16ToShiftJisLines : public LineConversion {
  public:
    enum class Input { Utf16LittleEndian, Utf16BigEndian, Utf8 };

    Utf16ToShiftJisLines(Input inputWithoutSignature, CodePageConverter& utf8Decoder,
                         CodePageConverter& encoder)
        : input_(inputWithoutSignature), utf8Decoder_(utf8Decoder), encoder_(encoder) {}

    // A signature overrides the input kind given to the constructor. The input_ chosen here also
    // decides how ConvertLine decodes.
    ConversionResult ReadSignature(std::string_view head, InputLayout& layout) override {
        switch (DetectSignature(head)) {
            case Signature::Utf16LittleEndian:
                input_ = Input::Utf16LittleEndian;
                layout = Utf16Layout(kUtf16LittleEndianSignature.size(), false);
                return {};
            case Signature::Utf16BigEndian:
                input_ = Input::Utf16BigEndian;
                layout = Utf16Layout(kUtf16BigEndianSignature.size(), true);
                return {};
            case Signature::Utf8:
                input_ = Input::Utf8;
                layout = ByteLayout(kUtf8Signature.size());
                return {};
            case Signature::None:
                break;
        }
        // Without a signature, the constructor's kind decides. Example: Utf8 reads bytes from
        // offset 0, and Utf16BigEndian reads big-endian units from offset 0.
        layout =
            input_ == Input::Utf8 ? ByteLayout(0) : Utf16Layout(0, input_ == Input::Utf16BigEndian);
        return {};
    }

    ConversionResult ConvertLine(std::string_view content, std::string& out) override {
        // UTF-8 goes through the platform decoder, while UTF-16 is paired into units in the
        // detected byte order. Both end in units_ before encoding.
        if (input_ == Input::Utf8) {
            units_.clear();
            utf8Decoder_.ToUtf16(content, units_);
        } else {
            units_ = UnitsFromBytes(content, input_ == Input::Utf16BigEndian);
        }
        encoder_.FromUtf16(units_, out);
        return {};
    }

  private:
    Input input_;
    CodePageConverter& utf8Decoder_;
    CodePageConverter& encoder_;
    std::u16string units_;
};

// 2 gives big-endian and 4 gives UTF-8. Any other value, 3 included, gives little-endian.
Utf16Output::Form OutputFormForEncoding(int encoding) {
    if (encoding == kEncodingUtf16BigEndian) {
        return Utf16Output::Form::BigEndian;
    }
    if (encoding == kEncodingUtf8) {
        return Utf16Output::Form::Utf8;
    }
    return Utf16Output::Form::LittleEndian;
}

// 3 gives little-endian and 4 gives UTF-8. Any other value, 2 included, gives big-endian.
Utf16ToShiftJisLines::Input InputForEncoding(int encoding) {
    if (encoding == kEncodingUtf16LittleEndian) {
        return Utf16ToShiftJisLines::Input::Utf16LittleEndian;
    }
    if (encoding == kEncodingUtf8) {
        return Utf16ToShiftJisLines::Input::Utf8;
    }
    return Utf16ToShiftJisLines::Input::Utf16BigEndian;
}

}  // namespace

ConversionResult ConvertShiftJisToUtf16(std::u16string_view inputPath,
                                        std::u16string_view outputPath, int lineEndFlags,
                                        int encoding, bool writeSignature, size_t maxLines) {
    // A failed Create returns before RunConversion is called.
    const auto decoder = CodePageConverter::Create(CodePageConverter::Kind::Cp932ToUtf16);
    if (!decoder) {
        return MissingConverter();
    }
    const Utf16Output output{OutputFormForEncoding(encoding)};
    ShiftJisToUtf16Lines lines(*decoder, output);
    // Frame leaves maxLines at 0, so the caller's limit is copied in afterwards.
    OutputForm form = output.Frame(lineEndFlags, writeSignature);
    form.maxLines = maxLines;
    return RunConversion(inputPath, outputPath, form, lines);
}

ConversionResult ConvertUtf8ToUtf16(std::u16string_view inputPath, std::u16string_view outputPath,
                                    int lineEndFlags, int byteOrder, bool writeSignature,
                                    size_t maxLines) {
    // byteOrder 0 means big-endian, and any other value means little-endian.
    const bool bigEndian = byteOrder == 0;
    const Utf16Output output{bigEndian ? Utf16Output::Form::BigEndian
                                       : Utf16Output::Form::LittleEndian};
    // The same flag sets the byte order DecodeUtf8 writes and the signature and line end from
    // Frame, so the three agree.
    Utf8ToUtf16Lines lines(bigEndian);
    OutputForm form = output.Frame(lineEndFlags, writeSignature);
    form.maxLines = maxLines;
    return RunConversion(inputPath, outputPath, form, lines);
}

ConversionResult ConvertUtf16ToUtf8(std::u16string_view inputPath, std::u16string_view outputPath,
                                    int lineEndFlags, int byteOrder, bool writeSignature) {
    const Utf16Output output{Utf16Output::Form::Utf8};
    // byteOrder 0 makes input without a signature big-endian. maxLines stays 0, so every line is
    // converted.
    Utf16ToUtf8Lines lines(byteOrder == 0);
    return RunConversion(inputPath, outputPath, output.Frame(lineEndFlags, writeSignature), lines);
}

ConversionResult ConvertUtf16ToShiftJis(std::u16string_view inputPath,
                                        std::u16string_view outputPath, int lineEndFlags,
                                        int encoding) {
    // Both converters are created before the check, so a missing one of either kind gives the same
    // failure.
    const auto utf8Decoder = CodePageConverter::Create(CodePageConverter::Kind::Utf8ToUtf16);
    const auto encoder = CodePageConverter::Create(CodePageConverter::Kind::Utf16ToCp932);
    if (!utf8Decoder || !encoder) {
        return MissingConverter();
    }
    Utf16ToShiftJisLines lines(InputForEncoding(encoding), *utf8Decoder, *encoder);
    // No signature is written for Shift-JIS output, maxLines stays 0, and the line end is in
    // one-byte units.
    OutputForm output;
    output.lineEnd = LineEndBytes(lineEndFlags, 1, false);
    return RunConversion(inputPath, outputPath, output, lines);
}

}  // namespace qvrnx
