// FileFinder.h - finds the files of given extensions under a folder, breadth first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvrnx {

// Paths of the files under `folder` whose names end with "." and one of `extensions` (compared
// without regard to case). The folder's own files come first, extension by extension, each
// group in name order; then, with `searchSubfolders`, the files of its subfolders in the same
// way, level by level (breadth first), subfolders in name order.
std::vector<std::u16string> FindFilesByExtension(std::u16string_view folder,
                                                 const std::vector<std::u16string>& extensions,
                                                 bool searchSubfolders);

}  // namespace qvrnx
