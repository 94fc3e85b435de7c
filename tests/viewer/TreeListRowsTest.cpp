// TreeListRowsTest.cpp - rows of the tree-list: column texts, insertion, copies, moves,
// deletion and finding a row by its line number.
#include <gtest/gtest.h>

#include "viewer/CNewTreeListCtrl.h"
#include "viewer/CTLFrame.h"
#include "viewer/CTLItem.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;

// One row of the parameter table. `name` becomes the test's suffix through the lambda given to
// INSTANTIATE_TEST_SUITE_P.
struct ColumnCase {
    const char* name;
    QString start;           // the item string before the change (columns joined by NUL)
    int column;              // column set (or read when `text` is null)
    const char16_t* text;    // text set, or null to read only
    QString expectedString;  // item string afterwards
    QString expectedColumn;  // text of `column` afterwards
};

// The separator goes between columns and never after the last one. For example, {"12", "", "",
// "x"} gives four columns joined by three separators, and an empty list gives an empty string.
QString Joined(std::initializer_list<const char16_t*> columns) {
    QString joined;
    bool first = true;
    for (const char16_t* column : columns) {
        if (!first)
            joined.append(QChar(CTLItem::kSeparator));
        joined.append(QString::fromUtf16(column));
        first = false;
    }
    return joined;
}

class ColumnTextTest : public ::testing::TestWithParam<ColumnCase> {};

// The row is built from the joined string. SetSubstring runs only when a text is given, and then
// both the whole string and the chosen column are read back.
TEST_P(ColumnTextTest, ColumnsAreTheTextsBetweenSeparators) {
    const ColumnCase& c = GetParam();
    CTLItem row(c.start);
    if (c.text != nullptr)
        row.SetSubstring(c.column, QString::fromUtf16(c.text));
    EXPECT_EQ(row.GetItemString(), c.expectedString);
    EXPECT_EQ(row.GetSubstring(c.column), c.expectedColumn);
}

// Writing column 3 of a one-column row pads columns 1 and 2 with empty texts. Reading past the
// last column yields nothing and leaves the string alone. Setting the last column to empty keeps
// its separator, so the row still has three columns. An expected QString() compares equal to an
// empty text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnTextTest,
    ::testing::Values(ColumnCase{"ThirdColumnOfARowWithOnlyTheFirst", u"12"_s, 3, u"x",
                                 Joined({u"12", u"", u"", u"x"}), u"x"_s},
                      ColumnCase{"ReadingBeyondTheLastColumnIsEmpty", Joined({u"1", u"a", u"b"}), 5,
                                 nullptr, Joined({u"1", u"a", u"b"}), QString()},
                      ColumnCase{"ReplacingAMiddleColumnKeepsTheOthers", Joined({u"1", u"a", u"b"}),
                                 1, u"MOVE", Joined({u"1", u"MOVE", u"b"}), u"MOVE"_s},
                      ColumnCase{"ReplacingTheLastColumn", Joined({u"1", u"a", u"b"}), 2, u"",
                                 Joined({u"1", u"a", u""}), QString()},
                      ColumnCase{"SecondColumnOfARowOfOne", u"7"_s, 1, u"text",
                                 Joined({u"7", u"text"}), u"text"_s}),
    [](const auto& info) { return std::string(info.param.name); });

// tree_ is bound after frame_ is built, because frame_ is declared first.
class TreeListRowsTest : public ::testing::Test {
  protected:
    CTLFrame frame_;
    CNewTreeListCtrl& tree_ = *frame_.TreeList();
};

TEST_F(TreeListRowsTest, FindsTheRowWhoseFirstColumnIsTheNumberAsWritten) {
    tree_.InsertItem(u"012"_s);
    HTLITEM twelve = tree_.InsertItem(u"12"_s);
    tree_.InsertItem(u"120"_s);
    EXPECT_EQ(tree_.FindTreeItemFromLineNumber(12), twelve);
    EXPECT_EQ(tree_.FindTreeItemFromLineNumber(13), nullptr);
    // Only top-level rows are looked at.
    tree_.InsertItem(u"13"_s, twelve);
    EXPECT_EQ(tree_.FindTreeItemFromLineNumber(13), nullptr);
}

// GetItemCount counts children as well as top-level rows, giving 4 here. Deleting the parent also
// removes its two children, which leaves one row, and that row becomes the root.
TEST_F(TreeListRowsTest, RowsAreCountedAtEveryLevelAndFreedByDeletion) {
    HTLITEM parent = tree_.InsertItem(u"1"_s);
    tree_.InsertItem(u"1.1"_s, parent);
    tree_.InsertItem(u"1.2"_s, parent);
    HTLITEM second = tree_.InsertItem(u"2"_s, 0, 1, std::make_unique<CTLItemCtl>());
    EXPECT_EQ(tree_.GetItemCount(), 4);
    EXPECT_TRUE(tree_.DeleteItem(parent));
    EXPECT_EQ(tree_.GetItemCount(), 1);
    EXPECT_EQ(tree_.GetRootItem(), second);
    tree_.DeleteAllItems();
    EXPECT_EQ(tree_.GetItemCount(), 0);
    EXPECT_EQ(tree_.GetRootItem(), nullptr);
}

// By default InsertItem appends at the end. TLI_FIRST puts the row at the front, and a sibling
// handle as the third argument places the row right after that sibling. The checks also read by
// list position: index 2 is "c", and b sits at position 1.
TEST_F(TreeListRowsTest, InsertsFirstLastAndAfterASibling) {
    HTLITEM b = tree_.InsertItem(u"b"_s);
    tree_.InsertItem(u"a"_s, TLI_ROOT, TLI_FIRST);
    tree_.InsertItem(u"d"_s);
    tree_.InsertItem(u"c"_s, TLI_ROOT, b);
    QStringList order;
    for (HTLITEM row = tree_.GetRootItem(); row != nullptr; row = tree_.GetNextSiblingItem(row))
        order.append(tree_.GetItemText(row, 0));
    EXPECT_EQ(order, QStringList({u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    EXPECT_EQ(tree_.GetItemText(2, 0), u"c"_s);
    EXPECT_EQ(tree_.GetListItem(b), 1);
}

// A row with children can be neither copied nor moved. Both calls return null and leave the count
// at 2.
TEST_F(TreeListRowsTest, CopyOfARowWithChildrenIsRefused) {
    HTLITEM parent = tree_.InsertItem(u"1"_s);
    tree_.InsertItem(u"1.1"_s, parent);
    EXPECT_EQ(tree_.CopyItem(parent, TLI_ROOT), nullptr);
    EXPECT_EQ(tree_.MoveItem(parent, TLI_ROOT), nullptr);
    EXPECT_EQ(tree_.GetItemCount(), 2);
}

// The copy goes under target and carries the same text, boldness and kind. Its record is a
// separate object, because the data pointers differ.
TEST_F(TreeListRowsTest, CopyHasItsOwnTextsAndRecordAndMoveRemovesTheSource) {
    auto record = std::make_unique<CTLItemCtl>();
    record->kind = 4;
    HTLITEM source = tree_.InsertItem(u"10"_s, 2, 2, std::move(record));
    tree_.SetItemText(source, 1, u"MOVE A TO B"_s);
    tree_.SetItemBold(source, true);
    HTLITEM target = tree_.InsertItem(u"20"_s);

    HTLITEM copy = tree_.CopyItem(source, target);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(tree_.GetItemText(copy, 1), u"MOVE A TO B"_s);
    EXPECT_TRUE(tree_.GetCTLItem(copy)->IsBold());
    ASSERT_NE(tree_.GetItemData(copy), nullptr);
    EXPECT_NE(tree_.GetItemData(copy), tree_.GetItemData(source));
    EXPECT_EQ(tree_.GetItemData(copy)->kind, 4);

    // Moving source to the top level removes it from its old place. The count of 3 is target, the
    // copy and the moved row.
    HTLITEM moved = tree_.MoveItem(source, TLI_ROOT);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(tree_.FindTreeItemFromLineNumber(10), moved);
    EXPECT_EQ(tree_.GetItemCount(), 3);
    // Every record is freed exactly once (the sanitizer sees a double free otherwise).
    tree_.DeleteAllItems();
}

// MemDeleteAllItems frees the child's CTLItem but keeps the row. Afterwards every setter returns
// false, and every getter returns an empty text or null.
TEST_F(TreeListRowsTest, OperationsOnARowWithoutItsItemChangeNothing) {
    HTLITEM parent = tree_.InsertItem(u"1"_s);
    HTLITEM child = tree_.InsertItem(u"2"_s, parent);
    tree_.MemDeleteAllItems(child);  // frees the child's CTLItem, keeps the row
    EXPECT_EQ(tree_.GetCTLItem(child), nullptr);
    EXPECT_FALSE(tree_.SetItemText(child, 1, u"x"_s));
    EXPECT_FALSE(tree_.SetItemBold(child, true));
    EXPECT_FALSE(tree_.SetItemColor(child, 0x123456));
    EXPECT_EQ(tree_.GetItemText(child, 0), QString());
    EXPECT_EQ(tree_.GetItemData(child), nullptr);
}

}  // namespace
}  // namespace qvrnx
