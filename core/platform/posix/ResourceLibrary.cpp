// ResourceLibrary.cpp - message libraries as shared objects opened with dlopen.
#include "core/platform/ResourceLibrary.h"

#include <dlfcn.h>

#include "core/base/Unicode.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"

namespace qvrnx::platform {
namespace {

using TextFunction = const char* (*)();
using SizeFunction = unsigned long (*)();

// These names are looked up in the opened library: the text and size functions are required, and
// the picture function is optional.
constexpr const char* kTextSymbol = "qvrnx_catalogue_text";
constexpr const char* kSizeSymbol = "qvrnx_catalogue_size";
constexpr const char* kPictureSymbol = "qvrnx_picture_data";

}  // namespace

std::unique_ptr<ResourceLibrary> ResourceLibrary::Load(std::string_view name,
                                                       std::u16string_view folder) {
    // An empty folder means the program's own folder.
    std::u16string base = folder.empty() ? ProgramFolder() : std::u16string(folder);
    if (base.empty())
        return nullptr;  // a bare name would make dlopen search the system
    std::u16string path = JoinPath(base, Utf8ToUtf16(FileName(name)));
    // RTLD_NOW resolves all of the library's symbols while it loads, so a library with unresolved
    // symbols fails here; RTLD_LOCAL keeps its symbols from being used by later loads.
    void* handle = dlopen(Utf16ToUtf8(path).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr)
        return nullptr;
    auto text = reinterpret_cast<TextFunction>(dlsym(handle, kTextSymbol));
    auto size = reinterpret_cast<SizeFunction>(dlsym(handle, kSizeSymbol));
    // The text function is called once; the view built from its result is kept for the lifetime of
    // the object.
    const char* bytes = text ? text() : nullptr;
    // On failure the handle is closed before returning, so a library that lacks a symbol is not
    // left loaded.
    if (size == nullptr || bytes == nullptr) {
        dlclose(handle);
        return nullptr;
    }
    auto pictures = reinterpret_cast<PictureFunction>(dlsym(handle, kPictureSymbol));
    return std::unique_ptr<ResourceLibrary>(
        new ResourceLibrary(handle, std::string_view(bytes, size()), pictures));
}

std::string_view ResourceLibrary::Picture(const std::string& key) const {
    if (pictures_ == nullptr)
        return {};
    unsigned long size = 0;
    // The picture function reports the length through size; a null pointer means the key has no
    // picture, and the result is then an empty view.
    const char* bytes = pictures_(key.c_str(), &size);
    return bytes == nullptr ? std::string_view() : std::string_view(bytes, size);
}

ResourceLibrary::~ResourceLibrary() {
    // Closing can unload the library, so views from the catalogue or Picture must not outlive this
    // object.
    dlclose(handle_);
}

std::string ResourceLibrary::FileName(std::string_view name) {
    return std::string(name) + ".so";
}

}  // namespace qvrnx::platform
