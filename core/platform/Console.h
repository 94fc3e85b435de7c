// Console.h - lines on standard output and standard error, in the console character set: the
// locale's character set on POSIX, the ANSI code page on Windows.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx::platform {

// Call once at program start. POSIX takes the character set from the environment
// (setlocale); Windows sets both streams to binary so that the line ends written are kept.
void InitialiseLocale();

// Converts to the console character set (unmappable characters become "?") and writes the
// text followed by a line end (LF on POSIX; CR LF on Windows, where the line breaks inside the
// text become CR LF too).
void WriteOutputLine(std::u16string_view text);
void WriteErrorLine(std::u16string_view text);

// True when a line could not be written to standard output (a full disk, a closed file).
bool StandardOutputFailed();

// The conversion used by the two functions above. On POSIX the character set is the locale's;
// where the locale is named but not installed, the one its name gives (as "ja_JP.UTF-8" gives
// UTF-8). On Windows it is the ANSI code page (GetACP).
std::string ToLocaleCharset(std::u16string_view text);

}  // namespace qvrnx::platform
