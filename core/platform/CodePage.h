// CodePage.h - conversions between UTF-16 and other character sets: iconv on POSIX,
// MultiByteToWideChar and WideCharToMultiByte on Windows, with the same replacements on both.
//
// Code page 932 is the Microsoft variant of Shift-JIS ("CP932" in glibc).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qvrnx::platform {

// Character that stands for input bytes that are not valid in code page 932.
inline constexpr char16_t kCp932Undecodable = 0x30FB;
// Byte that stands for characters that have no code page 932 form.
inline constexpr char kCp932Unmappable = '?';

class CodePageConverter {
  public:
    enum class Kind {
        Cp932ToUtf16,  // undecodable bytes become kCp932Undecodable
        Utf16ToCp932,  // unmappable characters become kCp932Unmappable
        Utf8ToUtf16,   // malformed sequences become U+FFFD
    };
    // Null when the platform lacks the converter.
    static std::unique_ptr<CodePageConverter> Create(Kind kind);
    ~CodePageConverter();
    CodePageConverter(const CodePageConverter&) = delete;
    CodePageConverter& operator=(const CodePageConverter&) = delete;

    // Byte input (CP932 or UTF-8) to UTF-16. Appends to `out`.
    void ToUtf16(std::string_view bytes, std::u16string& out);
    // UTF-16 to CP932. Appends to `out`.
    void FromUtf16(std::u16string_view text, std::string& out);

  private:
    CodePageConverter(Kind kind, void* handle) : kind_(kind), handle_(handle) {}
    Kind kind_;
    void* handle_;
};

}  // namespace qvrnx::platform
