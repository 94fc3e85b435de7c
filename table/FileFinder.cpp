// FileFinder.cpp - finds the files of given extensions under a folder, breadth first.
#include "table/FileFinder.h"

#include <deque>

#include "core/base/AsciiCase.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"

namespace qvrnx {
namespace {

// The folder as a wildcard pattern that matches every entry in it; characters with a meaning
// in patterns are escaped.
std::u16string AllEntriesPattern(std::u16string_view folder) {
    std::u16string escaped;
    for (const char16_t c : folder) {
        if (c == u'*' || c == u'?' || c == u'[' || c == u']' || c == u'\\') {
            escaped.push_back(u'\\');
        }
        escaped.push_back(c);
    }
    return platform::JoinPath(escaped, u"*");
}

bool HasExtension(std::u16string_view path, std::u16string_view extension) {
    const size_t slash = path.rfind(platform::kPathSeparator);
    const std::u16string_view name =
        slash == std::u16string_view::npos ? path : path.substr(slash + 1);
    if (name.size() < extension.size() + 1) {
        return false;
    }
    const size_t dot = name.size() - extension.size() - 1;
    return name[dot] == u'.' && EqualsIgnoringCase(name.substr(dot + 1), extension);
}

// Appends the files of one folder and queues its subfolders.
void SearchOneFolder(std::u16string_view folder, const std::vector<std::u16string>& extensions,
                     std::vector<std::u16string>& found, std::deque<std::u16string>* subfolders) {
    const std::vector<std::u16string> entries =
        platform::FindMatchingFiles(AllEntriesPattern(folder));
    for (const std::u16string& extension : extensions) {
        for (const std::u16string& entry : entries) {
            if (HasExtension(entry, extension) && platform::IsRegularFile(entry)) {
                found.push_back(entry);
            }
        }
    }
    if (subfolders == nullptr) {
        return;
    }
    for (const std::u16string& entry : entries) {
        if (platform::IsFolder(entry)) {
            subfolders->push_back(entry);
        }
    }
}

}  // namespace

std::vector<std::u16string> FindFilesByExtension(std::u16string_view folder,
                                                 const std::vector<std::u16string>& extensions,
                                                 bool searchSubfolders) {
    std::vector<std::u16string> found;
    std::deque<std::u16string> pending{std::u16string(folder)};
    while (!pending.empty()) {
        const std::u16string current = pending.front();
        pending.pop_front();
        SearchOneFolder(current, extensions, found, searchSubfolders ? &pending : nullptr);
    }
    return found;
}

}  // namespace qvrnx
