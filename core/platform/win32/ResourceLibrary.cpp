// ResourceLibrary.cpp - message libraries as DLLs loaded with LoadLibraryW from a full path,
// with the system's error box for a missing file turned off.
#include "core/platform/ResourceLibrary.h"

#include <windows.h>

#include "core/base/Unicode.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/platform/win32/WideText.h"

namespace qvrnx::platform {
namespace {

using TextFunction = const char* (*)();
using SizeFunction = unsigned long (*)();

// The text and size exports are required. The picture export is optional.
constexpr const char* kTextSymbol = "qvrnx_catalogue_text";
constexpr const char* kSizeSymbol = "qvrnx_catalogue_size";
constexpr const char* kPictureSymbol = "qvrnx_picture_data";

HMODULE AsModule(void* handle) {
    return static_cast<HMODULE>(handle);
}

template <typename Function>
Function Export(HMODULE library, const char* name) {
    // The cast goes through void* to turn GetProcAddress's FARPROC into the typed pointer. The
    // result is null when the name is not exported.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

}  // namespace

std::unique_ptr<ResourceLibrary> ResourceLibrary::Load(std::string_view name,
                                                       std::u16string_view folder) {
    // With no folder given, the program's own folder is used.
    const std::u16string base = folder.empty() ? ProgramFolder() : std::u16string(folder);
    if (base.empty()) {
        return nullptr;  // a bare name would make Windows search its folders
    }
    // The name gets ".dll" and is loaded by full path.
    const std::u16string path = JoinPath(base, Utf8ToUtf16(FileName(name)));
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE library = LoadLibraryW(win32::Wide(path).c_str());
    SetErrorMode(oldMode);
    if (library == nullptr) {
        return nullptr;
    }
    const auto text = Export<TextFunction>(library, kTextSymbol);
    const auto size = Export<SizeFunction>(library, kSizeSymbol);
    const char* bytes = text ? text() : nullptr;
    // The text is read only when exported. Without both exports the DLL is freed and nothing is
    // returned.
    if (size == nullptr || bytes == nullptr) {
        FreeLibrary(library);
        return nullptr;
    }
    const auto pictures = Export<PictureFunction>(library, kPictureSymbol);
    // The object keeps the module handle, which its destructor frees.
    return std::unique_ptr<ResourceLibrary>(
        new ResourceLibrary(library, std::string_view(bytes, size()), pictures));
}

std::string_view ResourceLibrary::Picture(const std::string& key) const {
    if (pictures_ == nullptr) {
        return {};
    }
    unsigned long size = 0;
    // The callback writes the size. Without a callback or a picture for the key, the view is
    // empty.
    const char* bytes = pictures_(key.c_str(), &size);
    return bytes == nullptr ? std::string_view() : std::string_view(bytes, size);
}

ResourceLibrary::~ResourceLibrary() {
    FreeLibrary(AsModule(handle_));
}

// "messages" becomes "messages.dll".
std::string ResourceLibrary::FileName(std::string_view name) {
    return std::string(name) + ".dll";
}

}  // namespace qvrnx::platform
