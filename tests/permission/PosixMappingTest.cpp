// PosixMappingTest.cpp - the access-list model to and from POSIX ACLs (PLATFORM.md, "Permission
// tool"), and the whole pure path: read model, rewrite, POSIX ACLs to write.
#include <gtest/gtest.h>

#include "permission/engine/AclModel.h"
#include "permission/engine/PosixMapping.h"
#include "tests/permission/ModelText.h"

namespace aclmend {
namespace {

// Checks the pure mapping between the access-list model and POSIX ACLs, with no file system
// involved. MaskToPerms and PermsToMask convert between a kind-specific access mask and three rwx
// bits. FromPosix reads an access ACL and a default ACL into one list, and ToPosix builds the ACLs
// to write. The parameterised table chains FromPosix, RewriteAccessList and ToPosix in the same
// order the library uses. Every call names kAdministrators, group 27, as the group to add, which
// is why g:27 entries appear in the expected ACLs.
const Principal kAdministrators = NamedGroup(27);

struct MaskCase {
    ObjectKind kind;
    uint32_t mask;
    const char* perms;
};

// Renders three permission bits as ls-style text: read in position 0, write in 1 and execute in 2.
// A failing row then prints, for example, "r-x" for kPermRead | kPermExecute rather than a number.
std::string PermsText(uint8_t perms) {
    std::string text = "---";
    text[0] = (perms & kPermRead) != 0 ? 'r' : '-';
    text[1] = (perms & kPermWrite) != 0 ? 'w' : '-';
    text[2] = (perms & kPermExecute) != 0 ? 'x' : '-';
    return text;
}

// The last rows show that the kind matters: mask 0x8 gives execute on a key but nothing on a file,
// and a mask holding only 0x100000 maps to no permission at all.
TEST(AclPosixMapping, MasksOfThePartsTablesBecomeRwxBits) {
    const MaskCase cases[] = {
        {ObjectKind::kKey, masks::kKeyAll, "rwx"},
        {ObjectKind::kKey, masks::kKeyRead, "r-x"},
        {ObjectKind::kKey, masks::kKeyCryp, "rwx"},
        {ObjectKind::kFile, masks::kFileAll, "rwx"},
        {ObjectKind::kFile, masks::kFileRead, "r-x"},
        {ObjectKind::kFile, masks::kFileCryp, "rwx"},
        {ObjectKind::kFolder, masks::kFileAll, "rwx"},
        {ObjectKind::kFolder, masks::kFileRead, "r-x"},
        {ObjectKind::kFolder, masks::kFolderCryp, "rwx"},
        {ObjectKind::kFolder, masks::kGenericAll, "rwx"},
        {ObjectKind::kFolder, masks::kGenericReadExecute, "r-x"},
        {ObjectKind::kFile, 0x80000000, "r--"},  // GENERIC_READ
        {ObjectKind::kFile, 0x40000000, "-w-"},  // GENERIC_WRITE
        {ObjectKind::kKey, 0x20000000, "--x"},   // GENERIC_EXECUTE
        {ObjectKind::kFile, 0x100000, "---"},    // SYNCHRONIZE only
        {ObjectKind::kKey, 0x8, "--x"},          // KEY_ENUMERATE_SUB_KEYS
        {ObjectKind::kFile, 0x8, "---"},         // FILE_READ_EA
        {ObjectKind::kFile, 0x4, "-w-"},         // FILE_APPEND_DATA
    };
    for (const MaskCase& c : cases) {
        EXPECT_EQ(PermsText(MaskToPerms(c.kind, c.mask)), c.perms)
            << "kind " << static_cast<int>(c.kind) << " mask " << std::hex << c.mask;
    }
}

// For each kind and each of the 8 rwx combinations, reading back the mask PermsToMask builds must
// give exactly the same bits, so a write-then-read cycle through the model neither loses nor adds
// a permission.
TEST(AclPosixMapping, EveryPermissionSetSurvivesTheModel) {
    for (const ObjectKind kind : {ObjectKind::kKey, ObjectKind::kFile, ObjectKind::kFolder}) {
        for (uint8_t perms = 0; perms < 8; ++perms) {
            EXPECT_EQ(MaskToPerms(kind, PermsToMask(kind, perms)), perms);
        }
    }
}

TEST(AclPosixMapping, AccessEntriesComeWithoutFlagsAndDefaultEntriesInheritable) {
    // The mask entry m::rwx yields no list entry. Six access entries, minus the mask, plus three
    // default entries give the eight expected entries. Access entries come first, and each default
    // entry carries kDefaultAclFlags.
    const AccessList list =
        FromPosix(ObjectKind::kFolder,
                  Posix("u::rwx,u:1001:r--,g::r-x,g:27:rwx,m::rwx,o::---", "u::rwx,g::---,o::r--"));
    // The masks follow the permission text: rwx becomes 0x23, r-x becomes 0x21, r-- becomes 0x1
    // and --- becomes 0x0, for owner, named and other entries alike.
    const AccessList expected = {
        {Principal{PrincipalKind::kOwner, 0}, 0x23, 0},
        {NamedUser(1001), 0x1, 0},
        {Principal{PrincipalKind::kOwningGroup, 0}, 0x21, 0},
        {NamedGroup(27), 0x23, 0},
        {Everyone(), 0x0, 0},
        {Principal{PrincipalKind::kOwner, 0}, 0x23, kDefaultAclFlags},
        {Principal{PrincipalKind::kOwningGroup, 0}, 0x0, kDefaultAclFlags},
        {Everyone(), 0x1, kDefaultAclFlags},
    };
    EXPECT_EQ(list, expected);
}

TEST(AclPosixMapping, FilesHaveNoDefaultPart) {
    // For a file the given default ACL is ignored, so only the three access entries come back.
    const AccessList list = FromPosix(ObjectKind::kFile, Posix("u::rw-,g::r--,o::r--", "u::rwx"));
    EXPECT_EQ(list.size(), 3u);
    // Going the other way, the default-flagged Everyone entry is dropped. The owner and owning
    // group, absent from the list, come out as ---. With no named entry, no m:: entry is written.
    const PosixAcl acl =
        ToPosix(ObjectKind::kFile, {{Everyone(), 0x1, kDefaultAclFlags}, {Everyone(), 0x1, 0}},
                kAdministrators, false);
    EXPECT_EQ(acl, Posix("u::---,g::---,o::r--"));
}

TEST(AclPosixMapping, ExecuteOnFilesOnlyWhereTheOwnerHasItExceptForKeptEntries) {
    // The owner has only rw- (0x3). With ownerHasExecute false, the administrators' full mask
    // gives rw- and Everyone's read gives r--, while the named user 1001 keeps its r-x. With true,
    // both regain x. The mask is the union of the group-class entries: r-x | r-- | rw- = rwx.
    const AccessList list = {{Principal{PrincipalKind::kOwner, 0}, 0x3, 0},
                             {Principal{PrincipalKind::kOwningGroup, 0}, 0x1, 0},
                             {NamedUser(1001), 0x21, 0},
                             {kAdministrators, masks::kFileAll, 0},
                             {Everyone(), masks::kFileRead, 0}};
    EXPECT_EQ(ToPosix(ObjectKind::kFile, list, kAdministrators, false),
              Posix("u::rw-,u:1001:r-x,g::r--,g:27:rw-,m::rwx,o::r--"));
    EXPECT_EQ(ToPosix(ObjectKind::kFile, list, kAdministrators, true),
              Posix("u::rw-,u:1001:r-x,g::r--,g:27:rwx,m::rwx,o::r-x"));
}

TEST(AclPosixMapping, RightsOfOnePrincipalAddUpAndNamedEntriesAreSortedById) {
    // Group 500 appears twice, with 0x1 and 0x20, and comes out as one r-x entry. Named groups are
    // sorted by id, so 30 comes before 500. The mask is --- | -w- | r-x = rwx.
    const AccessList list = {{Principal{PrincipalKind::kOwner, 0}, 0x23, 0},
                             {Principal{PrincipalKind::kOwningGroup, 0}, 0x0, 0},
                             {NamedGroup(500), 0x1, 0},
                             {NamedGroup(30), 0x2, 0},
                             {NamedGroup(500), 0x20, 0},
                             {Everyone(), 0x0, 0}};
    EXPECT_EQ(ToPosix(ObjectKind::kFolder, list, kAdministrators, true),
              Posix("u::rwx,g::---,g:30:-w-,g:500:r-x,m::rwx,o::---"));
}

TEST(AclPosixMapping, DefaultAclTakesMissingOwnerEntriesFromTheAccessAcl) {
    // Only Everyone has an inheritable entry. The default ACL copies u::rwx and g::r-x from the
    // access entries and takes o::r-x from the generic read-execute mask. With no named entry,
    // neither ACL gets an m:: entry.
    const AccessList list = {
        {Principal{PrincipalKind::kOwner, 0}, 0x23, 0},
        {Principal{PrincipalKind::kOwningGroup, 0}, 0x21, 0},
        {Everyone(), 0x0, 0},
        {Everyone(), masks::kGenericReadExecute, kObjectInherit | kInheritOnly}};
    EXPECT_EQ(ToPosix(ObjectKind::kFolder, list, kAdministrators, true),
              Posix("u::rwx,g::r-x,o::---", "u::rwx,g::r-x,o::r-x"));
}

struct PipelineCase {
    const char* name;
    ObjectKind kind;
    Rights rights;
    bool ownerHasExecute;
    PosixAcl old;
    PosixAcl expected;
};

class AclPipelineTable : public ::testing::TestWithParam<PipelineCase> {};

TEST_P(AclPipelineTable, GivesThePosixAclsToWrite) {
    const PipelineCase& c = GetParam();
    // Same order as the library: read the old ACLs into the model, rewrite it for the rights and
    // the administrators group, then turn it back into POSIX ACLs.
    const AccessList rewritten =
        RewriteAccessList(c.kind, c.rights, FromPosix(c.kind, c.old), kAdministrators);
    EXPECT_EQ(ToPosix(c.kind, rewritten, kAdministrators, c.ownerHasExecute), c.expected);
}

// Across the rows, the owner and owning-group entries are kept and g:27 becomes rw- or rwx. Other
// becomes r-- for READ and rw- for CRYP and FULL, with x added only where the owner has it.
// Folders and keys get a default ACL equal to the access ACL even when they had none.
// FileKeptEntries keeps the named entries, raises g:27 from r--, recomputes m::r-- to rwx and
// lowers o::rwx to r--. The lambda turns each row's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Aclmend, AclPipelineTable,
    ::testing::Values(
        PipelineCase{"FileReadPlain", ObjectKind::kFile, Rights::kRead, false,
                     Posix("u::rw-,g::r--,o::---"), Posix("u::rw-,g::r--,g:27:rw-,m::rw-,o::r--")},
        PipelineCase{"FileReadExecutable", ObjectKind::kFile, Rights::kRead, true,
                     Posix("u::rwx,g::r-x,o::---"), Posix("u::rwx,g::r-x,g:27:rwx,m::rwx,o::r-x")},
        PipelineCase{"FileCrypPlain", ObjectKind::kFile, Rights::kCryp, false,
                     Posix("u::rw-,g::r--,o::r--"), Posix("u::rw-,g::r--,g:27:rw-,m::rw-,o::rw-")},
        PipelineCase{"FileCrypExecutable", ObjectKind::kFile, Rights::kCryp, true,
                     Posix("u::rwx,g::---,o::---"), Posix("u::rwx,g::---,g:27:rwx,m::rwx,o::rwx")},
        PipelineCase{"FileFullPlain", ObjectKind::kFile, Rights::kFull, false,
                     Posix("u::r--,g::r--,o::r--"), Posix("u::r--,g::r--,g:27:rw-,m::rw-,o::rw-")},
        PipelineCase{"FileFullExecutable", ObjectKind::kFile, Rights::kFull, true,
                     Posix("u::rwx,g::r-x,o::r-x"), Posix("u::rwx,g::r-x,g:27:rwx,m::rwx,o::rwx")},
        PipelineCase{"FileKeptEntries", ObjectKind::kFile, Rights::kRead, false,
                     Posix("u::rw-,u:1001:r-x,u:1002:rwx,g::r--,g:27:r--,g:1003:-w-,m::r--,o::rwx"),
                     Posix("u::rw-,u:1001:r-x,u:1002:rwx,g::r--,g:27:rw-,g:1003:-w-,m::rwx,"
                           "o::r--")},
        PipelineCase{
            "FolderRead", ObjectKind::kFolder, Rights::kRead, true, Posix("u::rwx,g::r-x,o::---"),
            Posix("u::rwx,g::r-x,g:27:rwx,m::rwx,o::r-x", "u::rwx,g::r-x,g:27:rwx,m::rwx,o::r-x")},
        PipelineCase{
            "FolderCryp", ObjectKind::kFolder, Rights::kCryp, true, Posix("u::rwx,g::r-x,o::---"),
            Posix("u::rwx,g::r-x,g:27:rwx,m::rwx,o::rwx", "u::rwx,g::r-x,g:27:rwx,m::rwx,o::rwx")},
        PipelineCase{
            "FolderFull", ObjectKind::kFolder, Rights::kFull, true, Posix("u::rwx,g::---,o::---"),
            Posix("u::rwx,g::---,g:27:rwx,m::rwx,o::rwx", "u::rwx,g::---,g:27:rwx,m::rwx,o::rwx")},
        PipelineCase{"FolderKeptDefaultEntries", ObjectKind::kFolder, Rights::kRead, true,
                     Posix("u::rwx,u:1001:r-x,g::---,m::r-x,o::---",
                           "u::rwx,u:1002:rwx,g::r-x,g:27:---,m::rwx,o::rwx"),
                     Posix("u::rwx,u:1001:r-x,g::---,g:27:rwx,m::rwx,o::r-x",
                           "u::rwx,u:1002:rwx,g::r-x,g:27:rwx,m::rwx,o::r-x")},
        PipelineCase{
            "KeyRead", ObjectKind::kKey, Rights::kRead, true, Posix("u::rwx,g::r-x,o::---"),
            Posix("u::rwx,g::r-x,g:27:rwx,m::rwx,o::r-x", "u::rwx,g::r-x,g:27:rwx,m::rwx,o::r-x")},
        PipelineCase{
            "KeyCryp", ObjectKind::kKey, Rights::kCryp, true, Posix("u::rwx,g::r-x,o::r-x"),
            Posix("u::rwx,g::r-x,g:27:rwx,m::rwx,o::rwx", "u::rwx,g::r-x,g:27:rwx,m::rwx,o::rwx")},
        PipelineCase{"KeyFull", ObjectKind::kKey, Rights::kFull, true,
                     Posix("u::rwx,g::r-x,o::r-x", "u::rwx,u:1001:r--,g::r-x,m::r-x,o::---"),
                     Posix("u::rwx,g::r-x,g:27:rwx,m::rwx,o::rwx",
                           "u::rwx,u:1001:r--,g::r-x,g:27:rwx,m::rwx,o::rwx")}),
    [](const ::testing::TestParamInfo<PipelineCase>& info) { return info.param.name; });

}  // namespace
}  // namespace aclmend
