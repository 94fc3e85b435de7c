// FileTime.h - when a file was last written, as local time.
#pragma once

#include <string_view>

#include "core/platform/Clock.h"

namespace qvrnx::platform {

// 0 and the last modification time of `path` in `time` (milliseconds 0), or the error number.
int LastWriteLocalTime(std::u16string_view path, LocalTime& time);

}  // namespace qvrnx::platform
