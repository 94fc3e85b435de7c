// Win32TestSupport.h - helpers of the Win32 platform tests: a scratch folder with paths spelled
// the Windows way, whole-file reads and writes by UTF-16 name, and a registry key of their own.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "core/base/Unicode.h"
#include "tests/core/platform/PlatformTestSupport.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::testsupport {

inline std::wstring W(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

// A scratch folder whose paths use "\".
class WindowsScratch {
  public:
    std::u16string Path() const { return std::filesystem::path(scratch_.Path()).u16string(); }
    std::u16string At(std::u16string_view name) const {
        return Path() + u"\\" + std::u16string(name);
    }

  private:
    ScratchFolder scratch_{"platform"};
};

inline std::string ReadAll(const std::u16string& path) {
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::u16string& path, const std::string& bytes) {
    std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    file << bytes;
}

// Sets the time of the last write of a file, to make it look older than the test.
inline void SetLastWriteTime(const std::u16string& path, WORD year) {
    HANDLE file =
        CreateFileW(W(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    SYSTEMTIME old{};
    old.wYear = year;
    old.wMonth = 1;
    old.wDay = 1;
    FILETIME time{};
    SystemTimeToFileTime(&old, &time);
    EXPECT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
    CloseHandle(file);
}

// A key "Software\QvrnxTests\XXXXXX" below HKEY_CURRENT_USER, deleted with everything in it.
class ScratchKey {
  public:
    ScratchKey() {
        std::random_device seed;
        path_ = u"Software\\QvrnxTests\\" + Utf8ToUtf16(std::to_string(seed()));
    }
    ~ScratchKey() { RegDeleteTreeW(HKEY_CURRENT_USER, W(path_).c_str()); }
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;

    const std::u16string& Path() const { return path_; }

    // Stores a value directly, with any type and data, below `subKey`.
    void Set(std::u16string_view subKey, std::u16string_view name, DWORD type, const void* data,
             DWORD bytes) const {
        HKEY key = nullptr;
        const std::u16string path = subKey.empty() ? path_ : path_ + u"\\" + std::u16string(subKey);
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, W(path).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(
            RegSetValueExW(key, W(name).c_str(), 0, type, static_cast<const BYTE*>(data), bytes),
            ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // The type and the data of a stored value; false when it cannot be read.
    bool Get(std::u16string_view subKey, std::u16string_view name, DWORD& type,
             std::string& data) const {
        const std::u16string path = subKey.empty() ? path_ : path_ + u"\\" + std::u16string(subKey);
        BYTE buffer[4096];
        DWORD size = sizeof buffer;
        if (RegGetValueW(HKEY_CURRENT_USER, W(path).c_str(), W(name).c_str(),
                         RRF_RT_ANY | RRF_NOEXPAND, &type, buffer, &size) != ERROR_SUCCESS) {
            return false;
        }
        data.assign(reinterpret_cast<const char*>(buffer), size);
        return true;
    }

  private:
    std::u16string path_;
};

}  // namespace qvrnx::testsupport
