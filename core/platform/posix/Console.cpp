// Console.cpp - console lines in the locale's character set (nl_langinfo(CODESET)), with
// "?" for every character the character set cannot show.
#include "core/platform/Console.h"

#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "core/base/Unicode.h"
#include "core/platform/posix/Iconv.h"

namespace qvrnx::platform {
namespace {

constexpr char kUnmappable = '?';

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Lone surrogates have no form in any character set; they become "?" before conversion.
std::u16string WithoutLoneSurrogates(std::u16string_view text) {
    std::u16string clean;
    clean.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            clean.push_back(unit);
            clean.push_back(text[++i]);
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            clean.push_back(kUnmappable);
        } else {
            clean.push_back(unit);
        }
    }
    return clean;
}

std::string ToAscii(std::u16string_view text) {
    std::string ascii;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsHighSurrogate(text[i]))
            ++i;  // the pair is one character
        ascii.push_back(text[i] < 0x80 ? static_cast<char>(text[i]) : kUnmappable);
    }
    return ascii;
}

size_t Utf8SequenceLength(unsigned char lead) {
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

bool IsAsciiCharset(std::string_view codeset) {
    return codeset == "ANSI_X3.4-1968" || codeset == "ASCII" || codeset == "US-ASCII";
}

void WriteLine(std::FILE* stream, std::u16string_view text) {
    std::string line = ToLocaleCharset(text);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

}  // namespace

void InitialiseLocale() {
    std::setlocale(LC_ALL, "");
}

std::string ToLocaleCharset(std::u16string_view text) {
    const std::u16string clean = WithoutLoneSurrogates(text);
    const std::string_view codeset = nl_langinfo(CODESET);
    if (codeset == "UTF-8")
        return Utf16ToUtf8(clean);
    if (IsAsciiCharset(codeset))
        return ToAscii(clean);
    posix::IconvConversion conversion(std::string(codeset).c_str(), "UTF-8");
    if (!conversion.IsValid())
        return ToAscii(clean);
    std::string converted;
    conversion.ConvertAll(Utf16ToUtf8(clean), converted,
                          [](std::string_view rest, std::string& to) {
                              to.push_back(kUnmappable);
                              return Utf8SequenceLength(static_cast<unsigned char>(rest.front()));
                          });
    return converted;
}

void WriteOutputLine(std::u16string_view text) {
    WriteLine(stdout, text);
}

void WriteErrorLine(std::u16string_view text) {
    WriteLine(stderr, text);
}

}  // namespace qvrnx::platform
