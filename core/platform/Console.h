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

// The conversion used by the two functions above.
std::string ToLocaleCharset(std::u16string_view text);

}  // namespace qvrnx::platform
