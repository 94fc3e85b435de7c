// TextEncoding.h - the encodings in which the system reads and writes text files.
#pragma once

namespace qvrnx {

// COUNT information files, COBOL sources, CSV forms and exclusion files are Shift-JIS (code
// page 932) or UTF-8, as the user sets. Inside, every text is UTF-16.
enum class TextEncoding { ShiftJis, Utf8 };

}  // namespace qvrnx
