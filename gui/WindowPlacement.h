// WindowPlacement.h - the main window's placement, kept in the settings' "Window" section.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

namespace qvrnx::platform {
class SettingsStore;
}

namespace qvrnx {

struct SavedPlacement {
    int top = -1;
    int left = -1;
    int height = -1;
    int width = -1;
};

// The saved values; -1 for each that is missing or unreadable.
SavedPlacement ReadPlacement(const platform::SettingsStore& settings);
// Writes the window's rectangle: its upper-left corner and its extents.
void WritePlacement(platform::SettingsStore& settings, const QRect& rectangle);

// The rectangle to use, or none when the saved placement must be ignored: used only when
// 0 <= top <= desktop height, left >= 0, 0 <= height <= desktop height and
// 0 <= width <= desktop width.
std::optional<QRect> UsablePlacement(const SavedPlacement& saved, const QSize& desktop);

// "StartUPDisplay": 0 (or missing) shows the splash.
bool SplashWanted(const platform::SettingsStore& settings);

}  // namespace qvrnx
