// CheckFile.h - CQVRNXCheckFile: splits paths, builds the initial name of a file dialog and
// checks a path typed into a dialog.
#pragma once

#include <string>
#include <string_view>

#include "core/base/Reporter.h"

namespace qvrnx {

class CQVRNXCheckFile {
  public:
    // Longest path a dialog's initial name may have.
    static constexpr size_t kMaxPath = 260;

    // Splits `path` into its folder part (up to and including the last separator) and its file
    // part (name and extension).
    void SplitPath(std::u16string_view path);
    const std::u16string& GetFolder() const { return folder_; }
    const std::u16string& GetFile() const { return file_; }

    // The initial name of a file dialog for the name `path`: a folder part holding a character
    // that names cannot hold is dropped and `defaultFolder` used instead of a missing one; a
    // file part that is empty or holds such a character becomes "*.*" (catalogue text 20273),
    // as does the whole name when the default folder and the name would reach 261 characters.
    std::u16string InitialFileName(std::u16string_view path, std::u16string_view defaultFolder);

    // Checks a path typed into a dialog. `messageId` is reported (with the path) when the path
    // is not usable and `pathRequired` asks for one; `missingAccepted` lets a name directly
    // under the root that does not exist pass. The root itself, and an existing file directly
    // under it, are refused with 10404. Relative paths without a folder part pass (they are
    // completed later against the current folder); deeper absolute paths pass unchecked.
    // True when accepted; a refusal is reported through `reporter`.
    bool CheckPath(std::u16string_view path, int messageId, bool pathRequired, bool missingAccepted,
                   Reporter& reporter);

    // The characters that a folder or file part of a dialog's initial name may not hold.
    static bool HasUnusableCharacter(std::u16string_view text);

  private:
    std::u16string folder_;
    std::u16string file_;
};

}  // namespace qvrnx
