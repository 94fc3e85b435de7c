// HelpPages.h - opens a help page of the program: the page's path is the running program's
// folder followed by a catalogue text ("Help/en/index.html").
#pragma once

#include <QString>

#include "viewer/ViewerExport.h"

class QWidget;

namespace qvrnx {

// The full path of the help page named by catalogue text `textId`.
QVK7T001_API QString HelpPagePath(int textId);

// Opens the page with the desktop's handler for local files. A missing page, or one the desktop
// cannot open, shows 10042 with its path (error icon, product title) and gives false.
QVK7T001_API bool OpenHelpPage(QWidget* owner, int textId);

}  // namespace qvrnx
