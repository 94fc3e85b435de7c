// ResourceLibrary.h - a message library (QVK7TRC1/2/3) loaded by name from the program's folder.
//
// A message library is a shared library (QVK7TRC2.so on POSIX, QVK7TRC2.dll on Windows) that
// exports
//   extern "C" const char* qvrnx_catalogue_text(void);
//   extern "C" unsigned long qvrnx_catalogue_size(void);
// giving the UTF-8 catalogue source it was built from.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qvrnx::platform {

class ResourceLibrary {
  public:
    // Loads FileName(name) from the running program's folder (or from `folder` when given).
    // Returns null when it cannot be loaded or lacks the catalogue exports. Windows shows no
    // error box for a missing library.
    static std::unique_ptr<ResourceLibrary> Load(std::string_view name,
                                                 std::u16string_view folder = {});
    ~ResourceLibrary();
    ResourceLibrary(const ResourceLibrary&) = delete;
    ResourceLibrary& operator=(const ResourceLibrary&) = delete;

    // The catalogue source held by the library (valid while the library is loaded).
    std::string_view CatalogueText() const { return text_; }

    // The file name a library of this name has on this platform ("QVK7TRC2.so",
    // "QVK7TRC2.dll").
    static std::string FileName(std::string_view name);

  private:
    ResourceLibrary(void* handle, std::string_view text) : handle_(handle), text_(text) {}
    void* handle_;
    std::string_view text_;
};

}  // namespace qvrnx::platform
