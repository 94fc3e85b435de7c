// Clock.h - the local date and time, for time stamps in forms, file names and logs.
#pragma once

namespace qvrnx::platform {

struct LocalTime {
    int year = 0;    // e.g. 2026
    int month = 0;   // 1 to 12
    int day = 0;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 60
    int millisecond = 0;
};

LocalTime CurrentLocalTime();

}  // namespace qvrnx::platform
