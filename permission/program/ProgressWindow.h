// ProgressWindow.h - aclmend's one window: a progress bar with a caption (Qt Widgets).
#pragma once

#include <memory>

#include "permission/program/Tool.h"

namespace aclmend {

// True when a window system may be there: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is set.
bool DisplayConfigured();

// The window, shown at once, or null without a display. When the configured platform cannot be
// reached Qt falls back to its offscreen platform, so a missing display never stops the tool.
std::unique_ptr<Progress> OpenProgressWindow(int& argc, char** argv);

}  // namespace aclmend
