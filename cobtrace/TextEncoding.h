// TextEncoding.h - the two encodings of COBOL sources and COUNT information files, and the
// conversions between them and UTF-16.
#pragma once

#include <string>
#include <string_view>

#include "core/text/TextEncoding.h"

namespace qvrnx::cobtrace {

using ::qvrnx::TextEncoding;

// Decodes bytes of the encoding; malformed input becomes replacement characters.
std::u16string DecodeText(std::string_view bytes, TextEncoding encoding);

// Encodes UTF-16 text; characters the encoding cannot hold become "?" (Shift-JIS).
std::string EncodeText(std::u16string_view text, TextEncoding encoding);

// The text as it reads back after a round trip through the encoding, one UTF-16 unit per
// character the reader of a COUNT file will see: characters Shift-JIS lacks become "?", and
// characters outside the Basic Multilingual Plane become U+FFFD (the COUNT reader decodes a
// four-byte UTF-8 sequence as a single unit). Column positions counted on the result hold in
// the written file.
std::u16string FitForEncoding(std::u16string_view text, TextEncoding encoding);

}  // namespace qvrnx::cobtrace
