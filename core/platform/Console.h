// Console.h - lines on standard output and standard error, in the locale's character set.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx::platform {

// Takes the character set from the environment (setlocale); call once at program start.
void InitialiseLocale();

// Converts to the locale's charset (unmappable characters become "?") and writes the text
// followed by a line end.
void WriteOutputLine(std::u16string_view text);
void WriteErrorLine(std::u16string_view text);

// True when a line could not be written to standard output (a full disk, a closed file).
bool StandardOutputFailed();

// The conversion used by the two functions above. The character set is the locale's; where
// the locale is named but not installed, the one its name gives (as "ja_JP.UTF-8" gives UTF-8).
std::string ToLocaleCharset(std::u16string_view text);

}  // namespace qvrnx::platform
