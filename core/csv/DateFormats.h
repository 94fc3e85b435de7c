// DateFormats.h - how the CSV forms show stored dates and their creation time stamp, by the
// user interface language and the user's default language.
#pragma once

#include <string>
#include <string_view>

#include "core/platform/Clock.h"

namespace qvrnx {

// A stored date (year in its first four characters, month in the 6th and 7th, day in the
// last two) as MM-DD-YYYY when the interface is Japanese and the user's language English, or
// the interface English and the user's language not Japanese; else as YYYY-MM-DD. Empty for
// any other interface language and for a stored date shorter than 10 characters.
std::u16string FormatDisplayDate(std::u16string_view stored, int uiLanguage, int userLanguage);

// The creation time stamp: Japanese interface: "MM/DD/YYYY hh:mm:ss" for an English user,
// else "YYYY年MM月DD日 hh時mm分ss秒"; English interface: "YYYY/MM/DD hh:mm:ss" for a Japanese
// user, else "MM/DD/YYYY hh:mm:ss"; any other interface language: empty.
std::u16string FormatCreationTime(const platform::LocalTime& time, int uiLanguage,
                                  int userLanguage);

}  // namespace qvrnx
