// GuiSettings.cpp - reading the document's settings with their defaults.
#include "gui/GuiSettings.h"

#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/platform/SettingsStore.h"

namespace qvrnx {
namespace {

// Returns an empty string whenever the store reports anything other than kSettingsRead, so a
// missing value and a failed read look the same to ReadGuiSettings, which then applies its
// default.
std::u16string ReadText(const platform::SettingsStore& settings, std::u16string_view name) {
    std::u16string value;
    if (settings.ReadString(platform::kProductKey, {}, name, value) != platform::kSettingsRead)
        return {};
    return value;
}

// Missing or unreadable numbers become 0, which EncodingOfCode maps to Shift-JIS.
int32_t ReadCode(const platform::SettingsStore& settings, std::u16string_view name) {
    uint32_t value = 0;
    if (settings.ReadNumber(platform::kProductKey, {}, name, value) != platform::kSettingsRead)
        return 0;
    return static_cast<int32_t>(value);
}

}  // namespace

GuiSettings ReadGuiSettings(const platform::SettingsStore& settings) {
    GuiSettings values;
    values.cobolCode = ReadCode(settings, u"CobolCode");
    values.countCode = ReadCode(settings, u"SysCountCode");
    values.outputCode = ReadCode(settings, u"RuntallixCode");
    // The default folder is settled first because an empty current folder falls back to it.
    values.defaultFolder = platform::DocumentsFolder();
    if (values.defaultFolder.empty())
        values.defaultFolder = platform::CurrentFolder();
    values.currentFolder = ReadText(settings, u"CurrentFolder");
    if (values.currentFolder.empty())
        values.currentFolder = values.defaultFolder;
    values.exclusionEditor = ReadText(settings, u"ExceptionEditPrg");
    values.csvViewer = ReadText(settings, u"CsvDisplayPrg");
    values.workFolder = ReadText(settings, u"WorkFolder");
    // An empty stored work folder is replaced here, so callers always get a non-empty folder
    // unless TemporaryFolder itself returns empty.
    if (values.workFolder.empty())
        values.workFolder = platform::TemporaryFolder();
    return values;
}

}  // namespace qvrnx
