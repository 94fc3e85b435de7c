// Words.h - ASCII case rules for the tool's words, extensions and folder names.
//
// Strings are 8-bit; only the ASCII letters change case, every other byte compares as it is.
#pragma once

#include <string>
#include <string_view>

namespace aclmend {

inline char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) {
            return false;
        }
    }
    return true;
}

inline void AppendUpper(std::string& out, std::string_view text) {
    for (char c : text) {
        out.push_back(UpperAscii(c));
    }
}

}  // namespace aclmend
