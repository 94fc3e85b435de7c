// DateFormats.cpp - how the CSV forms show stored dates and their creation time stamp.
#include "core/csv/DateFormats.h"

#include <cstdio>

#include "core/base/Unicode.h"
#include "core/platform/Language.h"

namespace qvrnx {
namespace {

// A stored date needs at least 10 characters: year at positions 0–3, month at 5–6, and the day
// taken from the end.
constexpr size_t kStoredDateLength = 10;

enum class DateOrder { MonthFirst, YearFirst };

// A Japanese interface shows year first unless the user's language is English. Every other
// interface shows the English texts and the English order: year first only for a Japanese user.
DateOrder DisplayDateOrder(int uiLanguage, int userLanguage) {
    // Japanese interface with an English user gives MonthFirst, and with any other user YearFirst.
    // Any other interface with a Japanese user gives YearFirst, and otherwise MonthFirst.
    if (uiLanguage == platform::kLanguageJapanese) {
        return userLanguage == platform::kLanguageEnglishUs ? DateOrder::MonthFirst
                                                            : DateOrder::YearFirst;
    }
    return userLanguage == platform::kLanguageJapanese ? DateOrder::YearFirst
                                                       : DateOrder::MonthFirst;
}

enum class StampStyle { MonthFirst, YearFirst, JapaneseLong };

// This is the same choice as DisplayDateOrder, except that the Japanese-interface, non-English
// case gets the long style with Japanese unit characters instead of plain year-first.
StampStyle CreationStampStyle(int uiLanguage, int userLanguage) {
    if (uiLanguage == platform::kLanguageJapanese) {
        return userLanguage == platform::kLanguageEnglishUs ? StampStyle::MonthFirst
                                                            : StampStyle::JapaneseLong;
    }
    return userLanguage == platform::kLanguageJapanese ? StampStyle::YearFirst
                                                       : StampStyle::MonthFirst;
}

// The format is one of three literals, each taking six ints. The result is built as narrow text
// and converted from UTF-8, which the Japanese unit characters of the long style need; snprintf
// truncates anything beyond 96 bytes.
std::u16string FormatStamp(const char* format, int datePart1, int datePart2, int datePart3,
                           int hour, int minute, int secondOfMinute) {
    char text[96];
    std::snprintf(text, sizeof text, format, datePart1, datePart2, datePart3, hour, minute,
                  secondOfMinute);
    return Utf8ToUtf16(text);
}

std::u16string JoinWithHyphens(std::u16string_view first, std::u16string_view second,
                               std::u16string_view third) {
    std::u16string joined(first);
    joined += u'-';
    joined += second;
    joined += u'-';
    joined += third;
    return joined;
}

}  // namespace

std::u16string FormatDisplayDate(std::u16string_view stored, int uiLanguage, int userLanguage) {
    const DateOrder order = DisplayDateOrder(uiLanguage, userLanguage);
    // A stored date shorter than 10 characters yields an empty field.
    if (stored.size() < kStoredDateLength) {
        return {};
    }
    // The characters at positions 4 and 7 are never read, so "YYYY/MM/DD" and "YYYY-MM-DD" give
    // the same parts. For a longer value, the day still comes from the last two characters.
    const std::u16string_view year = stored.substr(0, 4);
    const std::u16string_view month = stored.substr(5, 2);
    const std::u16string_view day = stored.substr(stored.size() - 2);
    return order == DateOrder::MonthFirst ? JoinWithHyphens(month, day, year)
                                          : JoinWithHyphens(year, month, day);
}

std::u16string FormatCreationTime(const platform::LocalTime& time, int uiLanguage,
                                  int userLanguage) {
    // Two styles return inside the switch; JapaneseLong breaks out to the final return. Example:
    // MonthFirst with month 3 and day 7 starts "03/07/", and the year follows unpadded.
    switch (CreationStampStyle(uiLanguage, userLanguage)) {
        case StampStyle::MonthFirst:
            return FormatStamp("%02d/%02d/%d %02d:%02d:%02d", time.month, time.day, time.year,
                               time.hour, time.minute, time.second);
        case StampStyle::YearFirst:
            return FormatStamp("%d/%02d/%02d %02d:%02d:%02d", time.year, time.month, time.day,
                               time.hour, time.minute, time.second);
        case StampStyle::JapaneseLong:
            break;
    }
    return FormatStamp("%d年%02d月%02d日 %02d時%02d分%02d秒", time.year, time.month, time.day,
                       time.hour, time.minute, time.second);
}

}  // namespace qvrnx
