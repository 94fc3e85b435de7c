// FileTime.cpp - the modification time of a file from stat and localtime_r.
#include "core/platform/FileTime.h"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>

#include "core/base/Unicode.h"

namespace qvrnx::platform {

int LastWriteLocalTime(std::u16string_view path, LocalTime& time) {
    struct stat info;
    if (stat(Utf16ToUtf8(path).c_str(), &info) != 0)
        return errno;
    tm local{};
    localtime_r(&info.st_mtim.tv_sec, &local);
    time = LocalTime{};
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    return 0;
}

}  // namespace qvrnx::platform
