// CheckFile.cpp - path splitting, initial dialog names and typed-path checks.
#include "gui/CheckFile.h"

#include "core/messages/InstalledCatalogue.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"

namespace qvrnx {
namespace {

constexpr int kAnyFileNameText = 20273;
constexpr int kRootCannotBeUsed = 10404;
// Finding any one of these characters is enough to refuse a folder or file part.
constexpr std::u16string_view kUnusable = u";*?\"<>|";

}  // namespace

bool CQVRNXCheckFile::HasUnusableCharacter(std::u16string_view text) {
    return text.find_first_of(kUnusable) != std::u16string_view::npos;
}

// Overwrites both stored parts, and the file part is the name followed by its extension.
void CQVRNXCheckFile::SplitPath(std::u16string_view path) {
    const platform::PathParts parts = platform::SplitPath(path);
    folder_ = parts.folder;
    file_ = parts.name + parts.extension;
}

std::u16string CQVRNXCheckFile::InitialFileName(std::u16string_view path,
                                                std::u16string_view defaultFolder) {
    const std::u16string anyFile = Catalogue().Text(kAnyFileNameText);
    platform::PathParts parts = platform::SplitPath(path);
    if (HasUnusableCharacter(parts.folder))
        parts.folder.clear();
    std::u16string name = parts.name + parts.extension;
    // A separator that is still inside the name also sends it back to the catalogue text.
    if (name.empty() || HasUnusableCharacter(parts.name) ||
        name.find(platform::kPathSeparator) != std::u16string::npos) {
        name = anyFile;
    } else if (HasUnusableCharacter(parts.extension)) {
        name = anyFile;
    }
    std::u16string folder = parts.folder;
    if (folder.empty()) {
        folder = std::u16string(defaultFolder);
        // This applies only when the default folder is used, and the sum counts one separator
        // between folder and name. For example, a 250-character folder and a 10-character name
        // make 261, which reaches the limit, so the name is replaced.
        if (folder.size() + 1 + name.size() >= kMaxPath + 1)
            name = anyFile;
    }
    std::u16string joined = folder.empty() ? name : platform::JoinPath(folder, name);
    // The joined path is still cut to 260 characters, which can happen when the path's own folder
    // is long.
    if (joined.size() > kMaxPath)
        joined.resize(kMaxPath);
    // Stores the folder and name actually used, so GetFolder and GetFile describe the returned
    // name.
    folder_ = folder;
    file_ = name;
    return joined;
}

bool CQVRNXCheckFile::CheckPath(std::u16string_view path, int messageId, bool pathRequired,
                                bool missingAccepted, Reporter& reporter) {
    const std::u16string text(path);
    auto refuse = [&](int id) {
        reporter.Report(id, text);
        return false;
    };
    // The drive root is refused before any other test, whatever the flags are.
    if (platform::IsDriveRoot(path))
        return refuse(kRootCannotBeUsed);
    // An empty path, or one ending in a separator, names no file.
    if (path.empty() || path.back() == platform::kPathSeparator)
        return pathRequired ? refuse(messageId) : true;
    const size_t firstSeparator = path.find(platform::kPathSeparator);
    if (firstSeparator == std::u16string_view::npos)
        return true;
    // A relative path that has a folder part is not looked up.
    if (firstSeparator != 0)
        return pathRequired ? refuse(messageId) : true;
    // An absolute path: a name directly under the root is looked up.
    const size_t nameStart = path.find_first_not_of(platform::kPathSeparator);
    if (path.find(platform::kPathSeparator, nameStart) != std::u16string_view::npos)
        return true;
    if (platform::IsFolder(path))
        return true;
    // Here an existing entry directly under the root is not a folder, so it is a file.
    if (platform::PathExists(path))
        return refuse(kRootCannotBeUsed);
    if (pathRequired)
        return refuse(messageId);
    return missingAccepted ? true : refuse(kRootCannotBeUsed);
}

}  // namespace qvrnx
