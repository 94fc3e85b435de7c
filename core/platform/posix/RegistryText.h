// RegistryText.h - the settings file's contents: keys with typed values, read from and
// written as registry export text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvrnx::platform::posix {

struct RegistryValue {
    enum class Type { String, Number, Other };
    std::u16string name;  // empty for the key's default value ("@")
    Type type = Type::String;
    std::u16string text;  // String: the value; Other: the data after "=" exactly as written
    uint32_t number = 0;  // Number
};

struct RegistryKey {
    std::u16string path;
    std::vector<RegistryValue> values;
};

// Keys in file order. Key paths and value names are compared without regard to case.
class RegistryDocument {
  public:
    // A key exists when it has a section of its own or when one of its subkeys has one.
    bool HasKey(std::u16string_view path) const;
    // The value in the key's own section, or null.
    const RegistryValue* FindValue(std::u16string_view path, std::u16string_view name) const;
    // Replaces the value of that name or appends it, creating the key's section as needed.
    void SetValue(std::u16string_view path, RegistryValue value);

    const std::vector<RegistryKey>& Keys() const { return keys_; }

  private:
    RegistryKey& KeySection(std::u16string_view path);
    std::vector<RegistryKey> keys_;
};

// Reads registry export text. Lines that are neither a key, a value nor valid are skipped,
// as are deleted keys ("[-...]"); the header line is not required.
RegistryDocument ParseRegistryText(std::u16string_view text);

// Writes the document as UTF-8 text with the header line "Windows Registry Editor Version 5.00".
std::string FormatRegistryText(const RegistryDocument& document);

}  // namespace qvrnx::platform::posix
