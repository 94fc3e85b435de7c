// TextEncoding.cpp - UTF-8 through the core's converters, Shift-JIS (code page 932) through
// the platform's iconv converter.
#include "cobtrace/TextEncoding.h"

#include <memory>

#include "cobtrace/CobtraceError.h"
#include "cobtrace/Messages.h"
#include "core/base/Unicode.h"
#include "core/platform/CodePage.h"

namespace qvrnx::cobtrace {
namespace {

using platform::CodePageConverter;

// Makes a new converter on every call. A null result means the platform has no converter of that
// kind, and this file asks only for the two CP932 kinds.
std::unique_ptr<CodePageConverter> Converter(CodePageConverter::Kind kind) {
    std::unique_ptr<CodePageConverter> converter = CodePageConverter::Create(kind);
    if (!converter) {
        throw CobtraceError(messages::NoShiftJisConverter());
    }
    return converter;
}

// Covers both the high (D800 to DBFF) and the low (DC00 to DFFF) surrogate ranges.
bool IsSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
}

}  // namespace

std::u16string DecodeText(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return Utf8ToUtf16(bytes);
    }
    std::u16string text;
    Converter(CodePageConverter::Kind::Cp932ToUtf16)->ToUtf16(bytes, text);
    return text;
}

std::string EncodeText(std::u16string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) {
        return Utf16ToUtf8(text);
    }
    std::string bytes;
    Converter(CodePageConverter::Kind::Utf16ToCp932)->FromUtf16(text, bytes);
    return bytes;
}

std::u16string FitForEncoding(std::u16string_view text, TextEncoding encoding) {
    std::u16string fitted;
    fitted.reserve(text.size());
    // For example, "a" followed by the pair D83D DE00 gives "a" and U+FFFD. A lone surrogate also
    // becomes a single U+FFFD.
    for (size_t index = 0; index < text.size(); ++index) {
        if (!IsSurrogate(text[index])) {
            fitted += text[index];
            continue;
        }
        // A pair stands for one character: one replacement for both units.
        if (text[index] < 0xDC00 && index + 1 < text.size() && text[index + 1] >= 0xDC00 &&
            text[index + 1] <= 0xDFFF) {
            ++index;
        }
        fitted += u'\uFFFD';
    }
    // For Shift-JIS, the text is encoded and then decoded again, so that characters without a
    // mapping come back exactly as the encoder writes them.
    if (encoding == TextEncoding::ShiftJis) {
        return DecodeText(EncodeText(fitted, encoding), encoding);
    }
    return fitted;
}

}  // namespace qvrnx::cobtrace
