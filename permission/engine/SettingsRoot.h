// SettingsRoot.h - registry keys below HKEY_LOCAL_MACHINE as folders of the system-wide
// settings tree.
//
// A key path such as "SOFTWARE\Meridax\LUMORAN" (or with "/") names the folder
// SOFTWARE/Meridax/LUMORAN below the root named by QVRNX_SYSTEM_SETTINGS_ROOT (default /etc/xdg).
#pragma once

#include <string>
#include <string_view>

namespace aclmend {

// $QVRNX_SYSTEM_SETTINGS_ROOT when set and not empty, else "/etc/xdg".
std::string SystemSettingsRoot();

// The key's folder relative to the root, key names joined with "/" (empty for the root itself).
// False when a key name is "." or "..": no such key can exist.
bool KeyFolderPath(std::string_view keyPath, std::string& relative);

// The key path as it is shown: "\" turned into "/", separators at either end removed.
std::string KeyDisplayPath(std::string_view keyPath);

}  // namespace aclmend
