// MissingLibraryNotice.cpp - the notice a console command prints when its message library is
// missing.
#include "cli/MissingLibraryNotice.h"

#include "core/base/Unicode.h"
#include "core/messages/MessageFormat.h"
#include "core/platform/Language.h"

namespace qvrnx {

namespace {

std::u16string_view NoticeFormat(int userDefaultLanguage) {
    if (userDefaultLanguage == platform::kLanguageJapanese)
        return u"ファイル(%s)が見つかりません。";
    return u"%s not found!";
}

}  // namespace

std::u16string MissingLibraryNotice(int userDefaultLanguage, std::string_view libraryFileName) {
    return FormatStringArgument(NoticeFormat(userDefaultLanguage), Utf8ToUtf16(libraryFileName));
}

}  // namespace qvrnx
