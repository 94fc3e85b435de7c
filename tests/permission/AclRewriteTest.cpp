// AclRewriteTest.cpp - the access-list rewrite as a pure function: the three
// tables (keys, files, folders) for each rights level, kept entries in order, dropped entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "permission/engine/AclModel.h"
#include "tests/permission/ModelText.h"

namespace aclmend {
namespace {

// Short names for the inheritance flags keep each table entry on one line.
constexpr uint8_t OI = kObjectInherit;
constexpr uint8_t CI = kContainerInherit;
constexpr uint8_t IO = kInheritOnly;

// Group 27 is the group passed to RewriteAccessList as administrators; a user with the same number
// is a different principal.
const Principal kAdministrators = NamedGroup(27);
const Principal kOwner{PrincipalKind::kOwner, 0};
const Principal kOwningGroup{PrincipalKind::kOwningGroup, 0};

// An old list with kept entries between administrators and Everyone entries, some inheritable.
const AccessList kOld = {
    {kOwner, 0x23, 0},
    {kAdministrators, 0x1, 0},
    {NamedUser(1001), 0x1, 0},
    {Everyone(), 0x21, 0},
    {kOwningGroup, 0x21, 0},
    {NamedGroup(1003), 0x2, OI | CI | IO},
    {kAdministrators, 0x23, OI | CI | IO},
    {NamedUser(27), 0x20, 0},  // a user with the administrators group's number is kept
    {Everyone(), 0x1, OI | CI | IO},
};

// kOld without every administrators-group entry and every Everyone entry, whatever their flags,
// with the rest in their original order.
const AccessList kKept = {
    {kOwner, 0x23, 0},        {NamedUser(1001), 0x1, 0},
    {kOwningGroup, 0x21, 0},  {NamedGroup(1003), 0x2, OI | CI | IO},
    {NamedUser(27), 0x20, 0},
};

// head is taken by value, so it is a copy with tail appended.
AccessList Join(AccessList head, const AccessList& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

struct RewriteCase {
    const char* name;
    ObjectKind kind;
    Rights rights;
    AccessList expected;
};

class AclRewriteTable : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(AclRewriteTable, GivesThePartsEntriesAndKeepsTheOthersInOrder) {
    const RewriteCase& c = GetParam();
    // kAdministrators is both the group whose old entries are dropped and the group granted in the
    // new head.
    EXPECT_EQ(RewriteAccessList(c.kind, c.rights, kOld, kAdministrators), c.expected);
}

// Folders split the administrators grant in two: OI | IO reaches files below only, CI covers the
// folder itself and subfolders.
const AccessEntry kFolderAdministrators[] = {{kAdministrators, 0x10000000, OI | IO},
                                             {kAdministrators, 0x1F01FF, CI}};

// Everyone is split the same way: filesMask goes on the inherit-only file entry, folderMask on the
// CI entry.
AccessList FolderHead(uint32_t filesMask, uint32_t folderMask) {
    return {kFolderAdministrators[0],
            kFolderAdministrators[1],
            {Everyone(), filesMask, OI | IO},
            {Everyone(), folderMask, CI}};
}

// Keys put both new entries before the kept ones with CI; files put administrators first and
// Everyone last, after the kept entries; folders put all four FolderHead entries first. Only the
// Everyone masks differ between rights levels.
INSTANTIATE_TEST_SUITE_P(
    Aclmend, AclRewriteTable,
    ::testing::Values(
        RewriteCase{"KeyRead", ObjectKind::kKey, Rights::kRead,
                    Join({{kAdministrators, 0xF003F, CI}, {Everyone(), 0x20019, CI}}, kKept)},
        RewriteCase{"KeyCryp", ObjectKind::kKey, Rights::kCryp,
                    Join({{kAdministrators, 0xF003F, CI}, {Everyone(), 0x2001B, CI}}, kKept)},
        RewriteCase{"KeyFull", ObjectKind::kKey, Rights::kFull,
                    Join({{kAdministrators, 0xF003F, CI}, {Everyone(), 0xF003F, CI}}, kKept)},
        RewriteCase{
            "FileRead", ObjectKind::kFile, Rights::kRead,
            Join(Join({{kAdministrators, 0x1F01FF, 0}}, kKept), {{Everyone(), 0x1200A9, 0}})},
        RewriteCase{
            "FileCryp", ObjectKind::kFile, Rights::kCryp,
            Join(Join({{kAdministrators, 0x1F01FF, 0}}, kKept), {{Everyone(), 0x1201AF, 0}})},
        RewriteCase{
            "FileFull", ObjectKind::kFile, Rights::kFull,
            Join(Join({{kAdministrators, 0x1F01FF, 0}}, kKept), {{Everyone(), 0x1F01FF, 0}})},
        RewriteCase{"FolderRead", ObjectKind::kFolder, Rights::kRead,
                    Join(FolderHead(0xA0000000, 0x1200A9), kKept)},
        RewriteCase{"FolderCryp", ObjectKind::kFolder, Rights::kCryp,
                    Join(FolderHead(0xA0000000, 0x1201BF), kKept)},
        RewriteCase{"FolderFull", ObjectKind::kFolder, Rights::kFull,
                    Join(FolderHead(0x10000000, 0x1F01FF), kKept)}),
    [](const ::testing::TestParamInfo<RewriteCase>& info) { return info.param.name; });

// With nothing to keep, files still get administrators first and Everyone last.
TEST(AclRewrite, EmptyListGetsOnlyTheTwoPrincipals) {
    EXPECT_EQ(RewriteAccessList(ObjectKind::kFile, Rights::kRead, {}, kAdministrators),
              (AccessList{{kAdministrators, 0x1F01FF, 0}, {Everyone(), 0x1200A9, 0}}));
}

TEST(AclRewrite, OnlyTheAdministratorsGroupIsDropped) {
    // Groups 26 and 28 bracket the administrators number to show that only an exact match is
    // removed.
    const AccessList old = {
        {NamedGroup(26), 0x1, 0}, {NamedGroup(27), 0x1, 0}, {NamedGroup(28), 0x1, 0}};
    // The neighbours stay in their old order between the new administrators entry and the trailing
    // Everyone entry.
    EXPECT_EQ(RewriteAccessList(ObjectKind::kFile, Rights::kRead, old, kAdministrators),
              (AccessList{{kAdministrators, 0x1F01FF, 0},
                          {NamedGroup(26), 0x1, 0},
                          {NamedGroup(28), 0x1, 0},
                          {Everyone(), 0x1200A9, 0}}));
}

// Rewriting is idempotent: the second pass drops the entries the first pass added and adds them
// again at the same places; all nine kind and rights pairs are checked.
TEST(AclRewrite, RewritingTwiceGivesTheSameList) {
    for (const ObjectKind kind : {ObjectKind::kKey, ObjectKind::kFile, ObjectKind::kFolder}) {
        for (const Rights rights : {Rights::kFull, Rights::kRead, Rights::kCryp}) {
            const AccessList once = RewriteAccessList(kind, rights, kOld, kAdministrators);
            EXPECT_EQ(RewriteAccessList(kind, rights, once, kAdministrators), once);
        }
    }
}

struct WordCase {
    const char* word;
    std::optional<Rights> rights;
};

TEST(AclmendRightsWords, AreComparedWithoutRegardToCase) {
    // Only the exact three words pass, in any case; empty input, a leading space, a prefix or a
    // longer word gives nullopt.
    const WordCase cases[] = {
        {"FULL", Rights::kFull}, {"full", Rights::kFull}, {"Read", Rights::kRead},
        {"READ", Rights::kRead}, {"cRyP", Rights::kCryp}, {"CRYP", Rights::kCryp},
        {"", std::nullopt},      {"FULLY", std::nullopt}, {"WRITE", std::nullopt},
        {" READ", std::nullopt}, {"FUL", std::nullopt}};
    for (const WordCase& c : cases) {
        EXPECT_EQ(ParseRights(c.word), c.rights) << c.word;
    }
    // RightsWord always gives the upper-case spelling, which ParseRights accepts back.
    EXPECT_STREQ(RightsWord(Rights::kFull), "FULL");
    EXPECT_STREQ(RightsWord(Rights::kRead), "READ");
    EXPECT_STREQ(RightsWord(Rights::kCryp), "CRYP");
}

}  // namespace
}  // namespace aclmend
