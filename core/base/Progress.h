// Progress.h - how a long job tells its progress: the step it is on (for a status line) and
// how far a long read has come (for a progress bar).
#pragma once

namespace qvrnx {

// A job calls what it has to tell; a receiver overrides what it shows and ignores the rest.
class Progress {
  public:
    virtual ~Progress() = default;

    // A new step begins; `messageId` names the catalogue text to show ("The COBOL source file
    // is being read.").
    virtual void SetProgressText(int messageId) { static_cast<void>(messageId); }

    // How far the current step has come, in thousandths of the whole (1 to 1000).
    virtual void SetProgress(int perMille) { static_cast<void>(perMille); }
};

}  // namespace qvrnx
