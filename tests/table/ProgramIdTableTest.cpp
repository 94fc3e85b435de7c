// ProgramIdTableTest.cpp - the PROGRAM-ID hash table: the hash, probing, slot 0, "err" on a
// second file, case-insensitive keys, a full table.
#include <gtest/gtest.h>

#include <string>

#include "table/ProgramIdTable.h"

namespace qvrnx {
namespace {

// Hash values worked out by hand with h = h * 131 + unit, cut to 32 and then 31 bits.
TEST(ProgramIdTable, HashAndHomeSlot) {
    struct Case {
        const char16_t* key;
        uint32_t hash;
        uint32_t slot;
    };
    const Case cases[] = {
        {u"A", 65, 65},
        {u"AB", 8581, 8581},
        // Lower-case letters hash as upper-case ones.
        {u"ab", 8581, 8581},
        {u"Proga", 123382099, 24155},
        // 80, 10562, 1383701, 181264902, then 23745702227 cut to 32 bits = 2270865747, low
        // 31 bits = 123382099; 123382099 - 2056 * 59999 = 24155.
        {u"PROGA", 123382099, 24155},
        {u"DF-O", 154077432, 0},
        {u"DF-N", 154077431, 59998},
        {u"", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key, c.key + std::char_traits<char16_t>::length(c.key)));
        EXPECT_EQ(ProgramIdTable::Hash(c.key), c.hash);
        EXPECT_EQ(ProgramIdTable::HomeSlot(c.key), c.slot);
    }
}

TEST(ProgramIdTable, KeyInSlotZeroIsFound) {
    ProgramIdTable table;
    EXPECT_EQ(table.Insert(u"DF-O", u"/src/dfo.cob"), ProgramIdTable::InsertResult::kInserted);
    EXPECT_EQ(table.SlotIndexOf(u"DF-O"), 0u);
    const ProgramIdTable::Slot* slot = table.Find(u"DF-O");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->path, u"/src/dfo.cob");
    EXPECT_TRUE(slot->status.empty());
}

TEST(ProgramIdTable, CollidingKeysProbeToTheNextSlots) {
    // AAAA, DJJ1 and DQI3 all start at slot 12414.
    ProgramIdTable table;
    table.Insert(u"AAAA", u"/a");
    table.Insert(u"DJJ1", u"/b");
    table.Insert(u"DQI3", u"/c");
    EXPECT_EQ(table.SlotIndexOf(u"AAAA"), 12414u);
    EXPECT_EQ(table.SlotIndexOf(u"DJJ1"), 12415u);
    EXPECT_EQ(table.SlotIndexOf(u"DQI3"), 12416u);
    EXPECT_EQ(table.Find(u"DQI3")->path, u"/c");
}

TEST(ProgramIdTable, ProbingWrapsFromTheLastSlotToSlotZero) {
    // DF-N and D10H both start at the last slot.
    ProgramIdTable table;
    table.Insert(u"DF-N", u"/a");
    table.Insert(u"D10H", u"/b");
    EXPECT_EQ(table.SlotIndexOf(u"DF-N"), 59998u);
    EXPECT_EQ(table.SlotIndexOf(u"D10H"), 0u);
    // A key whose home is slot 0 now probes on to slot 1.
    table.Insert(u"DF-O", u"/c");
    EXPECT_EQ(table.SlotIndexOf(u"DF-O"), 1u);
}

TEST(ProgramIdTable, KeysCompareWithoutCaseAndASecondFileMarksErr) {
    ProgramIdTable table;
    EXPECT_EQ(table.Insert(u"MainPgm", u"/one.cob"), ProgramIdTable::InsertResult::kInserted);
    ASSERT_NE(table.Find(u"MAINPGM"), nullptr);
    EXPECT_EQ(table.Find(u"mainpgm")->path, u"/one.cob");
    EXPECT_EQ(table.Find(u"OTHER"), nullptr);

    EXPECT_EQ(table.Insert(u"MAINPGM", u"/two.cob"),
              ProgramIdTable::InsertResult::kMarkedAmbiguous);
    const ProgramIdTable::Slot* slot = table.Find(u"MainPgm");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->status, u"err");
    EXPECT_EQ(slot->key, u"MainPgm");
    EXPECT_EQ(slot->path, u"/one.cob");
}

TEST(ProgramIdTable, FullTableFindsAndInsertsNothingNew) {
    // A key of one unit u from U+0100 on hashes to u: 59,999 such keys fill every slot once.
    ProgramIdTable table;
    for (uint32_t i = 0; i < ProgramIdTable::kSlotCount; ++i) {
        ASSERT_EQ(table.Insert(std::u16string(1, static_cast<char16_t>(0x100 + i)), u"/p"),
                  ProgramIdTable::InsertResult::kInserted);
    }
    EXPECT_EQ(table.Insert(u"NEW", u"/q"), ProgramIdTable::InsertResult::kFull);
    EXPECT_EQ(table.Find(u"NEW"), nullptr);
    // 0x100 + 59744 = 60,000 lands in slot 1.
    EXPECT_EQ(table.SlotIndexOf(std::u16string(1, static_cast<char16_t>(0x100 + 59744))), 1u);
    EXPECT_NE(table.Find(u"\u0100"), nullptr);
}

}  // namespace
}  // namespace qvrnx
