// MyDocument.h - CQVRNXMyDocument: the user's documents folder, where file dialogs without a
// folder of their own start.
#pragma once

#include <string>

namespace qvrnx {

class CQVRNXMyDocument {
  public:
    // The folder, or empty when none can be found.
    std::u16string GetMyDocumentFolder() const;
};

}  // namespace qvrnx
