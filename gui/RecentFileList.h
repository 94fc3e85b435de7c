// RecentFileList.h - the five COUNTLOG files opened last, newest first, kept in the settings'
// "Recent File List" section as "File1" to "File5".
#pragma once

#include <QString>
#include <QStringList>

namespace qvrnx::platform {
class SettingsStore;
}

namespace qvrnx {

class CRecentFileList {
  public:
    static constexpr int kSize = 5;

    void ReadList(const platform::SettingsStore& settings);
    void WriteList(platform::SettingsStore& settings) const;

    // Puts `path` first, dropping an older entry of the same path and the oldest beyond five.
    void Add(const QString& path);
    void Remove(int index);
    const QStringList& Files() const { return files_; }

  private:
    QStringList files_;
};

}  // namespace qvrnx
