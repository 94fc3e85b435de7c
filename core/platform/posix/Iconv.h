// Iconv.h - an owned iconv conversion and a loop that runs a whole input through it,
// replacing what cannot be converted.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace qvrnx::platform::posix {

// iconv's name of UTF-16 in this machine's byte order (the layout of char16_t).
const char* NativeUtf16Name();

// Called where the input cannot be converted (invalid or incomplete at its end) with the
// rest of the input; appends a replacement to `out` and returns how many input bytes to
// skip (at least one is skipped in any case).
using InvalidInputHandler = std::function<size_t(std::string_view rest, std::string& out)>;

class IconvConversion {
  public:
    // Not valid (IsValid false) when iconv lacks the pair.
    IconvConversion(const char* to, const char* from);
    ~IconvConversion();
    IconvConversion(const IconvConversion&) = delete;
    IconvConversion& operator=(const IconvConversion&) = delete;

    bool IsValid() const { return handle_ != nullptr; }

    // Converts all of `input` and appends the result to `out`.
    void ConvertAll(std::string_view input, std::string& out, const InvalidInputHandler& onInvalid);

  private:
    void* handle_ = nullptr;
};

// Appends the bytes of UTF-16 text in machine order to `out`.
void AppendUtf16Units(std::string_view bytes, std::u16string& out);

// Appends one UTF-16 unit, in machine order, to a byte string.
void AppendUnitBytes(char16_t unit, std::string& out);

}  // namespace qvrnx::platform::posix
