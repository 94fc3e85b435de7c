// RecentFileList.cpp - the recent-file list and its settings values.
#include "gui/RecentFileList.h"

#include "core/platform/SettingsStore.h"
#include "viewer/QtText.h"

namespace qvrnx {
namespace {

// The section lies under the product key of the settings.
constexpr std::u16string_view kSection = u"Recent File List";

// Index 0 gives "File1" and index 4 gives "File5".
std::u16string EntryName(int index) {
    return u"File" + ToU16(QString::number(index + 1));
}

}  // namespace

void CRecentFileList::ReadList(const platform::SettingsStore& settings) {
    files_.clear();
    for (int index = 0; index < kSize; ++index) {
        // Entries that cannot be read are skipped, so later ones move up: with only File2 and
        // File4 present the list holds two paths.
        std::u16string value;
        if (settings.ReadString(platform::kProductKey, kSection, EntryName(index), value) ==
            platform::kSettingsRead) {
            files_.append(ToQString(value));
        }
    }
}

void CRecentFileList::WriteList(platform::SettingsStore& settings) const {
    for (int index = 0; index < kSize; ++index) {
        // All five names are written, with empty values past the list's end, so entries left from
        // a longer list are overwritten.
        settings.WriteString(platform::kProductKey, kSection, EntryName(index),
                             index < files_.size() ? ToU16(files_[index]) : std::u16string());
    }
}

void CRecentFileList::Add(const QString& path) {
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > kSize)
        files_.removeLast();
}

void CRecentFileList::Remove(int index) {
    // An index out of range is ignored.
    if (index >= 0 && index < files_.size())
        files_.removeAt(index);
}

}  // namespace qvrnx
