// QvrnxHelp.cpp - the GUI's help pages, opened as the viewer opens its own.
#include "gui/QvrnxHelp.h"

#include "viewer/HelpPages.h"

namespace qvrnx {

bool CQVRNXHelp::ShowHelp(int pageId) const {
    return OpenHelpPage(owner_, pageId);
}

}  // namespace qvrnx
