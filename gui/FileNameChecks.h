// FileNameChecks.h - completing a file name typed into a dialog against the current folder,
// and the checks that the Change dialog and the viewer dialog make on it.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx {

// An absolute name stays as it is; any other is joined to `currentFolder`. Either way "." and
// ".." are resolved; a trailing separator is kept.
std::u16string CompleteFileName(std::u16string_view name, std::u16string_view currentFolder);

// The refusal of a completed name, or 0: longer than 255 bytes `tooLongId`; a folder 10401.
int CheckNameLengthAndKind(std::u16string_view completed, int tooLongId);
// A character that names may not hold after the first two, or a trailing separator: 10401.
int CheckNameCharacters(std::u16string_view completed);
// A name that does not exist: 10403.
int CheckNameExists(std::u16string_view completed);

}  // namespace qvrnx
