// WindowPlacement.cpp - reading, checking and writing the saved window placement.
#include "gui/WindowPlacement.h"

#include <cstdint>

#include "core/platform/SettingsStore.h"

namespace qvrnx {
namespace {

// Every placement value and the splash flag are read from and written to this section under the
// product key.
constexpr std::u16string_view kWindowSection = u"Window";

// Returns `fallback` on any read result other than kSettingsRead, such as a missing or unreadable
// value. ReadPlacement passes -1 and SplashWanted passes 0.
int ReadInteger(const platform::SettingsStore& settings, std::u16string_view name, int fallback) {
    uint32_t value = 0;
    if (settings.ReadNumber(platform::kProductKey, kWindowSection, name, value) !=
        platform::kSettingsRead) {
        return fallback;
    }
    // The stored 32-bit number is taken back as signed, so a stored 4294967295 reads as -1.
    return static_cast<int>(static_cast<int32_t>(value));
}

void WriteInteger(platform::SettingsStore& settings, std::u16string_view name, int value) {
    // This is the inverse cast, so -1 is stored as 4294967295 and a negative value survives a
    // write followed by a read.
    settings.WriteNumber(platform::kProductKey, kWindowSection, name,
                         static_cast<uint32_t>(static_cast<int32_t>(value)));
}

}  // namespace

SavedPlacement ReadPlacement(const platform::SettingsStore& settings) {
    // The aggregate initializer follows SavedPlacement's field order: top, left, height, width.
    return SavedPlacement{ReadInteger(settings, u"Top", -1), ReadInteger(settings, u"Left", -1),
                          ReadInteger(settings, u"Height", -1),
                          ReadInteger(settings, u"Width", -1)};
}

void WritePlacement(platform::SettingsStore& settings, const QRect& rectangle) {
    WriteInteger(settings, u"Top", rectangle.top());
    WriteInteger(settings, u"Left", rectangle.left());
    WriteInteger(settings, u"Height", rectangle.height());
    WriteInteger(settings, u"Width", rectangle.width());
}

std::optional<QRect> UsablePlacement(const SavedPlacement& saved, const QSize& desktop) {
    // Left has no upper bound. A placement that was never saved reads as -1 everywhere and fails
    // `top >= 0`. Example: {top 100, left 50, height 600, width 800} on a 1920x1080 desktop
    // passes.
    const bool usable = saved.top >= 0 && saved.top <= desktop.height() && saved.left >= 0 &&
                        saved.height >= 0 && saved.height <= desktop.height() && saved.width >= 0 &&
                        saved.width <= desktop.width();
    if (!usable)
        return std::nullopt;
    // QRect takes x, y, width, height, so the example above becomes QRect(50, 100, 800, 600).
    return QRect(saved.left, saved.top, saved.width, saved.height);
}

bool SplashWanted(const platform::SettingsStore& settings) {
    // A missing value falls back to 0 and shows the splash; any non-zero value hides it.
    return ReadInteger(settings, u"StartUPDisplay", 0) == 0;
}

}  // namespace qvrnx
