// TimeStamps.cpp - the time stamps of the table command.
#include "table/TimeStamps.h"

#include <cstdio>

#include "core/base/Unicode.h"
#include "core/platform/Language.h"

namespace qvrnx {
namespace {

enum class Order { kYearFirst, kMonthFirst };

// Japanese interface: year first unless the user's language is English. Any other interface
// shows the English texts, and so the English order: year first only when the user's language
// is Japanese.
Order OrderFor(StampLanguages languages) {
    if (languages.ui == platform::kLanguageJapanese) {
        return languages.userDefault == platform::kLanguageEnglishUs ? Order::kMonthFirst
                                                                     : Order::kYearFirst;
    }
    return languages.userDefault == platform::kLanguageJapanese ? Order::kYearFirst
                                                                : Order::kMonthFirst;
}

template <class... Args>
std::u16string Printf(const char* format, Args... args) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return Utf8ToUtf16(buffer);
}

// The year printed with "%4d", then its last two characters.
std::string YearLastTwo(int year) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%4d", year);
    const std::string text(buffer);
    return text.size() >= 2 ? text.substr(text.size() - 2) : text;
}

}  // namespace

StampLanguages StampLanguages::Current() {
    return {platform::UiLanguage(), platform::UserDefaultLanguage()};
}

std::u16string MessageTimeStamp(const platform::LocalTime& t, StampLanguages languages) {
    switch (OrderFor(languages)) {
        case Order::kYearFirst:
            return Printf("%04d/%02d/%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                          t.second);
        case Order::kMonthFirst:
            break;
    }
    return Printf("%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                  t.second);
}

std::u16string FileNameTimeStamp(const platform::LocalTime& t, StampLanguages languages) {
    const std::string year = YearLastTwo(t.year);
    switch (OrderFor(languages)) {
        case Order::kYearFirst:
            return Printf("%s%02d%02d%02d%02d%02d%03d", year.c_str(), t.month, t.day, t.hour,
                          t.minute, t.second, t.millisecond);
        case Order::kMonthFirst:
            break;
    }
    return Printf("%02d%02d%s%02d%02d%02d%03d", t.month, t.day, year.c_str(), t.hour, t.minute,
                  t.second, t.millisecond);
}

std::u16string CurrentMessageTimeStamp() {
    return MessageTimeStamp(platform::CurrentLocalTime(), StampLanguages::Current());
}

}  // namespace qvrnx
