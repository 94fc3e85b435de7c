// ProgressText.h - receives the progress texts of a long job (a status line in the GUI).
#pragma once

namespace qvrnx {

class ProgressText {
  public:
    virtual ~ProgressText() = default;
    // `messageId` names the catalogue text to show ("The COBOL source file is being read.").
    virtual void SetProgressText(int messageId) = 0;
};

}  // namespace qvrnx
