// SettingsStore.cpp - the settings as a registry export text file, read whole for every
// query and replaced whole (sibling file + rename) for every change.
#include "core/platform/SettingsStore.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "core/base/Unicode.h"
#include "core/platform/File.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/platform/ReplacingFileWriter.h"
#include "core/platform/posix/RegistryText.h"

namespace qvrnx::platform {
namespace {

using posix::RegistryDocument;
using posix::RegistryValue;

// Names an environment variable whose non-empty value replaces the whole default settings path in
// ForCurrentUser.
constexpr const char* kSettingsFileVariable = "QVRNX_SETTINGS_FILE";
// Appended to ConfigFolder's result, which has no trailing slash, so this part begins with one.
constexpr std::string_view kFileBelowConfig = "/Meridax/LUMORAN/QV-RUNTALLIX_32.reg";
// Bytes asked for by each File::Read call in ReadWholeFile; the buffer lives on the stack.
constexpr size_t kReadChunk = 16384;

// Missing covers an absent file or folder: readers report it as no key, and writers start from an
// empty document.
enum class LoadResult { Loaded, Missing, Failed };

std::string EnvironmentBytes(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// XDG_CONFIG_HOME counts only when it is an absolute path. A relative or empty value falls back to
// HOME plus "/.config", and with HOME unset as well the result is "/.config".
std::string ConfigFolder() {
    std::string config = EnvironmentBytes("XDG_CONFIG_HOME");
    if (!config.empty() && config.front() == '/')
        return config;
    return EnvironmentBytes("HOME") + "/.config";
}

std::u16string KeyPath(std::u16string_view basePath, std::u16string_view subKey) {
    while (!basePath.empty() && basePath.back() == u'\\')
        basePath.remove_suffix(1);
    while (!subKey.empty() && subKey.front() == u'\\')
        subKey.remove_prefix(1);
    std::u16string path(basePath);
    if (!subKey.empty()) {
        path.push_back(u'\\');
        path.append(subKey);
    }
    return path;
}

// The file's text: UTF-8 (a byte order mark is dropped), or UTF-16LE after its byte order
// mark as the registry editor exports it.
std::u16string DecodeFileText(std::string_view bytes) {
    // Bytes are paired low byte first from offset 2; an odd trailing byte is left out, since the
    // loop needs both bytes of a unit.
    if (bytes.starts_with("\xFF\xFE")) {
        std::u16string text;
        for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
            text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                                 static_cast<unsigned char>(bytes[i + 1]) << 8));
        }
        return text;
    }
    // The UTF-8 mark is stripped so that it does not reach the parser as a U+FEFF character.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return Utf8ToUtf16(bytes);
}

// Appends to bytes until a Read reports zero bytes. An error from the open or from any read is
// returned as is, and bytes then keeps what was read so far.
int ReadWholeFile(const std::string& path, std::string& bytes) {
    File file;
    if (int error = file.OpenForReading(Utf8ToUtf16(path)))
        return error;
    char chunk[kReadChunk];
    for (;;) {
        size_t got = 0;
        if (int error = file.Read(chunk, sizeof chunk, got))
            return error;
        if (got == 0)
            return 0;
        bytes.append(chunk, got);
    }
}

// Only ENOENT and ENOTDIR count as Missing, so an absent file, or a path through something that is
// not a folder, reads as empty settings. Every other error is Failed and leaves document
// untouched.
LoadResult Load(const std::string& path, RegistryDocument& document) {
    std::string bytes;
    int error = ReadWholeFile(path, bytes);
    if (error == ENOENT || error == ENOTDIR)
        return LoadResult::Missing;
    if (error != 0)
        return LoadResult::Failed;
    document = posix::ParseRegistryText(DecodeFileText(bytes));
    return LoadResult::Loaded;
}

// Creates the folder chain first so that the first save works where no folder exists yet. Begin,
// Write and Commit run in that order and stop at the first failure, which, like a folder failure,
// becomes -1.
int SaveReplacing(const std::string& path, const RegistryDocument& document) {
    const std::u16string target = Utf8ToUtf16(path);
    const std::u16string folder = SplitPath(target).folder;
    if (!folder.empty() && CreateFolderChain(folder) != 0)
        return -1;
    const std::string text = posix::FormatRegistryText(document);
    ReplacingFileWriter writer;
    if (writer.Begin(target) != 0 || writer.Write(text.data(), text.size()) != 0 ||
        writer.Commit() != 0) {
        return -1;
    }
    return 0;
}

// Looks the value up; a result other than kSettingsRead ends the read with that result.
int FindTypedValue(const std::string& file, std::u16string_view keyPath,
                   std::u16string_view valueName, RegistryValue::Type type, RegistryValue& found) {
    RegistryDocument document;
    switch (Load(file, document)) {
        case LoadResult::Missing:
            return kSettingsNoKey;
        case LoadResult::Failed:
            return kSettingsFailure;
        case LoadResult::Loaded:
            break;
    }
    // The key is checked apart from the value, so an absent key gives kSettingsNoKey while a
    // present key without the value gives kSettingsNoValue.
    if (!document.HasKey(keyPath))
        return kSettingsNoKey;
    const RegistryValue* value = document.FindValue(keyPath, valueName);
    // A type mismatch counts as absent: a number read through ReadString, for example, gives
    // kSettingsNoValue.
    if (value == nullptr || value->type != type)
        return kSettingsNoValue;
    found = *value;
    return kSettingsRead;
}

// Each change is a full load, edit and rewrite. A missing file starts an empty document, so the
// first write creates a file holding only this value. A failed load returns -1 before saving,
// since saving then would replace the unreadable file with a document lacking its values.
int Store(const std::string& file, std::u16string_view keyPath, RegistryValue value) {
    RegistryDocument document;
    if (Load(file, document) == LoadResult::Failed)
        return -1;
    document.SetValue(keyPath, std::move(value));
    return SaveReplacing(file, document);
}

}  // namespace

// A non-empty environment value is used as given; otherwise the path is the config folder plus the
// fixed relative file.
SettingsStore SettingsStore::ForCurrentUser() {
    std::string file = EnvironmentBytes(kSettingsFileVariable);
    if (file.empty())
        file = ConfigFolder() + std::string(kFileBelowConfig);
    return SettingsStore(std::move(file));
}

int SettingsStore::ReadString(std::u16string_view basePath, std::u16string_view subKey,
                              std::u16string_view valueName, std::u16string& value,
                              size_t bufferChars) const {
    RegistryValue found;
    int result = FindTypedValue(filePath_, KeyPath(basePath, subKey), valueName,
                                RegistryValue::Type::String, found);
    if (result != kSettingsRead)
        return result;
    // An empty string is reported as kSettingsEmpty, not as a read.
    if (found.text.empty())
        return kSettingsEmpty;
    // bufferChars counts a terminator: a 5-character text needs at least 6, and with 5 the result
    // is kSettingsBufferTooSmall. value is left unchanged on every result but kSettingsRead.
    if (found.text.size() + 1 > bufferChars)
        return kSettingsBufferTooSmall;
    value = std::move(found.text);
    return kSettingsRead;
}

// Every call rewrites the whole file through Store, so two values need two rewrites.
int SettingsStore::WriteString(std::u16string_view basePath, std::u16string_view subKey,
                               std::u16string_view valueName, std::u16string_view value) {
    RegistryValue stored;
    stored.name = std::u16string(valueName);
    stored.type = RegistryValue::Type::String;
    stored.text = std::u16string(value);
    return Store(filePath_, KeyPath(basePath, subKey), std::move(stored));
}

// A 32-bit number is never empty; kSettingsEmpty stays among the results for the callers,
// which treat every result other than kSettingsRead alike.
int SettingsStore::ReadNumber(std::u16string_view basePath, std::u16string_view subKey,
                              std::u16string_view valueName, uint32_t& value) const {
    RegistryValue found;
    int result = FindTypedValue(filePath_, KeyPath(basePath, subKey), valueName,
                                RegistryValue::Type::Number, found);
    if (result != kSettingsRead)
        return result;
    // value is written only here, so it keeps its old contents on any other result.
    value = found.number;
    return kSettingsRead;
}

int SettingsStore::WriteNumber(std::u16string_view basePath, std::u16string_view subKey,
                               std::u16string_view valueName, uint32_t value) {
    RegistryValue stored;
    stored.name = std::u16string(valueName);
    stored.type = RegistryValue::Type::Number;
    stored.number = value;
    return Store(filePath_, KeyPath(basePath, subKey), std::move(stored));
}

}  // namespace qvrnx::platform
