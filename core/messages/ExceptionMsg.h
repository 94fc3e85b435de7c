// ExceptionMsg.h - turns the cause of a file or archive failure into its "Details" text.
#pragma once

#include <string>

#include "core/base/CoreErrors.h"

namespace qvrnx {

class CQVRNXExceptionMsg {
  public:
    // Empties `text`, then for kind 0 (file) and cause 0..14 copies catalogue text 11000 + cause,
    // for kind 1 (archive) and cause 0..7 catalogue text 12000 + cause; anything else leaves
    // `text` empty.
    void GetCauseMessage(int kind, unsigned cause, std::u16string& text) const;
};

// The "Details" text of a file failure: the cause text 11000 + cause.
std::u16string FileCauseText(FileCause cause);
// The same for a failure that the operating system told by its error number.
std::u16string FileCauseText(int osError);

}  // namespace qvrnx
