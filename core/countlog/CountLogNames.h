// CountLogNames.h - the names of COUNTLOG files: the COUNTLOG folder, the program name and
// ".clg", and for the COPY-phrase companion "___COPY.clg".
//
// The endings are the installed catalogue's texts 20258 and 20357, which every message library
// holds alike; without an installed catalogue they are ".clg" and "___COPY.clg".
#pragma once

#include <string>
#include <string_view>

namespace qvrnx {

// ".clg".
std::u16string CountLogExtension();
// "___COPY.clg".
std::u16string CompanionSuffix();

// "<folder>/<program name>.clg" and "<folder>/<program name>___COPY.clg".
std::u16string CountLogPath(std::u16string_view folder, std::u16string_view programName);
std::u16string CompanionPath(std::u16string_view folder, std::u16string_view programName);

// The companion of the COUNTLOG file `countLogPath`: its path without the last four characters
// (".clg") followed by "___COPY.clg".
std::u16string CompanionPathOf(std::u16string_view countLogPath);

// True when `path` ends in "___COPY.clg", compared without regard to case.
bool IsCompanionPath(std::u16string_view path);

}  // namespace qvrnx
