// FileFinder.cpp - finds the files of given extensions under a folder, breadth first.
#include "table/FileFinder.h"

#include <deque>
#include <optional>
#include <set>

#include "core/base/AsciiCase.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"

namespace qvrnx {
namespace {

// Only the final path component is tested. The dot must sit right before the extension, so with
// "csv", "x.CSV" and even ".csv" match, while "xcsv" does not.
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

// A single-use object: Run moves the result out. `extensions` is held by reference, so it must
// outlive the search; FindFilesByExtension keeps it alive by using a temporary.
class BreadthFirstSearch {
  public:
    BreadthFirstSearch(const std::vector<std::u16string>& extensions, bool searchSubfolders)
        : extensions_(extensions), searchSubfolders_(searchSubfolders) {}

    FoundFiles Run(std::u16string_view folder) {
        // The starting folder goes through Queue too, so its identity is recorded and a link
        // leading back to it is not followed.
        Queue(std::u16string(folder));
        while (!pending_.empty()) {
            const std::u16string current = std::move(pending_.front());
            pending_.pop_front();
            SearchOneFolder(current);
        }
        return std::move(result_);
    }

  private:
    // A folder already queued under another path (a symbolic link) is not searched again.
    void Queue(std::u16string folder) {
        // A folder whose identity cannot be read is queued without any duplicate check.
        if (const std::optional<platform::FileIdentity> identity = platform::IdentityOf(folder)) {
            if (!seen_.insert(*identity).second) {
                return;
            }
        }
        pending_.push_back(std::move(folder));
    }

    // Appends the files of one folder and queues its subfolders.
    void SearchOneFolder(const std::u16string& folder) {
        std::vector<std::u16string> entries;
        // An unreadable folder is recorded with its error and contributes neither files nor
        // subfolders.
        if (const int error = platform::ListFolder(folder, entries); error != 0) {
            result_.unreadable.push_back({folder, error});
            return;
        }
        // Extensions form the outer loop, so matching files are grouped by extension in the order
        // `extensions` lists them.
        for (const std::u16string& extension : extensions_) {
            for (const std::u16string& entry : entries) {
                if (HasExtension(entry, extension) && platform::IsRegularFile(entry)) {
                    result_.paths.push_back(entry);
                }
            }
        }
        if (!searchSubfolders_) {
            return;
        }
        for (std::u16string& entry : entries) {
            if (platform::IsFolder(entry)) {
                Queue(std::move(entry));
            }
        }
    }

    const std::vector<std::u16string>& extensions_;
    bool searchSubfolders_;
    std::deque<std::u16string> pending_;
    std::set<platform::FileIdentity> seen_;
    FoundFiles result_;
};

}  // namespace

FoundFiles FindFilesByExtension(std::u16string_view folder,
                                const std::vector<std::u16string>& extensions,
                                bool searchSubfolders) {
    return BreadthFirstSearch(extensions, searchSubfolders).Run(folder);
}

}  // namespace qvrnx
