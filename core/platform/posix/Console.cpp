// Console.cpp - console lines in the locale's character set (nl_langinfo(CODESET)), with
// "?" for every character the character set cannot show.
#include "core/platform/Console.h"

#include <langinfo.h>

#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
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

bool IsUtf8Name(std::string_view charset) {
    std::string letters;
    for (const char c : charset) {
        if (c != '-' && c != '_') {
            letters.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        }
    }
    return letters == "UTF8";
}

// The character set a locale name asks for ("ja_JP.UTF-8" -> "UTF-8", "de_DE.eucJP@euro" ->
// "eucJP"); empty when the name gives none.
std::string CharsetOfLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string_view name(value);
        const size_t dot = name.find('.');
        if (dot == std::string_view::npos) {
            return {};
        }
        const std::string_view charset = name.substr(dot + 1, name.find('@', dot) - dot - 1);
        return IsUtf8Name(charset) ? "UTF-8" : std::string(charset);
    }
    return {};
}

// The locale's character set. A locale that is named but not installed leaves the C library
// with plain ASCII; the character set its name asks for is taken then, so that a terminal set
// up for UTF-8 still gets the texts.
std::string ConsoleCharset() {
    const std::string codeset = nl_langinfo(CODESET);
    if (!IsAsciiCharset(codeset)) {
        return codeset;
    }
    const std::string named = CharsetOfLocaleName();
    return named.empty() ? codeset : named;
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
    const std::string codeset = ConsoleCharset();
    if (codeset == "UTF-8")
        return Utf16ToUtf8(clean);
    if (IsAsciiCharset(codeset))
        return ToAscii(clean);
    posix::IconvConversion conversion(codeset.c_str(), "UTF-8");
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

bool StandardOutputFailed() {
    return std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
}

}  // namespace qvrnx::platform
