// FolderCheck.cpp - the checks of the COUNTLOG folder and the work folder before a run.
#include "accumulate/FolderCheck.h"

#include "accumulate/AccumulateMessageIds.h"
#include "core/messages/MessageIds.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/text/ByteLength.h"

namespace qvrnx {
namespace {

int NotFoundMessage(FolderRole role) {
    return role == FolderRole::kCountLog ? msg::kCountLogFolderNotFound : msg::kWorkFolderNotFound;
}

int NotAFolderMessage(FolderRole role) {
    return role == FolderRole::kCountLog ? msg::kCountLogFolderNotAFolder
                                         : msg::kWorkFolderNotAFolder;
}

// The first rule `folder` breaks, as its message number; 0 when it breaks none. `folder`
// becomes absolute and canonical on the way.
int FirstFailure(std::u16string& folder, FolderRole role) {
    folder = platform::MakeAbsolute(folder);
    if (ExceedsNameLimit(folder)) {
        return msg::kFolderNameTooLong;
    }
    folder = platform::Canonicalize(folder);
    if (ExceedsNameLimit(folder)) {
        return msg::kFolderNameTooLong;
    }
    if (platform::IsDriveRoot(folder)) {
        return msg::kDriveRootCannotBeUsed;
    }
    if (role == FolderRole::kWork && !platform::IsAbsolutePath(folder)) {
        return msg::kFolderCannotBeUsed;
    }
    if (!platform::PathExists(folder)) {
        return NotFoundMessage(role);
    }
    if (!platform::IsFolder(folder)) {
        return NotAFolderMessage(role);
    }
    return 0;
}

}  // namespace

int CheckFolder(std::u16string& folder, FolderRole role, Reporter& reporter) {
    const int failure = FirstFailure(folder, role);
    if (failure != 0) {
        reporter.Report(failure, folder);
    }
    return failure;
}

int CheckFolders(CQvrnData& options, Reporter& reporter) {
    const int failure = CheckFolder(options.countLogFolder, FolderRole::kCountLog, reporter);
    if (failure != 0) {
        return failure;
    }
    return CheckFolder(options.workFolder, FolderRole::kWork, reporter);
}

}  // namespace qvrnx
