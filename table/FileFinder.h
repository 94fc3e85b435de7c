// FileFinder.h - finds the files of given extensions under a folder, breadth first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qvrnx {

// A folder of the search that could not be read, with the error number.
struct UnreadableFolder {
    std::u16string path;
    int error = 0;
};

struct FoundFiles {
    std::vector<std::u16string> paths;
    std::vector<UnreadableFolder> unreadable;
};

// Paths of the files under `folder` whose names end with "." and one of `extensions` (compared
// without regard to case). The folder's own files come first, extension by extension, each
// group in name order; then, with `searchSubfolders`, the files of its subfolders in the same
// way, level by level (breadth first), subfolders in name order. Each folder is searched once,
// however many symbolic links lead to it, so link loops end. Folders that cannot be read are
// listed in `unreadable`.
FoundFiles FindFilesByExtension(std::u16string_view folder,
                                const std::vector<std::u16string>& extensions,
                                bool searchSubfolders);

}  // namespace qvrnx
