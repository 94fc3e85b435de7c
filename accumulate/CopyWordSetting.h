// CopyWordSetting.h - the "UseCopyWord" setting that switches the COPY-phrase mode on.
#pragma once

#include <cstdint>

#include "core/platform/SettingsStore.h"

namespace qvrnx {

// 1 when the product key's 32-bit value "UseCopyWord" can be read and equals 1, else 0 (a
// missing key or value, or a value of another type, means off).
int32_t ReadCopyWordMode(const platform::SettingsStore& store);

}  // namespace qvrnx
