// Console.cpp - console lines in the ANSI code page (GetACP) with CR LF line ends (also at the
// line breaks inside a text), "?" for every character the code page cannot show.
#include "core/platform/Console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace qvrnx::platform {
namespace {

constexpr wchar_t kUnmappable = L'?';
constexpr std::string_view kLineEnd = "\r\n";

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Lone surrogates have no form in any code page; a pair has none outside UTF-8. Both become
// one "?" before the conversion, as a character without a form does. A line break inside the
// text becomes CR LF.
std::wstring Prepared(std::u16string_view text, bool keepPairs) {
    std::wstring clean;
    clean.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\n' && (i == 0 || text[i - 1] != u'\r')) {
            clean.append(L"\r\n");
        } else if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            if (keepPairs) {
                clean.push_back(static_cast<wchar_t>(unit));
                clean.push_back(static_cast<wchar_t>(text[i + 1]));
            } else {
                clean.push_back(kUnmappable);
            }
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            clean.push_back(kUnmappable);
        } else {
            clean.push_back(static_cast<wchar_t>(unit));
        }
    }
    return clean;
}

// The default character and the best-fit flag cannot be given for UTF-8.
std::string Converted(UINT codePage, const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char unmappable[] = {'?', '\0'};
    const char* defaultCharacter = utf8 ? nullptr : unmappable;
    const int units = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(codePage, flags, text.data(), units, nullptr, 0,
                                         defaultCharacter, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(codePage, flags, text.data(), units, bytes.data(), size, defaultCharacter,
                        nullptr);
    return bytes;
}

void WriteLine(std::FILE* stream, std::u16string_view text) {
    std::string line = ToLocaleCharset(text);
    line.append(kLineEnd);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

}  // namespace

void InitialiseLocale() {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::string ToLocaleCharset(std::u16string_view text) {
    const UINT codePage = GetACP();
    return Converted(codePage, Prepared(text, codePage == CP_UTF8));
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
