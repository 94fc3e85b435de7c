// CodePage.cpp - code page 932 and UTF-8 conversions through MultiByteToWideChar and
// WideCharToMultiByte.
//
// The conversions give the same bytes as those of the POSIX build (glibc's CP932), so that a
// file written from the same text is the same on every platform:
// - decoding: each input byte that cannot start a character (or starts one that is cut off or
//   has no mapping) becomes one replacement character and decoding goes on with the next byte.
//   Windows alone would take a lead byte and the byte after it as one bad character and would
//   decode 0x80, 0xA0 and 0xFD to 0xFF, which Shift-JIS leaves unassigned;
// - encoding: each character without a code page 932 form, and each lone surrogate, becomes one
//   "?"; WC_NO_BEST_FIT_CHARS keeps Windows from fitting characters to look-alikes, except for
//   the nine JIS characters below, which get the form of their code page 932 twin as in glibc.
#include "core/platform/CodePage.h"

#include <windows.h>

namespace qvrnx::platform {
namespace {

constexpr UINT kCodePage932 = 932;
constexpr char16_t kUtf8Undecodable = 0xFFFD;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

UINT CodePageOf(CodePageConverter::Kind kind) {
    return kind == CodePageConverter::Kind::Utf8ToUtf16 ? CP_UTF8 : kCodePage932;
}

// Converts `bytes` as a whole, failing (false) on any byte that does not decode.
bool DecodeStrictly(UINT codePage, std::string_view bytes, std::u16string& out) {
    if (bytes.empty()) {
        return true;
    }
    const int size = static_cast<int>(bytes.size());
    const int units =
        MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (units <= 0) {
        return false;
    }
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(units));
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                        reinterpret_cast<wchar_t*>(out.data() + start), units);
    return true;
}

// How many bytes the character starting with `lead` takes.
size_t Cp932CharacterLength(unsigned char lead) {
    return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ? 2 : 1;
}

// Single bytes that stand for no character in code page 932. Windows gives 0x80 and 0xA0 and
// 0xFD to 0xFF characters of its own; they are not part of Shift-JIS.
bool IsUnassignedCp932Byte(unsigned char byte) {
    return byte == 0x80 || byte == 0xA0 || byte >= 0xFD;
}

size_t Utf8CharacterLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    return lead >= 0xC0 ? 2 : 1;
}

// The character at the start of `rest` as UTF-16, or false when it does not decode.
bool DecodeOneCharacter(CodePageConverter::Kind kind, std::string_view rest, size_t& used,
                        std::u16string& out) {
    const auto lead = static_cast<unsigned char>(rest.front());
    const bool cp932 = kind == CodePageConverter::Kind::Cp932ToUtf16;
    used = cp932 ? Cp932CharacterLength(lead) : Utf8CharacterLength(lead);
    if (used > rest.size() || (cp932 && used == 1 && IsUnassignedCp932Byte(lead))) {
        return false;
    }
    return DecodeStrictly(CodePageOf(kind), rest.substr(0, used), out);
}

// The slow path, taken only when the input holds a byte that does not decode.
void DecodeCharacterByCharacter(CodePageConverter::Kind kind, std::string_view bytes,
                                std::u16string& out) {
    const char16_t replacement =
        kind == CodePageConverter::Kind::Cp932ToUtf16 ? kCp932Undecodable : kUtf8Undecodable;
    while (!bytes.empty()) {
        size_t used = 0;
        if (DecodeOneCharacter(kind, bytes, used, out)) {
            bytes.remove_prefix(used);
        } else {
            out.push_back(replacement);
            bytes.remove_prefix(1);
        }
    }
}

// True when a code page 932 input can take the fast path: no byte that Windows would decode
// though code page 932 leaves it unassigned.
bool HasNoUnassignedByte(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (Cp932CharacterLength(byte) == 2) {
            ++i;
        } else if (IsUnassignedCp932Byte(byte)) {
            return false;
        }
    }
    return true;
}

// JIS X 0208 characters that share a code page 932 form with another character, which Windows
// maps to that form only as a best fit.
struct Twin {
    char16_t character;
    char16_t twin;
};
constexpr Twin kTwins[] = {
    {0x00A2, 0xFFE0},  // cent sign -> 81 91
    {0x00A3, 0xFFE1},  // pound sign -> 81 92
    {0x00A5, 0x005C},  // yen sign -> 5C
    {0x00AC, 0xFFE2},  // not sign -> 81 CA
    {0x2014, 0x2015},  // em dash -> 81 5C
    {0x2016, 0x2225},  // double vertical line -> 81 61
    {0x203E, 0x007E},  // overline -> 7E
    {0x2212, 0xFF0D},  // minus sign -> 81 7C
    {0x301C, 0xFF5E},  // wave dash -> 81 60
};

// Characters Windows gives the unassigned single bytes: they have no Shift-JIS form.
bool HasNoShiftJisForm(char16_t unit) {
    return unit == 0x0080 || (unit >= 0xF8F0 && unit <= 0xF8F3);
}

wchar_t EncodableUnit(char16_t unit) {
    for (const Twin& twin : kTwins) {
        if (twin.character == unit) {
            return static_cast<wchar_t>(twin.twin);
        }
    }
    return static_cast<wchar_t>(HasNoShiftJisForm(unit) ? kCp932Unmappable : unit);
}

// Code page 932 has no form for any character outside the first plane: a surrogate pair is
// one "?", as is a lone surrogate.
std::wstring PreparedForCp932(std::u16string_view text) {
    std::wstring clean;
    clean.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            ++i;
            clean.push_back(static_cast<wchar_t>(kCp932Unmappable));
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            clean.push_back(static_cast<wchar_t>(kCp932Unmappable));
        } else {
            clean.push_back(EncodableUnit(unit));
        }
    }
    return clean;
}

}  // namespace

std::unique_ptr<CodePageConverter> CodePageConverter::Create(Kind kind) {
    if (!IsValidCodePage(CodePageOf(kind))) {
        return nullptr;
    }
    return std::unique_ptr<CodePageConverter>(new CodePageConverter(kind, nullptr));
}

CodePageConverter::~CodePageConverter() = default;

void CodePageConverter::ToUtf16(std::string_view bytes, std::u16string& out) {
    if (kind_ == Kind::Utf16ToCp932) {
        return;
    }
    const bool fastPathAllowed = kind_ != Kind::Cp932ToUtf16 || HasNoUnassignedByte(bytes);
    const size_t start = out.size();
    if (fastPathAllowed && DecodeStrictly(CodePageOf(kind_), bytes, out)) {
        return;
    }
    out.resize(start);
    DecodeCharacterByCharacter(kind_, bytes, out);
}

void CodePageConverter::FromUtf16(std::u16string_view text, std::string& out) {
    if (kind_ != Kind::Utf16ToCp932 || text.empty()) {
        return;
    }
    const std::wstring clean = PreparedForCp932(text);
    const int units = static_cast<int>(clean.size());
    const char unmappable[] = {kCp932Unmappable, '\0'};
    const int size = WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, clean.data(), units,
                                         nullptr, 0, unmappable, nullptr);
    if (size <= 0) {
        return;
    }
    const size_t start = out.size();
    out.resize(start + static_cast<size_t>(size));
    WideCharToMultiByte(kCodePage932, WC_NO_BEST_FIT_CHARS, clean.data(), units, out.data() + start,
                        size, unmappable, nullptr);
}

}  // namespace qvrnx::platform
