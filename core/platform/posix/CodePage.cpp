// CodePage.cpp - code page 932 and UTF-8 conversions through glibc iconv, with the
// replacements for undecodable input and unmappable characters.
#include "core/platform/CodePage.h"

#include <cstring>

#include "core/platform/posix/Iconv.h"

namespace qvrnx::platform {
namespace {

using posix::IconvConversion;

constexpr char16_t kUtf8Undecodable = 0xFFFD;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

char16_t UnitAt(std::string_view bytes, size_t index) {
    char16_t unit;
    std::memcpy(&unit, bytes.data() + index * sizeof unit, sizeof unit);
    return unit;
}

// One character of UTF-16 input: a surrogate pair counts as one, anything else is one unit.
size_t CharacterBytes(std::string_view rest) {
    if (rest.size() >= 4 && IsHighSurrogate(UnitAt(rest, 0)) && IsLowSurrogate(UnitAt(rest, 1))) {
        return 4;
    }
    return 2;
}

IconvConversion* Conversion(void* handle) {
    return static_cast<IconvConversion*>(handle);
}

}  // namespace

std::unique_ptr<CodePageConverter> CodePageConverter::Create(Kind kind) {
    const char* utf16 = posix::NativeUtf16Name();
    std::unique_ptr<IconvConversion> conversion;
    switch (kind) {
        case Kind::Cp932ToUtf16:
            conversion = std::make_unique<IconvConversion>(utf16, "CP932");
            break;
        case Kind::Utf16ToCp932:
            conversion = std::make_unique<IconvConversion>("CP932", utf16);
            break;
        case Kind::Utf8ToUtf16:
            conversion = std::make_unique<IconvConversion>(utf16, "UTF-8");
            break;
    }
    if (!conversion || !conversion->IsValid())
        return nullptr;
    return std::unique_ptr<CodePageConverter>(new CodePageConverter(kind, conversion.release()));
}

CodePageConverter::~CodePageConverter() {
    delete Conversion(handle_);
}

// Each byte that cannot start a character (or ends the input inside one) becomes one
// replacement character; decoding goes on with the next byte.
void CodePageConverter::ToUtf16(std::string_view bytes, std::u16string& out) {
    if (kind_ == Kind::Utf16ToCp932)
        return;
    const char16_t replacement = kind_ == Kind::Cp932ToUtf16 ? kCp932Undecodable : kUtf8Undecodable;
    std::string units;
    Conversion(handle_)->ConvertAll(bytes, units, [replacement](std::string_view, std::string& to) {
        posix::AppendUnitBytes(replacement, to);
        return size_t{1};
    });
    posix::AppendUtf16Units(units, out);
}

// Each character without a code page 932 form, and each lone surrogate, becomes one "?".
void CodePageConverter::FromUtf16(std::u16string_view text, std::string& out) {
    if (kind_ != Kind::Utf16ToCp932)
        return;
    std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    Conversion(handle_)->ConvertAll(bytes, out, [](std::string_view rest, std::string& to) {
        to.push_back(kCp932Unmappable);
        return CharacterBytes(rest);
    });
}

}  // namespace qvrnx::platform
