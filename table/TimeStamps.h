// TimeStamps.h - the time stamps of the table command: in messages and log lines, and in the
// names of the CSV files.
#pragma once

#include <string>

#include "core/platform/Clock.h"

namespace qvrnx {

// The languages that choose a time stamp's layout.
struct StampLanguages {
    int ui = 0;           // language of the user interface
    int userDefault = 0;  // the user's default language
    // The languages of the running process.
    static StampLanguages Current();
};

// "MM/DD/YYYY hh:mm:ss" or "YYYY/MM/DD hh:mm:ss" as the languages ask; empty when the user
// interface is neither Japanese nor English.
std::u16string MessageTimeStamp(const platform::LocalTime& time, StampLanguages languages);

// The stamp in CSV file names: the year's last two digits, month, day, hour, minute, second and
// milliseconds, year first or after the day as the languages ask; empty for other languages.
std::u16string FileNameTimeStamp(const platform::LocalTime& time, StampLanguages languages);

// MessageTimeStamp of the clock's current time in the process's languages.
std::u16string CurrentMessageTimeStamp();

}  // namespace qvrnx
