// CommandTest.cpp - the built aclmend run as a child process: its command line, the log lines of
// each start-up failure (nothing touched), whole runs of each kind, per-object failures (a file
// system without ACLs; objects of another user when run unprivileged) and the progress window
// with and without a display.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "permission/program/CommandLine.h"
#include "tests/permission/PermissionTestSupport.h"

namespace aclmend::testing {
namespace {

// Runs the built aclmend as a child process and checks three things after each run: its exit code,
// the lines it appends to its log, and the ACLs it leaves on a scratch tree. The fixture points
// the child's key root at a folder inside that tree, so keys are plain folders and each key run
// can be read back with AclText. Tests that need ramfs mounts or a user switch skip themselves
// when this machine does not allow them. kNobody is the uid the unprivileged run drops to.
constexpr int kNobody = 65534;

// "@" stands for the administrators group id, which Expected fills in. The read and full forms
// differ only in the other entry: r-- against rw- for files, r-x against rwx for folders.
const char* const kReadFile = "u::rw-,g::r--,g:@:rw-,m::rw-,o::r--";
const char* const kFullFile = "u::rw-,g::r--,g:@:rw-,m::rw-,o::rw-";
const char* const kReadFolder = "u::rwx,g::r-x,g:@:rwx,m::rwx,o::r-x";
const char* const kFullFolder = "u::rwx,g::r-x,g:@:rwx,m::rwx,o::rwx";

// The child's environment: no display and keys below the scratch folder.
class AclmendCommand : public ::testing::Test {
  protected:
    // The settings root is added with emplace, so a caller's own value for it would win. The child
    // sees only this environment plus sanitizer options, so it has no display unless the caller
    // passes one.
    ProcessResult Run(const std::vector<std::string>& arguments,
                      std::map<std::string, std::string> environment = {}, int userId = -1) {
        environment.emplace("QVRNX_SYSTEM_SETTINGS_ROOT", tree_.At("settings"));
        ProcessResult result = RunProgram(AclmendProgram(), arguments, environment, userId);
        // A nonzero signal means the child was killed, for one by the 60-second alarm in
        // RunProgram. The captured standard error is printed to help find the cause.
        EXPECT_EQ(result.signal, 0) << result.standardError;
        return result;
    }
    // Read as binary, so the "\r\n" line ends the tool writes are compared exactly.
    std::string Log() const { return ReadFile(log_); }

    ScratchTree tree_{"command"};
    // The log lies inside the scratch tree, so every test starts with no log file and the tree's
    // removal deletes it.
    std::string log_ = tree_.At("aclmend.log");
};

TEST(AclmendCommandLine, KindsListsAndMissingArguments) {
    CommandLine line;
    // Two arguments are too few, so parsing fails.
    EXPECT_FALSE(ParseCommandLine({"log", "FILE"}, line));
    // The kind is matched without regard to case. Each list is a count followed by that many
    // names: "2" takes "log" and "Tmp", "1" takes "cache", and the trailing "more" is ignored.
    ASSERT_TRUE(
        ParseCommandLine({"log", "file", "/x", "2", "log", "Tmp", "1", "cache", "more"}, line));
    EXPECT_EQ(line.logPath, "log");
    EXPECT_EQ(line.kind, ToolKind::kFile);
    EXPECT_EQ(line.path, "/x");
    EXPECT_EQ(line.extensions, (std::vector<std::string>{"log", "Tmp"}));
    EXPECT_EQ(line.folderNames, (std::vector<std::string>{"cache"}));
    ASSERT_TRUE(ParseCommandLine({"log", "CRPFILE", "/x", "3", "a"}, line));
    EXPECT_EQ(line.kind, ToolKind::kCrypFile);
    EXPECT_EQ(line.extensions, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(line.folderNames.empty());
    // A count that is not a number counts as 0, so "1" becomes the folder-name count and "y" its
    // one name.
    ASSERT_TRUE(ParseCommandLine({"log", "FILE", "/x", "x", "1", "y"}, line));
    EXPECT_TRUE(line.extensions.empty());  // "x" counts as 0
    EXPECT_EQ(line.folderNames, (std::vector<std::string>{"y"}));
    ASSERT_TRUE(ParseCommandLine({"log", "Key", "SOFTWARE", "1", "ext"}, line));
    EXPECT_EQ(line.kind, ToolKind::kKey);
    EXPECT_TRUE(line.extensions.empty());  // keys take no lists
    // The counts may be left off entirely, and "REGISTRY" is read as the cryp-key kind.
    ASSERT_TRUE(ParseCommandLine({"log", "REGISTRY", "SOFTWARE"}, line));
    EXPECT_EQ(line.kind, ToolKind::kCrypKey);
}

// With too few arguments the exit code is 2 and no log file is created.
TEST_F(AclmendCommand, WithoutEnoughArgumentsNothingIsWritten) {
    const ProcessResult result = Run({log_, "FILE"});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_FALSE(Exists(log_));
    // A log that cannot be created, here in a folder that does not exist, also gives exit code 2.
    EXPECT_EQ(Run({tree_.At("no/such/folder/log"), "FILE", tree_.Path()}).exitCode, 2);
}

// Start-up failures give exit code 1 and are appended after the log's existing text, one
// "\r\n"-ended line per run.
TEST_F(AclmendCommand, MissingFolderIsLoggedAfterWhatTheLogHeld) {
    WriteFile(log_, "earlier line\r\n");
    const std::string missing = tree_.At("missing");
    EXPECT_EQ(Run({log_, "FILE", missing, "0", "0"}).exitCode, 1);
    EXPECT_EQ(Log(), "earlier line\r\nThe system cannot find the folder specified. Folder = " +
                         missing + "\r\n");
    // The lists may be left off. A path under a file that does not exist is reported like any
    // missing folder.
    EXPECT_EQ(Run({log_, "CRPFILE", tree_.At("a.txt/below")}).exitCode, 1);
    EXPECT_EQ(Log(), "earlier line\r\nThe system cannot find the folder specified. Folder = " +
                         missing + "\r\nThe system cannot find the folder specified. Folder = " +
                         tree_.At("a.txt/below") + "\r\n");
}

// A ramfs takes no ACLs, so the run stops with exit code 1 before any change. The file's mode is
// still 0600 afterwards, which shows nothing was touched.
TEST_F(AclmendCommand, FolderOnADriveWithoutAclsStopsBeforeTouchingAnything) {
    const std::string folder = tree_.Folder("ramfs");
    const Mount ramfs = Mount::Ramfs(folder);
    if (!ramfs.Mounted()) {
        GTEST_SKIP() << ramfs.Reason();
    }
    const std::string file = tree_.File("ramfs/a.txt", 0600);
    EXPECT_EQ(Run({log_, "FILE", folder}).exitCode, 1);
    EXPECT_EQ(Log(), "Drive does not support to security. Folder = " + folder + "\r\n");
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

// Only settings/SOFTWARE exists. The log line carries the system's error text and the key exactly
// as given, backslash or slash. An unknown kind such as "anything" is handled as a key here.
TEST_F(AclmendCommand, KeyThatDoesNotOpenGivesTheSystemsText) {
    tree_.Folder("settings/SOFTWARE");
    EXPECT_EQ(Run({log_, "KEY", "SOFTWARE\\Nope"}).exitCode, 1);
    EXPECT_EQ(Run({log_, "anything", "SOFTWARE/Nope/Deeper"}).exitCode, 1);
    EXPECT_EQ(Log(),
              "No such file or directory. Folder = SOFTWARE\\Nope\r\n"
              "No such file or directory. Folder = SOFTWARE/Nope/Deeper\r\n");
}

// Exemptions are matched without regard to case: "log" matches b.LOG and "cache" matches the Cache
// folder. Matches get the full form, and so does everything inside an exempt folder. All other
// objects get the read form.
TEST_F(AclmendCommand, FolderTreeWithExemptions) {
    const std::string base = tree_.Folder("base");
    const std::string plain = tree_.File("base/a.txt");
    const std::string logFile = tree_.File("base/sub/b.LOG");
    const std::string cache = tree_.Folder("base/sub/Cache");
    const std::string inCache = tree_.File("base/sub/Cache/c.txt");
    const ProcessResult result = Run({log_, "FILE", base, "1", "log", "1", "cache"});
    EXPECT_EQ(result.exitCode, 0) << result.standardError;
    // A run with no failures writes nothing to the log and exits 0.
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(AclText(base), Expected(kReadFolder));
    EXPECT_EQ(AclText(plain), Expected(kReadFile));
    EXPECT_EQ(AclText(logFile), Expected(kFullFile));
    EXPECT_EQ(AclText(cache), Expected(kFullFolder));
    EXPECT_EQ(AclText(inCache), Expected(kFullFile));
}

TEST_F(AclmendCommand, CrypFolderTreeAndKeyTrees) {
    const std::string base = tree_.Folder("base");
    const std::string file = tree_.File("base/a.txt");
    // The cryp-file kind gives everything the full form, even with the extension list "1 txt".
    EXPECT_EQ(Run({log_, "crpfile", base, "1", "txt"}).exitCode, 0);
    EXPECT_EQ(AclText(base), Expected(kFullFolder));
    EXPECT_EQ(AclText(file), Expected(kFullFile));

    const std::string readKey = tree_.Folder("settings/SOFTWARE/Read/Sub");
    const std::string crypKey = tree_.Folder("settings/SOFTWARE/Cryp");
    // A key run changes the key and the subkeys below it. Sub also gets the read form as its
    // default ACL, so new entries inherit it.
    EXPECT_EQ(Run({log_, "KEY", "SOFTWARE\\Read"}).exitCode, 0);
    EXPECT_EQ(Run({log_, "CRYPKEY", "SOFTWARE\\Cryp"}).exitCode, 0);
    EXPECT_EQ(AclText(readKey), Expected(kReadFolder));
    EXPECT_EQ(AclText(readKey, true), Expected(kReadFolder));
    EXPECT_EQ(AclText(crypKey), Expected(kFullFolder));
    // The parent SOFTWARE keeps a plain mode-only ACL with no named group and no mask: runs change
    // nothing above the key they are given.
    EXPECT_EQ(AclText(tree_.At("settings/SOFTWARE")), "u::rwx,g::r-x,o::r-x");
    EXPECT_EQ(Log(), "");
}

TEST_F(AclmendCommand, ObjectsWhoseAclCannotBeSetAreLoggedAndTheRestIsChanged) {
    const std::string base = tree_.Folder("base");
    const std::string plain = tree_.File("base/a.txt");
    const std::string mountPoint = tree_.Folder("base/mnt");
    // The ramfs is mounted below the tree, so the run meets per-object failures rather than a
    // start-up one.
    const Mount ramfs = Mount::Ramfs(mountPoint);
    if (!ramfs.Mounted()) {
        GTEST_SKIP() << ramfs.Reason();
    }
    const std::string inside = tree_.File("base/mnt/r.txt");
    // Per-object failures give exit code 3. The mount point and the file inside it each get one
    // acl_get_file line, while a.txt outside the mount is still changed.
    EXPECT_EQ(Run({log_, "FILE", base, "0", "0"}).exitCode, 3);
    EXPECT_EQ(Log(), "Windows API failed. Everyone = READ. File or Folder = " + mountPoint +
                         ". Windows API = acl_get_file(). Return = 0x00000000. GetLastError() = "
                         "0x0000005f. Line = 201.\r\n"
                         "Windows API failed. Everyone = READ. File or Folder = " +
                         inside +
                         ". Windows API = acl_get_file(). Return = 0x00000000. GetLastError() = "
                         "0x0000005f. Line = 201.\r\n");
    EXPECT_EQ(AclText(plain), Expected(kReadFile));
}

// Run as an unprivileged user, the tool cannot change what root owns.
TEST_F(AclmendCommand, UnprivilegedRunLogsObjectsOfAnotherUser) {
    // Root is needed to make objects owned by two users and to drop to kNobody.
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to set up objects of two users and drop to uid " << kNobody;
    }
    const std::string base = tree_.Folder("base");
    const std::string own = tree_.File("base/own.txt");
    // root.txt, locked and its contents stay root-owned. locked's mode 0700 keeps kNobody from
    // entering it.
    const std::string rootFile = tree_.File("base/root.txt", 0644);
    const std::string locked = tree_.Folder("base/locked", 0700);
    tree_.File("base/locked/hidden.txt");
    const std::string key = tree_.Folder("settings/SOFTWARE/T");
    const std::string lockedKey = tree_.Folder("settings/SOFTWARE/T/locked", 0700);
    tree_.Folder("settings/SOFTWARE/T/locked/inner");
    // The tree root and the settings folders are handed to kNobody so the child can reach base and
    // the key.
    for (const std::string& path :
         {tree_.Path(), base, own, key, tree_.At("settings"), tree_.At("settings/SOFTWARE")}) {
        ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0) << path;
    }
    // The log is created, emptied and handed over before the run, so kNobody can append to it.
    WriteFile(log_, "");
    ASSERT_EQ(chown(log_.c_str(), kNobody, kNobody), 0);

    ProcessResult result = Run({log_, "FILE", base}, {}, kNobody);
    // RunProgram reports a failed user switch as 126 and a failed exec as 127. In either case the
    // tool never ran, so the test skips.
    if (result.exitCode == 126 || result.exitCode == 127) {
        GTEST_SKIP() << "uid " << kNobody << " cannot start " << AclmendProgram()
                     << " (the build folder must be readable by others): " << result.exitCode;
    }
    EXPECT_EQ(result.exitCode, 3) << result.standardError;
    const std::string log = Log();
    const std::string rootFileLine =
        "Windows API failed. Everyone = READ. File or Folder = " + rootFile +
        ". Windows API = acl_set_file(). Return = 0xffffffff. GetLastError() = 0x00000001. "
        "Line = 401.\r\n";
    // locked gets two lines: one because its ACL cannot be set, one because it cannot be opened to
    // walk inside.
    const std::string lockedLines =
        "Windows API failed. Everyone = READ. File or Folder = " + locked +
        ". Windows API = acl_set_file(). Return = 0xffffffff. GetLastError() = 0x00000001. "
        "Line = 401.\r\n"
        "Windows API failed. Everyone = READ. File or Folder = " +
        locked +
        ". Windows API = openat(). Return = 0xffffffff. GetLastError() = 0x0000000d. "
        "Line = 501.\r\n";
    // root.txt and locked are siblings met in directory-read order, so both line orders are
    // accepted.
    EXPECT_TRUE(log == rootFileLine + lockedLines || log == lockedLines + rootFileLine) << log;
    EXPECT_EQ(AclText(own), Expected(kReadFile));
    EXPECT_EQ(AclText(base), Expected(kReadFolder));
    // The root-owned file keeps its plain ACL, while objects kNobody owns are changed.
    EXPECT_EQ(AclText(rootFile), "u::rw-,g::r--,o::r--");

    WriteFile(log_, "");
    // For keys only the openat line is expected for the locked subkey, and that subkey keeps its
    // mode-only ACL.
    result = Run({log_, "KEY", "SOFTWARE/T"}, {}, kNobody);
    EXPECT_EQ(result.exitCode, 3) << result.standardError;
    EXPECT_EQ(Log(),
              "Windows API failed. Everyone = READ. KEY = SOFTWARE/T/locked. Windows API = "
              "openat(). Return = 0xffffffff. GetLastError() = 0x0000000d. Line = 501.\r\n");
    EXPECT_EQ(AclText(key), Expected(kReadFolder));
    EXPECT_EQ(AclText(lockedKey), "u::rwx,g::---,o::---");
}

TEST_F(AclmendCommand, ProgressWindowWithAndWithoutADisplay) {
    const std::string base = tree_.Folder("base");
    const std::string file = tree_.File("base/a.txt");
    // Qt keeps its run-time files there (else it makes /tmp/runtime-<user>).
    const std::string runtime = tree_.Folder("runtime", 0700);
    // One case per environment: no display, an offscreen platform, an X display nobody serves, and
    // a Wayland socket that does not exist. Each must still exit 0 with an empty log.
    const std::map<std::string, std::string> displays[] = {
        {},                                                                // no window at all
        {{"QT_QPA_PLATFORM", "offscreen"}, {"XDG_RUNTIME_DIR", runtime}},  // one nobody sees
        {{"DISPLAY", ":93"}, {"XDG_RUNTIME_DIR", runtime}},                // nobody serves it
        {{"WAYLAND_DISPLAY", "aclmend-test-none"}, {"XDG_RUNTIME_DIR", runtime}},
    };
    for (const auto& environment : displays) {
        // The label is the map's first key in sorted order, which is the display variable in each
        // non-empty case.
        SCOPED_TRACE(environment.empty() ? "no display" : environment.begin()->first);
        WriteFile(log_, "");
        // The file's ACL is reset before each run so every case starts from the same state.
        SetAclText(file, "u::rw-,g::---,o::---");
        const ProcessResult result = Run({log_, "FILE", base}, environment);
        EXPECT_EQ(result.exitCode, 0) << result.standardError;
        EXPECT_EQ(Log(), "");
        // The owning group stays ---, while the administrators group and the mask get rw- and
        // other gets r--.
        EXPECT_EQ(AclText(file), Expected("u::rw-,g::---,g:@:rw-,m::rw-,o::r--"));
    }
}

}  // namespace
}  // namespace aclmend::testing
