// SettingsRoot.cpp - key paths and the system-wide settings root.
#include "permission/engine/SettingsRoot.h"

#include <cstdlib>

namespace aclmend {

std::string SystemSettingsRoot() {
    // An unset or empty variable falls back to "/etc/xdg".
    const char* root = std::getenv("QVRNX_SYSTEM_SETTINGS_ROOT");
    return root != nullptr && root[0] != '\0' ? std::string(root) : std::string("/etc/xdg");
}

bool KeyFolderPath(std::string_view keyPath, std::string& relative) {
    relative.clear();
    size_t start = 0;
    // Components are split on both slash kinds and empty ones are skipped, so "\Software\\App/"
    // gives "Software/App"; any "." or ".." component fails. The `<=` bound lets the part after
    // the last separator be read, and an empty path passes with an empty result, which names the
    // settings root itself.
    while (start <= keyPath.size()) {
        size_t end = keyPath.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = keyPath.size();
        }
        const std::string_view name = keyPath.substr(start, end - start);
        if (name == "." || name == "..") {
            return false;
        }
        if (!name.empty()) {
            if (!relative.empty()) {
                relative.push_back('/');
            }
            relative.append(name);
        }
        start = end + 1;
    }
    return true;
}

std::string KeyDisplayPath(std::string_view keyPath) {
    std::string path(keyPath);
    for (char& c : path) {
        if (c == '\\') {
            c = '/';
        }
    }
    // Backslashes become slashes and leading and trailing slashes are cut, so "\A\B\" gives "A/B"
    // and a path made only of slashes gives "".
    const size_t first = path.find_first_not_of('/');
    if (first == std::string::npos) {
        return std::string();
    }
    const size_t last = path.find_last_not_of('/');
    return path.substr(first, last - first + 1);
}

}  // namespace aclmend
