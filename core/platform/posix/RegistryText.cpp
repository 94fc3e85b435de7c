// RegistryText.cpp - parsing and writing registry export text ("[key]", "name"="text",
// "name"=dword:0000002a).
#include "core/platform/posix/RegistryText.h"
#include "core/base/AsciiCase.h"

#include <cstdio>
#include <optional>

#include "core/base/Unicode.h"
#include "core/platform/PathRules.h"

namespace qvrnx::platform::posix {
namespace {

constexpr std::u16string_view kDwordPrefix = u"dword:";
constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00\n";

bool IsKeyWithin(std::u16string_view key, std::u16string_view path) {
    // The key must continue with a backslash right after the prefix: "A\B\C" is within "a\b", but
    // "A\BC" is not.
    return key.size() > path.size() && key[path.size()] == u'\\' &&
           EqualsIgnoringCase(key.substr(0, path.size()), path);
}

std::optional<uint32_t> ParseDword(std::u16string_view data) {
    // The data must be "dword:" followed by 1 to 8 hex digits, so the number always fits in 32
    // bits.
    if (data.size() <= kDwordPrefix.size() || data.size() > kDwordPrefix.size() + 8 ||
        !EqualsIgnoringCase(data.substr(0, kDwordPrefix.size()), kDwordPrefix)) {
        return std::nullopt;
    }
    uint32_t number = 0;
    for (char16_t c : data.substr(kDwordPrefix.size())) {
        int digit;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        } else {
            return std::nullopt;
        }
        // Each digit shifts the value one hex place: "2a" gives 2, then 2 * 16 + 10 = 42.
        number = number * 16 + static_cast<uint32_t>(digit);
    }
    return number;
}

std::string Quoted(std::u16string_view text) {
    std::u16string escaped = u"\"";
    for (char16_t c : text) {
        // A backslash or quote gets a backslash in front of it, so a"b is written as "a\"b";
        // ReadQuoted reverses this.
        if (c == u'\\' || c == u'"')
            escaped.push_back(u'\\');
        escaped.push_back(c);
    }
    escaped.push_back(u'"');
    return Utf16ToUtf8(escaped);
}

std::string FormatValue(const RegistryValue& value) {
    std::string line = value.name.empty() ? "@" : Quoted(value.name);
    line += '=';
    switch (value.type) {
        case RegistryValue::Type::String:
            line += Quoted(value.text);
            break;
        case RegistryValue::Type::Number: {
            char digits[16];
            // %08x gives eight lowercase digits, so 42 is written as dword:0000002a; 16 bytes hold
            // those 14 characters and the NUL.
            std::snprintf(digits, sizeof digits, "dword:%08x", static_cast<unsigned>(value.number));
            line += digits;
            break;
        }
        case RegistryValue::Type::Other:
            // Other data is written back exactly as it was read, including the newlines of
            // continuation lines.
            line += Utf16ToUtf8(value.text);
            break;
    }
    return line + '\n';
}

// Reads the text one item at a time: a key line, a value (whose quoted parts may run over
// line ends) or any other line.
class Parser {
  public:
    explicit Parser(std::u16string_view text) : text_(text) {}

    RegistryDocument Run() {
        // Each branch leaves pos_ at or past the end of the line it began on, so the loop always
        // moves forward.
        while (SkipBlank()) {
            char16_t c = text_[pos_];
            if (c == u'[') {
                ReadKeyLine();
            } else if (c == u'"' || c == u'@') {
                ReadValue();
            } else {
                RestOfLine();
            }
        }
        return std::move(document_);
    }

  private:
    bool AtEnd() const { return pos_ >= text_.size(); }

    // Unlike SkipSpaces, this crosses line ends, so items may begin after any number of blank
    // lines.
    bool SkipBlank() {
        while (!AtEnd() && (text_[pos_] == u' ' || text_[pos_] == u'\t' || text_[pos_] == u'\r' ||
                            text_[pos_] == u'\n')) {
            ++pos_;
        }
        return !AtEnd();
    }

    void SkipSpaces() {
        while (!AtEnd() && (text_[pos_] == u' ' || text_[pos_] == u'\t'))
            ++pos_;
    }

    std::u16string_view RestOfLine() {
        size_t end = text_.find(u'\n', pos_);
        if (end == std::u16string_view::npos)
            end = text_.size();
        std::u16string_view line = text_.substr(pos_, end - pos_);
        pos_ = end;
        // Trailing CR, spaces and tabs are trimmed, so files with CRLF line ends parse the same as
        // those with LF.
        while (!line.empty() &&
               (line.back() == u'\r' || line.back() == u' ' || line.back() == u'\t')) {
            line.remove_suffix(1);
        }
        return line;
    }

    void ReadKeyLine() {
        std::u16string_view line = RestOfLine();
        // "[]" is too short; "[-...]" marks a deleted key. Both clear haveKey_ so that the values
        // that follow are dropped, not attached to the key before them.
        if (line.size() < 3 || line.back() != u']' || line[1] == u'-') {
            haveKey_ = false;
            return;
        }
        key_ = std::u16string(line.substr(1, line.size() - 2));
        haveKey_ = true;
    }

    // A quoted text with \\ and \" escapes; pos_ is on the opening quote.
    std::optional<std::u16string> ReadQuoted() {
        std::u16string text;
        for (++pos_; !AtEnd(); ++pos_) {
            char16_t c = text_[pos_];
            if (c == u'"') {
                ++pos_;
                return text;
            }
            // The character after a backslash is taken as it is; a backslash at the very end of
            // the text is kept. Without a closing quote the result is nullopt.
            if (c == u'\\' && pos_ + 1 < text_.size())
                c = text_[++pos_];
            text.push_back(c);
        }
        return std::nullopt;
    }

    // Data of another type, with the continuation lines that end in a backslash.
    std::u16string ReadOtherData() {
        std::u16string data(RestOfLine());
        // RestOfLine stops on the '\n', so ++pos_ steps over it before the next line is read;
        // trailing blanks were trimmed, so a backslash followed by spaces still continues the
        // line.
        while (!data.empty() && data.back() == u'\\' && !AtEnd()) {
            data.push_back(u'\n');
            ++pos_;
            data.append(RestOfLine());
        }
        return data;
    }

    std::optional<RegistryValue> ReadValueParts() {
        RegistryValue value;
        // '@' is the key's default value; its name stays empty.
        if (text_[pos_] == u'@') {
            ++pos_;
        } else {
            std::optional<std::u16string> name = ReadQuoted();
            if (!name)
                return std::nullopt;
            value.name = std::move(*name);
        }
        SkipSpaces();
        if (AtEnd() || text_[pos_] != u'=')
            return std::nullopt;
        ++pos_;
        SkipSpaces();
        if (!AtEnd() && text_[pos_] == u'"') {
            std::optional<std::u16string> text = ReadQuoted();
            if (!text)
                return std::nullopt;
            value.text = std::move(*text);
            return value;
        }
        std::u16string data = ReadOtherData();
        // Data that is not a well-formed dword is kept as Other text instead of being rejected.
        if (std::optional<uint32_t> number = ParseDword(data)) {
            value.type = RegistryValue::Type::Number;
            value.number = *number;
        } else {
            value.type = RegistryValue::Type::Other;
            value.text = std::move(data);
        }
        return value;
    }

    void ReadValue() {
        std::optional<RegistryValue> value = ReadValueParts();
        // Whatever follows the value on its line is discarded, and so is the rest of a value that
        // failed to parse.
        RestOfLine();
        // Values that come before any key, or after a deleted or malformed key line, are dropped.
        if (value && haveKey_)
            document_.SetValue(key_, std::move(*value));
    }

    std::u16string_view text_;
    size_t pos_ = 0;
    std::u16string key_;
    bool haveKey_ = false;
    RegistryDocument document_;
};

}  // namespace

bool RegistryDocument::HasKey(std::u16string_view path) const {
    for (const RegistryKey& key : keys_) {
        // A key with no section of its own still exists when a deeper key has one: a section
        // "A\B\C" makes HasKey("a\b") true.
        if (EqualsIgnoringCase(key.path, path) || IsKeyWithin(key.path, path))
            return true;
    }
    return false;
}

const RegistryValue* RegistryDocument::FindValue(std::u16string_view path,
                                                 std::u16string_view name) const {
    for (const RegistryKey& key : keys_) {
        if (!EqualsIgnoringCase(key.path, path))
            continue;
        for (const RegistryValue& value : key.values) {
            if (EqualsIgnoringCase(value.name, name))
                return &value;
        }
    }
    return nullptr;
}

void RegistryDocument::SetValue(std::u16string_view path, RegistryValue value) {
    // Differently cased spellings of a path share one section, the one first created.
    RegistryKey& key = KeySection(path);
    for (RegistryValue& existing : key.values) {
        if (EqualsIgnoringCase(existing.name, value.name)) {
            value.name = std::move(existing.name);  // the first spelling of the name stays
            existing = std::move(value);
            return;
        }
    }
    key.values.push_back(std::move(value));
}

RegistryKey& RegistryDocument::KeySection(std::u16string_view path) {
    for (RegistryKey& key : keys_) {
        if (EqualsIgnoringCase(key.path, path))
            return key;
    }
    // New sections go at the end, so keys keep their file order; the returned reference is valid
    // only until another section is added.
    keys_.push_back(RegistryKey{std::u16string(path), {}});
    return keys_.back();
}

RegistryDocument ParseRegistryText(std::u16string_view text) {
    return Parser(text).Run();
}

std::string FormatRegistryText(const RegistryDocument& document) {
    std::string text(kHeader);
    for (const RegistryKey& key : document.Keys()) {
        // Each section is preceded by a blank line, which keeps it apart from the header and the
        // section before it.
        text += "\n[" + Utf16ToUtf8(key.path) + "]\n";
        for (const RegistryValue& value : key.values)
            text += FormatValue(value);
    }
    return text;
}

}  // namespace qvrnx::platform::posix
