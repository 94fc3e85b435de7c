// Verdict.cpp - the exemption rules of the folder walk.
#include "permission/engine/Verdict.h"

#include "permission/engine/Words.h"

namespace aclmend {

// The answer comes from the first rule that matches, in this order: a FULL parent gives FULL, then
// `cryp` gives CRYP, then the folder-name match. Leading "/" characters are removed, so "/a" and
// "a" give the same verdict.
Rights FolderVerdict(int parentRights, bool cryp, std::string_view pathBelowBase,
                     const ExemptionLists& lists, std::string& scratch) {
    if (parentRights == static_cast<int>(Rights::kFull)) {
        return Rights::kFull;
    }
    if (cryp) {
        return Rights::kCryp;
    }
    while (!pathBelowBase.empty() && pathBelowBase.front() == '/') {
        pathBelowBase.remove_prefix(1);
    }
    // The base folder has an empty path and therefore gets READ; it is never exempt by name.
    if (pathBelowBase.empty() || lists.folderNameCount <= 0 || lists.folderNames == nullptr) {
        return Rights::kRead;
    }
    // "/" + path + "/" and then "/" + name + "/" in one buffer, upper-cased.
    scratch.clear();
    scratch.push_back('/');
    AppendUpper(scratch, pathBelowBase);
    scratch.push_back('/');
    const size_t pathLength = scratch.size();
    for (int i = 0; i < lists.folderNameCount; ++i) {
        if (lists.folderNames[i] == nullptr) {
            continue;
        }
        // The buffer is cut back to the path part, so only the current name follows it.
        scratch.resize(pathLength);
        scratch.push_back('/');
        AppendUpper(scratch, lists.folderNames[i]);
        scratch.push_back('/');
        const std::string_view path(scratch.data(), pathLength);
        const std::string_view name(scratch.data() + pathLength, scratch.size() - pathLength);
        if (path.find(name) != std::string_view::npos) {
            return Rights::kFull;
        }
    }
    return Rights::kRead;
}

// The extension is compared against each non-null listed entry. Example: "Report.TAR.GZ" has the
// extension "GZ", which matches a listed "gz".
Rights FileVerdict(int parentRights, bool cryp, std::string_view fileName,
                   const ExemptionLists& lists) {
    if (parentRights == static_cast<int>(Rights::kFull)) {
        return Rights::kFull;
    }
    if (cryp) {
        return Rights::kCryp;
    }
    if (lists.extensions != nullptr) {
        const std::string_view extension = Extension(fileName);
        for (int i = 0; i < lists.extensionCount; ++i) {
            if (lists.extensions[i] != nullptr &&
                EqualsIgnoringCase(extension, lists.extensions[i])) {
                return Rights::kFull;
            }
        }
    }
    return Rights::kRead;
}

// Only the last dot counts, so "a.tar.gz" gives "gz" and ".bashrc" gives "bashrc".
std::string_view Extension(std::string_view fileName) {
    const size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : fileName.substr(dot + 1);
}

}  // namespace aclmend
