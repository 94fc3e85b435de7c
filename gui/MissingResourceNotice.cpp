// MissingResourceNotice.cpp - the two-language notice of a missing resource library.
#include "gui/MissingResourceNotice.h"

#include <QMessageBox>

#include "core/messages/MissingLibraryNotice.h"
#include "core/platform/Language.h"
#include "viewer/QtText.h"

namespace qvrnx {

bool ShowMissingResourceNotice(const std::string& libraryFileName) {
    const int language = platform::UserDefaultLanguage();
    if (language != platform::kLanguageEnglishUs && language != platform::kLanguageJapanese)
        return false;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("LUMORAN QV-RUNTALLIX"),
                    ToQString(MissingLibraryNotice(language, libraryFileName)), QMessageBox::Ok);
    box.exec();
    return true;
}

}  // namespace qvrnx
