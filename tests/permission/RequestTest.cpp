// RequestTest.cpp - the library entry `aclmendmd` on real files, folders and keys: every
// validation result with its text, each rights level read back with libacl, kept entries.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "permission/aclmendmd.h"
#include "permission/engine/Messages.h"
#include "tests/permission/PermissionTestSupport.h"

namespace aclmend::testing {
namespace {

// Calls the aclmendmd entry point on one object at a time and checks the outcome. Call fills an
// AclmendRequest, runs it and copies result, message and location into an Outcome, where result
// starts at -1. The tests compare these with every validation result and its exact text. The
// AclmendOneObject fixture points the settings-root variable at a scratch tree, so KEY names
// resolve below it. After a successful call, AclText reads the access and default ACLs back for
// comparison with Expected texts.
struct Outcome {
    int result = -1;
    std::string message;
    int location = 0;
};

// Index 0 is never checked; index 1 holds the rights word, 2 the kind word and 3 the path. A fifth
// entry exists so that a count of 5 never points past the array.
Outcome Call(const char* rights, const char* kind, const std::string& path, int skipChecks = 0,
             int parameterCount = 4) {
    const char* parameters[] = {"ignored", rights, kind, path.c_str(), "extra"};
    AclmendRequest request{};
    request.parameterCount = parameterCount;
    request.parameters = parameters;
    request.skipChecks = skipChecks;
    const int returned = aclmendmd(&request);
    // The value the call returns must equal the result it stores in the request.
    EXPECT_EQ(returned, request.result);
    return Outcome{request.result, request.message, request.location};
}

// Keys live below a scratch settings root, never below /etc.
class AclmendOneObject : public ::testing::Test {
  protected:
    // The last argument 1 replaces any value already set; TearDown removes it again.
    void SetUp() override { setenv("QVRNX_SYSTEM_SETTINGS_ROOT", tree_.Path().c_str(), 1); }
    void TearDown() override { unsetenv("QVRNX_SYSTEM_SETTINGS_ROOT"); }

    ScratchTree tree_{"request"};
};

TEST_F(AclmendOneObject, ParameterCountOtherThanFourIsResultOne) {
    const std::string file = tree_.File("a.txt");
    // Every count but 4 is rejected with result 1 and the same fixed text, whether there are too
    // few parameters or too many.
    for (const int count : {0, 3, 5}) {
        const Outcome outcome = Call("READ", "FILE", file, 0, count);
        EXPECT_EQ(outcome.result, 1);
        EXPECT_EQ(outcome.message, "The number of parameters is numbers except three.");
    }
    // The walkers skip the count check (but never read entries that are not there).
    EXPECT_EQ(Call("READ", "FILE", file, 1, 5).result, 0);
    EXPECT_EQ(Call("READ", "FILE", file, 1, 3).result, 1);
}

TEST_F(AclmendOneObject, MissingParametersAreResultOne) {
    // A request without a parameter array and one whose kind entry is null both give 1. A null
    // request gives -1 and stores nothing.
    AclmendRequest request{};
    request.parameterCount = 4;
    EXPECT_EQ(aclmendmd(&request), 1);
    const char* parameters[] = {"", "READ", nullptr, "x"};
    request.parameters = parameters;
    EXPECT_EQ(aclmendmd(&request), 1);
    EXPECT_EQ(aclmendmd(nullptr), -1);
}

TEST_F(AclmendOneObject, RightsWordIsCheckedBeforeTheKindWord) {
    // Both words are wrong here, yet the result is 2 because the rights word is checked first.
    // Lowercase "read" is accepted, so the next call reaches the kind and fails with 3. Each
    // message echoes the rejected word.
    Outcome outcome = Call("WRITE", "DIR", tree_.Path());
    EXPECT_EQ(outcome.result, 2);
    EXPECT_EQ(outcome.message, "The 1st parameter is wrong. The 1st parameter = WRITE.");
    outcome = Call("read", "DIR", tree_.Path());
    EXPECT_EQ(outcome.result, 3);
    EXPECT_EQ(outcome.message, "The 2nd parameter is wrong. The 2nd parameter = DIR.");
    EXPECT_EQ(Call("", "FILE", tree_.Path()).result, 2);
    EXPECT_EQ(Call("FULL", "", tree_.Path()).result, 3);
}

TEST_F(AclmendOneObject, MissingFileOrFolderIsResultFour) {
    const std::string missing = tree_.At("nothing/here.txt");
    Outcome outcome = Call("READ", "FILE", missing);
    EXPECT_EQ(outcome.result, 4);
    EXPECT_EQ(outcome.message,
              "The file or the folder is not exists. File or Folder = " + missing + ".");
    // A trailing "/." is removed from the path first.
    outcome = Call("READ", "file", tree_.At("gone") + "/.");
    EXPECT_EQ(outcome.result, 4);
    EXPECT_EQ(outcome.message,
              "The file or the folder is not exists. File or Folder = " + tree_.At("gone") + ".");
    // Below a file.
    const std::string file = tree_.File("plain");
    // A path continuing below a regular file also counts as missing.
    EXPECT_EQ(Call("READ", "FILE", file + "/x").result, 4);
}

TEST_F(AclmendOneObject, MissingKeyIsResultFive) {
    // SOFTWARE exists as a folder with a file inside it. Each listed name fails with 5: a missing
    // key, a file instead of a folder, and names with .. or . components, which are refused even
    // though they would lead to an existing key.
    tree_.Folder("SOFTWARE");
    tree_.File("SOFTWARE/value");
    const char* missing[] = {"SOFTWARE\\Nope", "SOFTWARE/value", "SOFTWARE\\..\\SOFTWARE",
                             "./SOFTWARE"};
    for (const char* key : missing) {
        const Outcome outcome = Call("READ", "KEY", key);
        EXPECT_EQ(outcome.result, 5) << key;
        EXPECT_EQ(outcome.message,
                  std::string("The registry key is not exists. Registry key = ") + key + ".");
    }
}

TEST_F(AclmendOneObject, SystemCheckNeverFailsOnPosixButItsTextIsKept) {
    char text[ACLMENDMD_MESSAGE_SIZE];
    // Result 6 has fixed text that takes no argument, and result 8 gets no text from this
    // function.
    FormatValidationMessage(6, nullptr, text, sizeof text);
    EXPECT_STREQ(text, "OS doese not correspond to security.");
    FormatValidationMessage(8, "x", text, sizeof text);
    EXPECT_STREQ(text, "");
}

TEST_F(AclmendOneObject, FileSystemWithoutAclsIsResultSevenOrEightWhenChecksAreSkipped) {
    const std::string folder = tree_.Folder("ramfs");
    const Mount ramfs = Mount::Ramfs(folder);
    // If Mount cannot make the ramfs mount, the test is skipped with the reason Mount gives.
    if (!ramfs.Mounted()) {
        GTEST_SKIP() << ramfs.Reason();
    }
    const std::string file = tree_.File("ramfs/inside.txt");
    Outcome outcome = Call("READ", "FILE", file);
    EXPECT_EQ(outcome.result, 7);
    // Result 7 names the folder the file system is mounted on, not the file.
    EXPECT_EQ(outcome.message, "Drive does not correspond to security. Drive = " + folder + ".");
    // The walkers skip the volume check: the failure is the call that reads the ACL.
    outcome = Call("FULL", "FILE", file, 1);
    EXPECT_EQ(outcome.result, 8);
    EXPECT_EQ(outcome.location, 201);
    // The message holds the rights word, the path, the failed call, its return value, the errno in
    // hex and the location, which also comes back in request.location.
    EXPECT_EQ(outcome.message, "Windows API failed. Everyone = FULL. File or Folder = " + file +
                                   ". Windows API = acl_get_file(). Return = 0x00000000. "
                                   "GetLastError() = 0x0000005f. Line = 201.");
}

TEST_F(AclmendOneObject, KeyOnAFileSystemWithoutAclsIsResultNine) {
    const std::string folder = tree_.Folder("SOFTWARE");
    const Mount ramfs = Mount::Ramfs(folder);
    if (!ramfs.Mounted()) {
        GTEST_SKIP() << ramfs.Reason();
    }
    const Outcome outcome = Call("CRYP", "KEY", "SOFTWARE");
    // A key whose folder has no ACL support gives 9 instead of 8, and the message names the key as
    // given.
    EXPECT_EQ(outcome.result, 9);
    EXPECT_EQ(outcome.message,
              "Windows API failed. Everyone = CRYP. KEY = SOFTWARE. Windows API = acl_get_file(). "
              "Return = 0x00000000. GetLastError() = 0x0000005f. Line = 201.");
}

TEST_F(AclmendOneObject, FailingCallIsResultEightWithItsNameReturnErrnoAndLocation) {
    const std::string loop = tree_.At("loop");
    // The link points at itself, so opening the path fails at location 101; the -1 return shows as
    // 0xffffffff.
    ASSERT_EQ(symlink("loop", loop.c_str()), 0);
    const Outcome outcome = Call("READ", "FILE", loop);
    EXPECT_EQ(outcome.result, 8);
    EXPECT_EQ(outcome.location, 101);
    EXPECT_EQ(outcome.message, "Windows API failed. Everyone = READ. File or Folder = " + loop +
                                   ". Windows API = openat(). Return = 0xffffffff. "
                                   "GetLastError() = 0x00000028. Line = 101.");
}

// Expected texts per rights word. CRYP and FULL give the same ACLs, and the executable file gets x
// only where the owner's mode has it.
struct LevelCase {
    const char* rights;
    const char* plainFile;       // mode 0640
    const char* executableFile;  // mode 0750
    const char* folder;          // access and default ACL alike
};

TEST_F(AclmendOneObject, EachRightsLevelOnFilesFoldersAndKeys) {
    const LevelCase cases[] = {
        {"READ", "u::rw-,g::r--,g:@:rw-,m::rw-,o::r--", "u::rwx,g::r-x,g:@:rwx,m::rwx,o::r-x",
         "u::rwx,g::r-x,g:@:rwx,m::rwx,o::r-x"},
        {"CRYP", "u::rw-,g::r--,g:@:rw-,m::rw-,o::rw-", "u::rwx,g::r-x,g:@:rwx,m::rwx,o::rwx",
         "u::rwx,g::r-x,g:@:rwx,m::rwx,o::rwx"},
        {"FULL", "u::rw-,g::r--,g:@:rw-,m::rw-,o::rw-", "u::rwx,g::r-x,g:@:rwx,m::rwx,o::rwx",
         "u::rwx,g::r-x,g:@:rwx,m::rwx,o::rwx"},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.rights);
        const std::string level = c.rights;
        // Each level uses its own subfolders and key, so every iteration starts from fresh
        // objects.
        const std::string plain = tree_.File(level + "/plain.txt", 0640);
        const std::string executable = tree_.File(level + "/run.sh", 0750);
        const std::string folder = tree_.Folder(level + "/folder", 0750);
        // A key is a folder below the settings root; the call names it with a backslash.
        const std::string key = tree_.Folder("SOFTWARE/" + level, 0750);
        EXPECT_EQ(Call(c.rights, "FILE", plain).result, 0);
        EXPECT_EQ(Call(c.rights, "FILE", executable).result, 0);
        // A folder is changed with the kind word FILE.
        EXPECT_EQ(Call(c.rights, "FILE", folder).result, 0);
        EXPECT_EQ(Call(c.rights, "KEY", "SOFTWARE\\" + level).result, 0);
        EXPECT_EQ(AclText(plain), Expected(c.plainFile));
        EXPECT_EQ(AclText(executable), Expected(c.executableFile));
        EXPECT_EQ(AclText(folder), Expected(c.folder));
        EXPECT_EQ(AclText(folder, true), Expected(c.folder));
        // A key gets exactly the folder ACL, as both its access ACL and its default ACL.
        EXPECT_EQ(AclText(key), Expected(c.folder));
        EXPECT_EQ(AclText(key, true), Expected(c.folder));
    }
}

TEST_F(AclmendOneObject, OtherEntriesAreKeptInOrderWithTheirRights) {
    const std::string file = tree_.File("kept.txt", 0600);
    // Existing named entries keep their place and rights; only the @ group, the mask and other
    // change.
    SetAclText(file, Expected("u::rw-,u:1001:r-x,u:1002:rwx,g::---,g:1003:-w-,g:@:r--,m::r--,"
                              "o::rwx"));
    ASSERT_EQ(Call("READ", "FILE", file).result, 0);
    EXPECT_EQ(AclText(file),
              Expected("u::rw-,u:1001:r-x,u:1002:rwx,g::---,g:1003:-w-,g:@:rw-,m::rwx,o::r--"));

    const std::string folder = tree_.Folder("kept", 0700);
    SetAclText(folder, "u::rwx,u:1001:r-x,g::---,m::r-x,o::---");
    // The folder's two ACLs hold different named entries. Each ACL keeps its own: u:1001 only in
    // the access ACL, and u:1002 and g:1004 only in the default ACL.
    SetAclText(folder, Expected("u::rwx,u:1002:rwx,g::r-x,g:@:---,g:1004:r--,m::rwx,o::rwx"), true);
    ASSERT_EQ(Call("READ", "FILE", folder).result, 0);
    EXPECT_EQ(AclText(folder), Expected("u::rwx,u:1001:r-x,g::---,g:@:rwx,m::rwx,o::r-x"));
    EXPECT_EQ(AclText(folder, true),
              Expected("u::rwx,u:1002:rwx,g::r-x,g:@:rwx,g:1004:r--,m::rwx,o::r-x"));
}

TEST_F(AclmendOneObject, NewFilesInAChangedFolderInheritItsDefaultAcl) {
    const std::string folder = tree_.Folder("inherit", 0700);
    ASSERT_EQ(Call("READ", "FILE", folder).result, 0);
    // Made with mode 0666 and 0777; the default ACL replaces the umask.
    const std::string file = tree_.At("inherit/new.txt");
    // The file is created without x, so the inherited mask and other entries lose x. g:@:rwx
    // stays, but m::rw- limits it.
    WriteFile(file, "");
    EXPECT_EQ(AclText(file), Expected("u::rw-,g::---,g:@:rwx,m::rw-,o::r--"));
    const std::string sub = tree_.At("inherit/sub");
    // A new subfolder gets the folder's default ACL both as its access ACL and as its own default
    // ACL.
    ASSERT_EQ(mkdir(sub.c_str(), 0777), 0);
    EXPECT_EQ(AclText(sub), Expected("u::rwx,g::---,g:@:rwx,m::rwx,o::r-x"));
    EXPECT_EQ(AclText(sub, true), Expected("u::rwx,g::---,g:@:rwx,m::rwx,o::r-x"));
}

TEST_F(AclmendOneObject, TrailingSlashDotNamesTheFolderItself) {
    const std::string folder = tree_.Folder("itself", 0700);
    // With /. the folder itself is changed, including its default ACL.
    ASSERT_EQ(Call("FULL", "FILE", folder + "/.").result, 0);
    EXPECT_EQ(AclText(folder, true), Expected("u::rwx,g::---,g:@:rwx,m::rwx,o::rwx"));
}

TEST_F(AclmendOneObject, ANamedLinkLeadsToItsTarget) {
    const std::string target = tree_.File("target.txt", 0600);
    const std::string link = tree_.At("link.txt");
    ASSERT_EQ(symlink("target.txt", link.c_str()), 0);
    // The call follows the link and writes the target's ACL. The target's mode 0600 gives the
    // owner no x, so no entry gets x.
    ASSERT_EQ(Call("READ", "FILE", link).result, 0);
    EXPECT_EQ(AclText(target), Expected("u::rw-,g::---,g:@:rw-,m::rw-,o::r--"));
}

TEST_F(AclmendOneObject, ChangingAgainChangesNothing) {
    const std::string file = tree_.File("again.txt", 0644);
    ASSERT_EQ(Call("CRYP", "FILE", file).result, 0);
    const std::string once = AclText(file);
    // A second call with the same rights must leave the ACL text unchanged.
    ASSERT_EQ(Call("CRYP", "FILE", file).result, 0);
    EXPECT_EQ(AclText(file), once);
}

}  // namespace
}  // namespace aclmend::testing
