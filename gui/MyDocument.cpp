// MyDocument.cpp - the documents folder from the platform layer.
#include "gui/MyDocument.h"

#include "core/platform/FileSystem.h"

namespace qvrnx {

std::u16string CQVRNXMyDocument::GetMyDocumentFolder() const {
    return platform::DocumentsFolder();
}

}  // namespace qvrnx
