// MissingResourceNotice.cpp - the two-language notice of a missing resource library.
#include "gui/MissingResourceNotice.h"

#include <QMessageBox>

#include "core/base/Unicode.h"
#include "core/messages/MessageFormat.h"
#include "core/platform/Language.h"
#include "viewer/QtText.h"

namespace qvrnx {

// Only users whose default language is US English or Japanese get a box; any other language
// returns false at once and shows nothing.
bool ShowMissingResourceNotice(const std::string& libraryFileName) {
    const int language = platform::UserDefaultLanguage();
    if (language != platform::kLanguageEnglishUs && language != platform::kLanguageJapanese)
        return false;
    // The %s in the chosen text is replaced by the library's file name, converted from UTF-8, so
    // the box names the file that could not be loaded.
    const std::u16string_view notice = language == platform::kLanguageJapanese
                                           ? u"ファイル(%s)が見つかりません。"
                                           : u"%s not found!";
    QMessageBox box(QMessageBox::Critical, QStringLiteral("LUMORAN QV-RUNTALLIX"),
                    ToQString(FormatStringArgument(notice, Utf8ToUtf16(libraryFileName))),
                    QMessageBox::Ok);
    box.exec();
    return true;
}

}  // namespace qvrnx
