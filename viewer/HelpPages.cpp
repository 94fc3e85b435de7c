// HelpPages.cpp - help pages beside the program, opened by the desktop.
#include "viewer/HelpPages.h"

#include <QDesktopServices>
#include <QUrl>

#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "viewer/MessageBoxes.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"
#include "viewer/ViewerTextIds.h"

namespace qvrnx {

QString HelpPagePath(int textId) {
    return ToQString(
        platform::JoinPath(platform::ProgramFolder(), ToU16(ResourceChain::Text(textId))));
}

bool OpenHelpPage(QWidget* owner, int textId) {
    const QString path = HelpPagePath(textId);
    // A page that the desktop cannot open has failed to start as much as a missing one.
    if (!platform::IsRegularFile(ToU16(path)) ||
        !QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        ShowMessageBox(owner, ResourceChain::Format(viewer_text::kHelpStartFailed, path), {},
                       BoxIcon::Error);
        return false;
    }
    return true;
}

}  // namespace qvrnx
