// FileNameChecks.cpp - completion and checks of typed file names.
#include "gui/FileNameChecks.h"

#include "core/messages/MessageIds.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/text/ByteLength.h"

namespace qvrnx {

// When canonicalization drops a typed trailing separator, it is added back. For example, "out/"
// stays a name ending in a separator, which `CheckNameCharacters` then refuses.
std::u16string CompleteFileName(std::u16string_view name, std::u16string_view currentFolder) {
    std::u16string completed =
        platform::IsAbsolutePath(name)
            ? platform::Canonicalize(name)
            : platform::Canonicalize(platform::JoinPath(currentFolder, name));
    // A typed trailing separator stays, so that the name is refused as a folder.
    if (!name.empty() && name.back() == platform::kPathSeparator &&
        completed.back() != platform::kPathSeparator) {
        completed += platform::kPathSeparator;
    }
    return completed;
}

// The byte length is checked before the folder test. A folder whose name is too long gets
// `tooLongId`.
int CheckNameLengthAndKind(std::u16string_view completed, int tooLongId) {
    if (GetByteLength(completed) > kMaxNameBytes)
        return tooLongId;
    if (platform::IsFolder(completed))
        return msg::kFileCannotBeUsed;
    return 0;
}

// A trailing separator is refused here as well as forbidden characters, because `CompleteFileName`
// keeps it.
int CheckNameCharacters(std::u16string_view completed) {
    if (platform::HasForbiddenNameCharacters(completed) ||
        (!completed.empty() && completed.back() == platform::kPathSeparator)) {
        return msg::kFileCannotBeUsed;
    }
    return 0;
}

// Only existence is tested, so an existing folder would pass this check.
int CheckNameExists(std::u16string_view completed) {
    return platform::PathExists(completed) ? 0 : msg::kFileNotFound;
}

}  // namespace qvrnx
