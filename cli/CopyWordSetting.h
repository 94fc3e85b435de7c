// CopyWordSetting.h - the "UseCopyWord" setting that switches the COPY-phrase mode on: COPY
// phrases get companion COUNTLOG files and their own sections in the CSV forms.
#pragma once

#include "core/platform/SettingsStore.h"

namespace qvrnx {

// True when the product key's 32-bit value "UseCopyWord" can be read and equals 1 (a missing
// key or value, or a value of another type, means off).
bool ReadUseCopyWord(const platform::SettingsStore& store);

}  // namespace qvrnx
