// SettingsStore.cpp - the settings in the registry: string values (REG_SZ) and 32-bit numbers
// (REG_DWORD) below a root key, with the results of the four settings operations.
#include "core/platform/SettingsStore.h"

#include <windows.h>

#include <string>
#include <vector>

#include "core/platform/win32/WideText.h"

namespace qvrnx::platform {
namespace {

using win32::Wide;

// Result of Store on any failure; WriteString and WriteNumber return it as is, and 0 on success.
constexpr int kWriteFailed = -1;

// The root key a store's location names, or null.
HKEY RootKey(const std::string& location) {
    // Only these two exact, case-sensitive spellings name a root. Any other location gives null,
    // which FindValue reports as kSettingsFailure and Store as kWriteFailed.
    if (location == "HKEY_CURRENT_USER") {
        return HKEY_CURRENT_USER;
    }
    if (location == "HKEY_LOCAL_MACHINE") {
        return HKEY_LOCAL_MACHINE;
    }
    return nullptr;
}

// Joins the parts with exactly one backslash at the seam. For basePath "Software\App\" and subKey
// "\Window", the trailing and leading backslashes are trimmed to give "Software\App\Window". An
// empty subKey yields the base path alone, with no trailing backslash. Separators inside either
// part are left as they are.
std::wstring KeyPath(std::u16string_view basePath, std::u16string_view subKey) {
    while (!basePath.empty() && basePath.back() == u'\\') {
        basePath.remove_suffix(1);
    }
    while (!subKey.empty() && subKey.front() == u'\\') {
        subKey.remove_prefix(1);
    }
    std::u16string path(basePath);
    if (!subKey.empty()) {
        path.push_back(u'\\');
        path.append(subKey);
    }
    return Wide(path);
}

// An open key, closed when it goes.
class OpenKey {
  public:
    // Use one OpenKey per open. The destructor closes only the handle held in key_.
    OpenKey() = default;
    ~OpenKey() {
        if (key_ != nullptr) {
            RegCloseKey(key_);
        }
    }
    // Copying is deleted so that a handle is closed by exactly one object.
    OpenKey(const OpenKey&) = delete;
    OpenKey& operator=(const OpenKey&) = delete;

    // Opened with KEY_QUERY_VALUE only, so the handle can read values but not set them.
    LSTATUS OpenForReading(HKEY root, const std::wstring& path) {
        return RegOpenKeyExW(root, path.c_str(), 0, KEY_QUERY_VALUE, &key_);
    }
    // RegCreateKeyExW opens the key if it exists and otherwise creates it, with any missing keys
    // above it, as a non-volatile key. The handle gets KEY_SET_VALUE only.
    LSTATUS CreateForWriting(HKEY root, const std::wstring& path) {
        return RegCreateKeyExW(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                               KEY_SET_VALUE, nullptr, &key_, nullptr);
    }
    HKEY Get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

// Opens the key and learns the value's type and size; kSettingsRead when both exist.
int FindValue(HKEY root, const std::wstring& keyPath, std::u16string_view valueName, OpenKey& key,
              DWORD& type, DWORD& bytes) {
    // A location RootKey does not know is a failure, not a missing key.
    if (root == nullptr) {
        return kSettingsFailure;
    }
    const LSTATUS opened = key.OpenForReading(root, keyPath);
    // A missing key or path becomes kSettingsNoKey, so callers can tell a setting never written
    // from a real error. Other open errors, such as access denied, are kSettingsFailure.
    if (opened == ERROR_FILE_NOT_FOUND || opened == ERROR_PATH_NOT_FOUND) {
        return kSettingsNoKey;
    }
    if (opened != ERROR_SUCCESS) {
        return kSettingsFailure;
    }
    // With a null data pointer, the query only fills in the type and the byte size. The callers
    // then size a buffer for the second, real read.
    const LSTATUS queried =
        RegQueryValueExW(key.Get(), Wide(valueName).c_str(), nullptr, &type, nullptr, &bytes);
    // The key exists but has no value of this name.
    if (queried == ERROR_FILE_NOT_FOUND) {
        return kSettingsNoValue;
    }
    return queried == ERROR_SUCCESS ? kSettingsRead : kSettingsFailure;
}

bool IsStringType(DWORD type) {
    // REG_EXPAND_SZ text is returned as stored; environment references are not expanded here.
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

// The text of string data: up to its first terminating zero, if it has one.
std::u16string TextOf(const std::vector<wchar_t>& data) {
    // Stops at the first zero or at the end of the data. For example, data "ab\0cd" gives "ab",
    // and data with no terminator gives all its units.
    size_t length = 0;
    while (length < data.size() && data[length] != L'\0') {
        ++length;
    }
    return win32::FromWide(std::wstring_view(data.data(), length));
}

int Store(const std::string& location, std::u16string_view basePath, std::u16string_view subKey,
          std::u16string_view valueName, DWORD type, const void* data, DWORD bytes) {
    const HKEY root = RootKey(location);
    OpenKey key;
    // The condition short-circuits, so for an unknown root no key is created.
    if (root == nullptr || key.CreateForWriting(root, KeyPath(basePath, subKey)) != ERROR_SUCCESS) {
        return kWriteFailed;
    }
    const LSTATUS written = RegSetValueExW(key.Get(), Wide(valueName).c_str(), 0, type,
                                           static_cast<const BYTE*>(data), bytes);
    return written == ERROR_SUCCESS ? 0 : kWriteFailed;
}

}  // namespace

// Uses one of the two spellings RootKey accepts.
SettingsStore SettingsStore::ForCurrentUser() {
    return SettingsStore("HKEY_CURRENT_USER");
}

// A value of another type reads as missing, as in the settings file of the POSIX build.
int SettingsStore::ReadString(std::u16string_view basePath, std::u16string_view subKey,
                              std::u16string_view valueName, std::u16string& value,
                              size_t bufferChars) const {
    OpenKey key;
    DWORD type = 0;
    DWORD bytes = 0;
    // FindValue opens and sizes the value; its kSettingsNoKey, kSettingsNoValue and
    // kSettingsFailure results pass straight back to the caller.
    const int found =
        FindValue(RootKey(location_), KeyPath(basePath, subKey), valueName, key, type, bytes);
    if (found != kSettingsRead) {
        return found;
    }
    if (!IsStringType(type)) {
        return kSettingsNoValue;
    }
    // One extra zeroed unit beyond the reported size means there is always a terminator for TextOf
    // to find. For 10 bytes the vector holds 6 units (12 bytes), and an odd count such as 11 also
    // gives 6.
    std::vector<wchar_t> data(bytes / sizeof(wchar_t) + 1, L'\0');
    DWORD size = static_cast<DWORD>(data.size() * sizeof(wchar_t));
    // The second query reads the data itself. If the value grew since the first query, the buffer
    // is too small and this returns kSettingsFailure.
    if (RegQueryValueExW(key.Get(), Wide(valueName).c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS) {
        return kSettingsFailure;
    }
    std::u16string text = TextOf(data);
    // A value that is empty, or that starts with a zero, reports kSettingsEmpty.
    if (text.empty()) {
        return kSettingsEmpty;
    }
    // bufferChars must leave room for a terminator. With bufferChars 5, "abcd" fits and "abcde"
    // gives kSettingsBufferTooSmall. value is changed only when the read succeeds.
    if (text.size() + 1 > bufferChars) {
        return kSettingsBufferTooSmall;
    }
    value = std::move(text);
    return kSettingsRead;
}

int SettingsStore::WriteString(std::u16string_view basePath, std::u16string_view subKey,
                               std::u16string_view valueName, std::u16string_view value) {
    const std::wstring text = Wide(value);
    // The count includes the terminating zero that c_str supplies, so "abc" is written as 8 bytes.
    const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return Store(location_, basePath, subKey, valueName, REG_SZ, text.c_str(), bytes);
}

// A number of other than four bytes is not a 32-bit number: it reads as missing.
int SettingsStore::ReadNumber(std::u16string_view basePath, std::u16string_view subKey,
                              std::u16string_view valueName, uint32_t& value) const {
    OpenKey key;
    DWORD type = 0;
    DWORD bytes = 0;
    const int found =
        FindValue(RootKey(location_), KeyPath(basePath, subKey), valueName, key, type, bytes);
    if (found != kSettingsRead) {
        return found;
    }
    // REG_DWORD_BIG_ENDIAN, REG_QWORD and a REG_DWORD stored with a size other than four bytes all
    // read as missing.
    if (type != REG_DWORD || bytes != sizeof(DWORD)) {
        return kSettingsNoValue;
    }
    DWORD number = 0;
    DWORD size = sizeof number;
    if (RegQueryValueExW(key.Get(), Wide(valueName).c_str(), nullptr, &type,
                         reinterpret_cast<BYTE*>(&number), &size) != ERROR_SUCCESS) {
        return kSettingsFailure;
    }
    // value is assigned only after a successful read.
    value = number;
    return kSettingsRead;
}

int SettingsStore::WriteNumber(std::u16string_view basePath, std::u16string_view subKey,
                               std::u16string_view valueName, uint32_t value) {
    // Both types are 32 bits, so the value is kept exactly and written as the four bytes of
    // number.
    const DWORD number = value;
    return Store(location_, basePath, subKey, valueName, REG_DWORD, &number, sizeof number);
}

}  // namespace qvrnx::platform
