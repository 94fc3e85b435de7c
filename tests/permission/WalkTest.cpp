// WalkTest.cpp - the library's walks `change_folder` and `change_key` on real trees: exemptions,
// inherited FULL, both passes visiting the same objects, links, loops, vanishing objects and
// objects whose ACL cannot be set.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "permission/aclmendmd.h"
#include "tests/permission/PermissionTestSupport.h"

namespace aclmend::testing {
namespace {

// Runs the folder and key walks on real scratch trees and checks the ACLs left behind. Each walk
// is called twice on one walk struct. The first call has countingCounter set and must only count,
// log nothing and return 0. The second call has countingCounter cleared and progress fields set;
// it changes the objects, reports each one to Record and returns the failure count, while the log
// goes to a MemoryLog. The constants give the READ and FULL texts for files without owner execute
// and for folders.
const char* const kReadFile = "u::rw-,g::r--,g:@:rw-,m::rw-,o::r--";
const char* const kFullFile = "u::rw-,g::r--,g:@:rw-,m::rw-,o::rw-";
const char* const kReadFolder = "u::rwx,g::r-x,g:@:rwx,m::rwx,o::r-x";
const char* const kFullFolder = "u::rwx,g::r-x,g:@:rwx,m::rwx,o::rwx";

// counted and progressed come from the two passes and match unless objects vanish in between;
// failures is what the second pass returns.
struct WalkOutcome {
    unsigned long counted = 0;
    unsigned long progressed = 0;
    unsigned long failures = 0;
    std::vector<std::string> visited;  // in the order of the applying pass
    std::string log;
};

// Collects what the progress window would be told; `hook` runs before each object is changed.
struct Recorder {
    std::vector<std::string> paths;
    std::vector<unsigned long> progress;
    std::function<void(const std::string&)> hook;
};

// window is the opaque pointer stored in progressWindow, here a Recorder. The path is recorded
// before the hook runs, so an object the hook deletes has already been reported.
void Record(void* window, unsigned long progress, const char* path) {
    auto* recorder = static_cast<Recorder*>(window);
    recorder->paths.emplace_back(path);
    recorder->progress.push_back(progress);
    if (recorder->hook) {
        recorder->hook(path);
    }
}

// The log as a memory stream.
class MemoryLog {
  public:
    // buffer_ and size_ are declared before file_, so they are initialised before open_memstream
    // receives their addresses.
    MemoryLog() : file_(open_memstream(&buffer_, &size_)) {}
    // Closing first lets the stream finish its buffer before the buffer is freed.
    ~MemoryLog() {
        std::fclose(file_);
        std::free(buffer_);
    }
    FILE* File() { return file_; }
    // The stream updates buffer_ and size_ on flush, so Text flushes before copying.
    std::string Text() {
        std::fflush(file_);
        return std::string(buffer_, size_);
    }

  private:
    char* buffer_ = nullptr;
    size_t size_ = 0;
    FILE* file_;
};

struct FolderWalkOptions {
    std::vector<const char*> extensions;
    std::vector<const char*> folderNames;
    bool cryp = false;
    int parentRights = 0;
    std::function<void(const std::string&)> hook;
};

WalkOutcome WalkFolder(const std::string& path, const FolderWalkOptions& options = {}) {
    MemoryLog log;
    Recorder recorder;
    recorder.hook = options.hook;
    auto walk = std::make_unique<AclmendFolderWalk>();
    // snprintf truncates a path that does not fit the buffer.
    std::snprintf(walk->currentPath, sizeof walk->currentPath, "%s", path.c_str());
    walk->basePathLength = static_cast<int>(path.size());
    walk->parentRights = options.parentRights;
    walk->extensionCount = static_cast<int>(options.extensions.size());
    walk->extensions = options.extensions.data();
    walk->folderNameCount = static_cast<int>(options.folderNames.size());
    walk->folderNames = options.folderNames.data();
    walk->log = log.File();
    walk->cryp = options.cryp ? 1 : 0;
    WalkOutcome outcome;
    walk->countingCounter = &outcome.counted;
    EXPECT_EQ(change_folder(walk.get()), 0u);
    EXPECT_EQ(log.Text(), "") << "the counting pass logs nothing";
    // Clearing countingCounter before the second call makes it change the objects instead of
    // counting them.
    walk->countingCounter = nullptr;
    walk->progressCounter = &outcome.progressed;
    walk->progressWindow = &recorder;
    walk->progressStep = Record;
    outcome.failures = change_folder(walk.get());
    // The walk builds deeper paths in currentPath and must leave it as given.
    EXPECT_EQ(std::string(walk->currentPath), path) << "the path is given back as it was";
    outcome.visited = recorder.paths;
    // Progress values must run 1, 2, 3 without gaps, in call order.
    for (size_t i = 0; i < recorder.progress.size(); ++i) {
        EXPECT_EQ(recorder.progress[i], i + 1);
    }
    outcome.log = log.Text();
    return outcome;
}

// The visit order follows directory reading, which is not fixed, so lists are compared after
// sorting.
std::vector<std::string> Sorted(std::vector<std::string> paths) {
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST(AclmendFolders, ExemptionListsAndInheritedFull) {
    ScratchTree tree("walk");
    const std::string base = tree.Folder("base");
    struct Item {
        const char* path;
        bool folder;
        bool full;
    };
    const Item items[] = {
        {"a.txt", false, false},
        {"b.LOG", false, true},
        {"c.Tmp", false, true},
        {"noext", false, false},
        {"lib", true, false},
        {"lib/x.txt", false, false},
        {"lib/x.log", false, true},
        {"cache", true, true},
        {"cache/y.txt", false, true},
        {"cache/deep", true, true},
        {"cache/deep/z.c", false, true},
        {"mycache", true, false},
        {"mycache/w.txt", false, false},
        {"src", true, false},
        {"src/app", true, false},
        {"src/app/Cache", true, true},
        {"src/app/Cache/q.txt", false, true},
    };
    for (const Item& item : items) {
        if (item.folder) {
            tree.Folder(std::string("base/") + item.path, 0755);
        } else {
            tree.File(std::string("base/") + item.path, 0644);
        }
    }
    FolderWalkOptions options;
    options.extensions = {"log", "TMP"};
    // The lists differ in case from the names b.LOG, c.Tmp and Cache.
    options.folderNames = {"CACHE"};
    const WalkOutcome outcome = WalkFolder(base, options);
    EXPECT_EQ(outcome.failures, 0u);
    EXPECT_EQ(outcome.log, "");
    // The extra object is the base folder itself.
    EXPECT_EQ(outcome.counted, std::size(items) + 1);
    EXPECT_EQ(outcome.progressed, outcome.counted);
    EXPECT_EQ(AclText(base), Expected(kReadFolder));
    for (const Item& item : items) {
        const std::string path = base + "/" + item.path;
        // A listed folder makes itself and everything below it FULL, down to cache/deep/z.c;
        // mycache is not a whole-name match and stays READ.
        const char* expected = item.folder ? (item.full ? kFullFolder : kReadFolder)
                                           : (item.full ? kFullFile : kReadFile);
        EXPECT_EQ(AclText(path), Expected(expected)) << item.path;
        if (item.folder) {
            EXPECT_EQ(AclText(path, true), Expected(expected)) << item.path;
        }
    }
}

TEST(AclmendFolders, BothPassesVisitEveryObjectOnceAndLinksNeverLeadOut) {
    ScratchTree tree("links");
    const std::string base = tree.Folder("base");
    const std::string outside = tree.Folder("outside", 0700);
    const std::string outsideFile = tree.File("outside/o.txt", 0600);
    tree.File("base/f.txt");
    tree.Folder("base/sub");
    tree.File("base/sub/g.txt");
    // The links point to a file, out of the tree, to the folder itself, up one level and nowhere.
    // None may be visited or followed, while the FIFO is visited and changed as an object of its
    // own.
    ASSERT_EQ(symlink("f.txt", (base + "/link-to-file").c_str()), 0);
    ASSERT_EQ(symlink(outside.c_str(), (base + "/link-out").c_str()), 0);
    ASSERT_EQ(symlink(outsideFile.c_str(), (base + "/sub/link-out-file").c_str()), 0);
    ASSERT_EQ(symlink(".", (base + "/link-loop").c_str()), 0);
    ASSERT_EQ(symlink("..", (base + "/sub/up").c_str()), 0);
    ASSERT_EQ(symlink("nowhere", (base + "/dangling").c_str()), 0);
    ASSERT_EQ(mkfifo((base + "/fifo").c_str(), 0600), 0);

    const WalkOutcome outcome = WalkFolder(base);
    EXPECT_EQ(outcome.failures, 0u) << outcome.log;
    const std::vector<std::string> expected = {base, base + "/f.txt", base + "/fifo", base + "/sub",
                                               base + "/sub/g.txt"};
    EXPECT_EQ(Sorted(outcome.visited), expected);
    EXPECT_EQ(outcome.counted, expected.size());
    EXPECT_EQ(outcome.progressed, expected.size());
    // The objects outside keep their plain mode ACLs, and the outside folder gets no default ACL.
    EXPECT_EQ(AclText(outside), "u::rwx,g::---,o::---");
    EXPECT_EQ(AclText(outside, true), "");
    EXPECT_EQ(AclText(outsideFile), "u::rw-,g::---,o::---");
    EXPECT_EQ(AclText(base + "/fifo"), Expected("u::rw-,g::---,g:@:rw-,m::rw-,o::r--"));
}

TEST(AclmendFolders, AFolderMountedInsideItselfIsNotEnteredAgain) {
    ScratchTree tree("loop");
    const std::string base = tree.Folder("base");
    tree.File("base/f.txt");
    const std::string loop = tree.Folder("base/sub/loop");
    // The bind mount shows the tree again at base/sub/loop. The walk visits loop but does not
    // enter it, so four objects appear.
    const Mount bind = Mount::Bind(base, loop);
    if (!bind.Mounted()) {
        GTEST_SKIP() << bind.Reason();
    }
    const WalkOutcome outcome = WalkFolder(base);
    EXPECT_EQ(outcome.failures, 0u) << outcome.log;
    const std::vector<std::string> expected = {base, base + "/f.txt", base + "/sub",
                                               base + "/sub/loop"};
    EXPECT_EQ(Sorted(outcome.visited), expected);
    EXPECT_EQ(outcome.counted, expected.size());
}

TEST(AclmendFolders, CrypEverywhereAndFullFromTheParent) {
    ScratchTree tree("cryp");
    const std::string base = tree.Folder("base");
    const std::string file = tree.File("base/a.txt");
    const std::string sub = tree.Folder("base/cache");
    FolderWalkOptions options;
    options.extensions = {"txt"};
    options.folderNames = {"cache"};
    options.cryp = true;
    EXPECT_EQ(WalkFolder(base, options).failures, 0u);
    // With cryp set, the txt and cache lists have no effect, and the file also gets o::rw-.
    EXPECT_EQ(AclText(base), Expected(kFullFolder));  // CRYP: rwx like FULL on POSIX
    EXPECT_EQ(AclText(file), Expected("u::rw-,g::r--,g:@:rw-,m::rw-,o::rw-"));
    EXPECT_EQ(AclText(sub), Expected(kFullFolder));

    ScratchTree second("parentfull");
    const std::string base2 = second.Folder("base");
    const std::string file2 = second.File("base/a.txt");
    FolderWalkOptions full;
    // A parentRights of 1 makes the base and everything below it FULL.
    full.parentRights = 1;
    EXPECT_EQ(WalkFolder(base2, full).failures, 0u);
    EXPECT_EQ(AclText(base2), Expected(kFullFolder));
    EXPECT_EQ(AclText(file2), Expected(kFullFile));
}

TEST(AclmendFolders, SlashDotNamesTheBaseFolderItself) {
    ScratchTree tree("dot");
    const std::string base = tree.Folder("base");
    const std::string cache = tree.Folder("base/cache");
    FolderWalkOptions options;
    options.folderNames = {"cache"};
    // Given with /., the base is counted once with cache as the second object, and cache still
    // matches the folder list.
    const WalkOutcome outcome = WalkFolder(base + "/.", options);
    EXPECT_EQ(outcome.failures, 0u) << outcome.log;
    EXPECT_EQ(outcome.counted, 2u);
    EXPECT_EQ(AclText(base), Expected(kReadFolder));
    EXPECT_EQ(AclText(cache), Expected(kFullFolder));
}

TEST(AclmendFolders, ASingleFileAsTheBase) {
    ScratchTree tree("single");
    const std::string file = tree.File("only.log");
    FolderWalkOptions options;
    options.extensions = {"LOG"};
    // A single file can be the base: it is the only object counted, and its extension matches LOG.
    const WalkOutcome outcome = WalkFolder(file, options);
    EXPECT_EQ(outcome.counted, 1u);
    EXPECT_EQ(AclText(file), Expected(kFullFile));
}

TEST(AclmendFolders, AnObjectThatVanishesMidWalkIsLoggedAndTheWalkGoesOn) {
    ScratchTree tree("vanish");
    const std::string base = tree.Folder("base");
    const std::string keep = tree.File("base/a.txt");
    const std::string victim = tree.File("base/b.txt");
    const std::string folder = tree.Folder("base/gone");
    tree.File("base/gone/x.txt");
    FolderWalkOptions options;
    // The hook deletes b.txt when its step is reported, and deletes gone together with x.txt. Both
    // changes then fail with the not-exists line, and x.txt is never reached, although the
    // counting pass saw all five objects.
    options.hook = [&](const std::string& path) {
        if (path == victim) {
            unlink(victim.c_str());
        }
        if (path == folder) {
            unlink((folder + "/x.txt").c_str());
            rmdir(folder.c_str());
        }
    };
    const WalkOutcome outcome = WalkFolder(base, options);
    EXPECT_EQ(outcome.counted, 5u);
    EXPECT_EQ(outcome.progressed, 4u);  // gone/x.txt went with its folder
    EXPECT_EQ(outcome.failures, 2u);
    const std::string victimLine =
        "The file or the folder is not exists. File or Folder = " + victim + ".\r\n";
    const std::string folderLine =
        "The file or the folder is not exists. File or Folder = " + folder + ".\r\n";
    // Log lines end in CR LF, and the two failures may come in either order.
    EXPECT_TRUE(outcome.log == victimLine + folderLine || outcome.log == folderLine + victimLine)
        << outcome.log;
    EXPECT_EQ(AclText(keep), Expected(kReadFile));
}

TEST(AclmendFolders, ObjectsOnAFileSystemWithoutAclsAreLoggedAndTheWalkGoesOn) {
    ScratchTree tree("noacl");
    const std::string base = tree.Folder("base");
    const std::string keep = tree.File("base/a.txt");
    const std::string mountPoint = tree.Folder("base/mnt");
    const Mount ramfs = Mount::Ramfs(mountPoint);
    if (!ramfs.Mounted()) {
        GTEST_SKIP() << ramfs.Reason();
    }
    // The ramfs is mounted on base/mnt before r.log is created, so r.log lies on it.
    const std::string inside = tree.File("base/mnt/r.log");
    FolderWalkOptions options;
    options.extensions = {"log"};
    const WalkOutcome outcome = WalkFolder(base, options);
    // Only mnt (READ) and r.log (FULL through its extension) fail, while a.txt and the base are
    // still changed.
    EXPECT_EQ(outcome.failures, 2u);
    EXPECT_EQ(outcome.counted, 4u);
    EXPECT_EQ(outcome.log,
              "Windows API failed. Everyone = READ. File or Folder = " + mountPoint +
                  ". Windows API = acl_get_file(). Return = 0x00000000. GetLastError() = "
                  "0x0000005f. Line = 201.\r\n"
                  "Windows API failed. Everyone = FULL. File or Folder = " +
                  inside +
                  ". Windows API = acl_get_file(). Return = 0x00000000. GetLastError() = "
                  "0x0000005f. Line = 201.\r\n");
    EXPECT_EQ(AclText(keep), Expected(kReadFile));
    EXPECT_EQ(AclText(base), Expected(kReadFolder));
}

TEST(AclmendFolders, RightsWordOfEveryObjectShowsOnAFileSystemWithoutAcls) {
    ScratchTree tree("words");
    const std::string base = tree.Folder("base");
    // The whole base is on ramfs, so every object fails and each log line shows the rights word
    // the walk chose.
    const Mount ramfs = Mount::Ramfs(base);
    if (!ramfs.Mounted()) {
        GTEST_SKIP() << ramfs.Reason();
    }
    tree.File("base/a.txt");
    tree.File("base/b.Log");
    tree.File("base/bin/tool");
    tree.File("base/bin/Cache/deep/c.txt");
    tree.File("base/x/cache/d.txt");
    tree.File("base/x/caches/e.txt");
    FolderWalkOptions options;
    options.extensions = {"LOG"};
    options.folderNames = {"cache"};
    const WalkOutcome outcome = WalkFolder(base, options);
    std::vector<std::string> words;
    // Splits the log on CR LF. Each line gives the four letters after "Everyone = " (11
    // characters) and the path after "Folder = " (9 characters) up to the call name. The base
    // prefix is cut from the path, so the base shows as an empty path.
    for (size_t start = 0; start < outcome.log.size();) {
        const size_t end = outcome.log.find("\r\n", start);
        const std::string line = outcome.log.substr(start, end - start);
        const size_t word = line.find("Everyone = ") + 11;
        const size_t path = line.find("Folder = ") + 9;
        words.push_back(line.substr(path, line.find(". Windows API =") - path).substr(base.size()) +
                        " " + line.substr(word, 4));
        start = end + 2;
    }
    // Cache matches at any depth and passes FULL down, while caches does not match; each object
    // gives exactly one failure.
    const std::vector<std::string> expected = {" READ",
                                               "/a.txt READ",
                                               "/b.Log FULL",
                                               "/bin READ",
                                               "/bin/Cache FULL",
                                               "/bin/Cache/deep FULL",
                                               "/bin/Cache/deep/c.txt FULL",
                                               "/bin/tool READ",
                                               "/x READ",
                                               "/x/cache FULL",
                                               "/x/cache/d.txt FULL",
                                               "/x/caches READ",
                                               "/x/caches/e.txt READ"};
    EXPECT_EQ(Sorted(words), expected);
    EXPECT_EQ(outcome.failures, expected.size());
}

TEST(AclmendFolders, PathsLongerThanTheBufferAreCountedAndLogged) {
    ScratchTree tree("long");
    const std::string base = tree.Folder("base");
    const std::string name(200, 'n');
    // Each level is made with mkdirat and openat relative to the previous folder, so no full path
    // is passed to the kernel. The loop stops when another 200-character component would no longer
    // fit below ACLMENDMD_PATH_SIZE.
    int fd = open(base.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(fd, 0);
    std::string path = base;
    while (path.size() + 1 + name.size() < ACLMENDMD_PATH_SIZE) {
        ASSERT_EQ(mkdirat(fd, name.c_str(), 0755), 0);
        const int next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY);
        close(fd);
        fd = next;
        path += "/" + name;
    }
    ASSERT_EQ(mkdirat(fd, name.c_str(), 0755), 0);  // this one no longer fits
    close(fd);
    // The folder that does not fit is counted in both passes but fails to open at location 503. It
    // is logged with its full path, while the deepest folder that fits still gets READ.
    const WalkOutcome outcome = WalkFolder(base);
    EXPECT_EQ(outcome.progressed, outcome.counted);
    EXPECT_EQ(outcome.failures, 1u);
    EXPECT_EQ(outcome.log, "Windows API failed. Everyone = READ. File or Folder = " + path + "/" +
                               name +
                               ". Windows API = openat(). Return = 0xffffffff. GetLastError() = "
                               "0x00000024. Line = 503.\r\n");
    EXPECT_EQ(AclText(path), Expected(kReadFolder));
}

// Keys are folders below a scratch settings root; the files in them are values.
class AclmendKeys : public ::testing::Test {
  protected:
    void SetUp() override { setenv("QVRNX_SYSTEM_SETTINGS_ROOT", tree_.Path().c_str(), 1); }
    void TearDown() override { unsetenv("QVRNX_SYSTEM_SETTINGS_ROOT"); }

    // Same two passes as WalkFolder, with the key name copied into keyPath as given; no lists or
    // parent rights are set.
    WalkOutcome Walk(const std::string& key, bool cryp) {
        MemoryLog log;
        Recorder recorder;
        auto walk = std::make_unique<AclmendKeyWalk>();
        std::snprintf(walk->keyPath, sizeof walk->keyPath, "%s", key.c_str());
        walk->log = log.File();
        walk->cryp = cryp ? 1 : 0;
        WalkOutcome outcome;
        walk->countingCounter = &outcome.counted;
        EXPECT_EQ(change_key(walk.get()), 0u);
        walk->countingCounter = nullptr;
        walk->progressCounter = &outcome.progressed;
        walk->progressWindow = &recorder;
        walk->progressStep = Record;
        outcome.failures = change_key(walk.get());
        outcome.visited = recorder.paths;
        outcome.log = log.Text();
        return outcome;
    }

    ScratchTree tree_{"keys"};
};

TEST_F(AclmendKeys, EveryKeyBelowGetsReadAndValuesStayAsTheyWere) {
    const std::string top = tree_.Folder("SOFTWARE/Meridax", 0750);
    tree_.Folder("SOFTWARE/Meridax/A/A1", 0700);
    tree_.Folder("SOFTWARE/Meridax/B", 0750);
    const std::string value = tree_.File("SOFTWARE/Meridax/A/value", 0600);
    // A link inside the key to the settings root must not be followed.
    ASSERT_EQ(symlink(tree_.Path().c_str(), (top + "/link").c_str()), 0);
    const WalkOutcome outcome = Walk("SOFTWARE\\Meridax", false);
    EXPECT_EQ(outcome.failures, 0u) << outcome.log;
    // Visited keys are reported as relative paths with forward slashes, and the value file is not
    // among them.
    const std::vector<std::string> expected = {"SOFTWARE/Meridax", "SOFTWARE/Meridax/A",
                                               "SOFTWARE/Meridax/A/A1", "SOFTWARE/Meridax/B"};
    EXPECT_EQ(Sorted(outcome.visited), expected);
    EXPECT_EQ(outcome.counted, expected.size());
    EXPECT_EQ(outcome.progressed, expected.size());
    EXPECT_EQ(AclText(top), Expected(kReadFolder));
    EXPECT_EQ(AclText(top, true), Expected(kReadFolder));
    // A1 had mode 0700; its owner and owning-group entries are kept, and x is given because the
    // owner has it.
    EXPECT_EQ(AclText(top + "/A/A1"), Expected("u::rwx,g::---,g:@:rwx,m::rwx,o::r-x"));
    // The value file and the parent SOFTWARE folder keep their plain ACLs.
    EXPECT_EQ(AclText(value), "u::rw-,g::---,o::---");
    EXPECT_EQ(AclText(tree_.At("SOFTWARE")), "u::rwx,g::r-x,o::r-x");
}

TEST_F(AclmendKeys, CrypKeysAndMissingKeys) {
    const std::string key = tree_.Folder("SOFTWARE/Crypt", 0700);
    // Forward slashes and a trailing slash are accepted in a key name.
    EXPECT_EQ(Walk("SOFTWARE/Crypt/", true).failures, 0u);
    EXPECT_EQ(AclText(key), Expected("u::rwx,g::---,g:@:rwx,m::rwx,o::rwx"));
    // A missing key gives nothing counted, nothing visited and no log line, and a name with .. is
    // treated the same way.
    const WalkOutcome missing = Walk("SOFTWARE\\Nope", false);
    EXPECT_EQ(missing.counted, 0u);
    EXPECT_EQ(missing.visited.size(), 0u);
    EXPECT_EQ(missing.log, "");
    EXPECT_EQ(Walk("SOFTWARE\\..\\SOFTWARE", false).counted, 0u);
}

}  // namespace
}  // namespace aclmend::testing
