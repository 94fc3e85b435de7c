// SystemErrorText.cpp - the system's description of a Win32 error code (FormatMessageW), in
// the language Windows chooses for the user, without its closing line break.
#include "core/platform/SystemErrorText.h"

#include <windows.h>

#include <string>

#include "core/base/Unicode.h"
#include "core/platform/win32/WideText.h"

namespace qvrnx::platform {
namespace {

std::u16string WithoutTrailingBreaks(std::u16string text) {
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' ')) {
        text.pop_back();
    }
    return text;
}

}  // namespace

std::u16string SystemErrorText(int error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(error), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0 || buffer == nullptr) {
        return Utf8ToUtf16("Error " + std::to_string(error));
    }
    std::u16string text = win32::FromWide(std::wstring_view(buffer, length));
    LocalFree(buffer);
    return WithoutTrailingBreaks(std::move(text));
}

}  // namespace qvrnx::platform
