// SettingsStore.h - the per-user settings: keys with string and 32-bit number values.
//
// On Windows they are the registry below a root key (HKEY_CURRENT_USER for the user's
// settings). On POSIX they live in one text file in registry export syntax,
// $XDG_CONFIG_HOME/Meridax/LUMORAN/QV-RUNTALLIX_32.reg (XDG_CONFIG_HOME defaults to ~/.config),
// or the file named by QVRNX_SETTINGS_FILE. Keys look like
//   [Software\Meridax\LUMORAN\QV-RUNTALLIX_32\Window]
// and values like "Name"="text" or "Name"=dword:0000002a; writes replace the file atomically.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace qvrnx::platform {

// The product's key below the current user's root.
inline constexpr std::u16string_view kProductKey = u"Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32";

// Results of the read operations.
enum SettingsResult : int {
    kSettingsRead = 0,   // a non-empty value was read
    kSettingsEmpty = 1,  // the value exists but is empty
    kSettingsBufferTooSmall = 2,
    kSettingsNoKey = -2,
    kSettingsNoValue = -3,
    kSettingsFailure = -4,  // any other failure (an unreadable file, for one)
};

class SettingsStore {
  public:
    // The store of the current user (Windows: HKEY_CURRENT_USER; POSIX: QVRNX_SETTINGS_FILE,
    // else the XDG location).
    static SettingsStore ForCurrentUser();
    // `location` is where the values live: on POSIX the settings file, on Windows the name of
    // the root key ("HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"; any other name fails every
    // operation).
    explicit SettingsStore(std::string location) : location_(std::move(location)) {}

    // `basePath` is a key path such as kProductKey; `subKey` may be empty. The string is read
    // into a buffer of `bufferChars` characters including the terminating zero. A missing
    // settings file reads as a missing key (-2); a value of the other type as a missing value
    // (-3).
    int ReadString(std::u16string_view basePath, std::u16string_view subKey,
                   std::u16string_view valueName, std::u16string& value,
                   size_t bufferChars = 260) const;
    // 0 or -1.
    int WriteString(std::u16string_view basePath, std::u16string_view subKey,
                    std::u16string_view valueName, std::u16string_view value);
    // A value of the other type reads as "does not exist" (-3).
    int ReadNumber(std::u16string_view basePath, std::u16string_view subKey,
                   std::u16string_view valueName, uint32_t& value) const;
    // 0 or -1.
    int WriteNumber(std::u16string_view basePath, std::u16string_view subKey,
                    std::u16string_view valueName, uint32_t value);

    const std::string& Location() const { return location_; }

  private:
    std::string location_;
};

}  // namespace qvrnx::platform
