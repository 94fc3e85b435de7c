// Unicode.h - plain UTF-8 <-> UTF-16 conversion for texts that are known to be Unicode.
//
// These are for file names, catalogue sources and the like. The byte-exact converters of
// text files (with their own rules for odd input) live in TextFileConverters.h.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx {

// Decodes UTF-8; a malformed sequence becomes U+FFFD. Supplementary characters become
// surrogate pairs.
std::u16string Utf8ToUtf16(std::string_view utf8);

// Encodes UTF-16; surrogate pairs become four-byte sequences, a lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace qvrnx
