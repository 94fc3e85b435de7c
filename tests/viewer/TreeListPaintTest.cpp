// TreeListPaintTest.cpp - what the tree-list paints: texts cut to their cells, colours by row
// kind, bold rows, and only the rows in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QScrollBar>

#include "viewer/CNewTreeListCtrl.h"
#include "viewer/CTLFrame.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;

// ---- Cell texts -------------------------------------------------------------------------------

TEST(FitItemTextTest, TextThatFitsIsWrittenUnchanged) {
    // Eight pixels beyond the text's own advance is enough room, so FitItemText returns the string
    // as it was given.
    const QFontMetrics metrics(QApplication::font());
    const QString text = u"MOVE A TO B"_s;
    const int width = metrics.horizontalAdvance(text) + 8;
    EXPECT_EQ(CNewTreeListCtrl::FitItemText(metrics, text, width), text);
}

// The width fits every character but the last, plus the same eight pixels. Yet the expected result
// drops both the final B and the blank before it, then appends three dots.
TEST(FitItemTextTest, OneCharacterTooWideLosesTwoAndEndsWithDots) {
    const QFontMetrics metrics(QApplication::font());
    const QString text = u"MOVE A TO B"_s;
    // Room for all but the last character.
    const int width = metrics.horizontalAdvance(text.left(text.size() - 1)) + 8;
    EXPECT_EQ(CNewTreeListCtrl::FitItemText(metrics, text, width), u"MOVE A TO..."_s);
}

// A width of eight pixels holds no character of the text, so the result is the three dots alone
// and not an empty string.
TEST(FitItemTextTest, NoRoomAtAllLeavesOnlyTheDots) {
    const QFontMetrics metrics(QApplication::font());
    EXPECT_EQ(CNewTreeListCtrl::FitItemText(metrics, u"DISPLAY"_s, 8), u"..."_s);
}

// ---- Painting ---------------------------------------------------------------------------------

class TreeListPaintTest : public ::testing::Test {
  protected:
    // The three columns are 80, 400 and 65 pixels wide inside a 700-pixel frame. With no
    // horizontal scroll, the Source column spans x from 80 to 480, which is the band
    // PixelsOfColour scans.
    void SetUp() override {
        frame_.resize(700, 300);
        tree_.InsertColumn(0, u"Line"_s, 1, 80);
        tree_.InsertColumn(1, u"Source"_s, 0, 400);
        tree_.InsertColumn(2, u"Count"_s, 1, 65);
    }

    // The record with the given kind is handed to InsertItem, which takes ownership of it. The
    // source text goes into column 1 and boldness is set afterwards, on the row that was returned.
    HTLITEM AddRow(const QString& number, const QString& text, int kind, bool bold) {
        auto record = std::make_unique<CTLItemCtl>();
        record->kind = kind;
        HTLITEM row = tree_.InsertItem(number, 0, 1, std::move(record));
        tree_.SetItemText(row, 1, text);
        tree_.SetItemBold(row, bold);
        return row;
    }

    // How many pixels of `colour` the row at `index` (counted from the top of the window)
    // shows in its source column.
    int PixelsOfColour(const QImage& image, int index, const QColor& colour) const {
        // Row `index` is taken to start at index times RowHeight from the viewport's top. For
        // example, with a row height of 20, row 2 covers y from 40 to 59. Both loops stop at the
        // image's edges, so a row below the viewport counts zero.
        const int top = index * tree_.RowHeight();
        int count = 0;
        for (int y = top; y < top + tree_.RowHeight() && y < image.height(); ++y) {
            for (int x = 80; x < 480 && x < image.width(); ++x) {
                if (image.pixelColor(x, y) == colour)
                    ++count;
            }
        }
        return count;
    }

    // The frame is shown and pending events are processed first, so layout and painting have
    // happened before the viewport is rendered into an image.
    QImage Grab() {
        frame_.show();
        QApplication::processEvents();
        return tree_.viewport()->grab().toImage();
    }

    CTLFrame frame_;
    // Declared after frame_, so frame_ is already constructed when this reference is bound,
    // because members initialise in declaration order.
    CNewTreeListCtrl& tree_ = *frame_.TreeList();
};

// Rows of kinds 4, 5 and 0 must each show their own colour from KindColours. Row 0 must not show
// the kind-5 colour, and the kind-2 row must show neither the kind-4 nor the kind-5 colour.
TEST_F(TreeListPaintTest, EachKindPaintsItsColour) {
    const KindColours colours;
    AddRow(u"1"_s, u"MOVE A TO B"_s, 4, true);
    AddRow(u"2"_s, u"MOVE C TO D"_s, 5, true);
    AddRow(u"3"_s, u"MOVE E TO F"_s, 0, false);
    AddRow(u"4"_s, u"* NOTE"_s, 2, false);
    const QImage image = Grab();
    const QColor kind4 = ColourFromRgbValue(colours.kind4);
    const QColor kind5 = ColourFromRgbValue(colours.kind5);
    const QColor kind0 = ColourFromRgbValue(colours.kind0);
    EXPECT_GT(PixelsOfColour(image, 0, kind4), 0);
    EXPECT_EQ(PixelsOfColour(image, 0, kind5), 0);
    EXPECT_GT(PixelsOfColour(image, 1, kind5), 0);
    EXPECT_GT(PixelsOfColour(image, 2, kind0), 0);
    EXPECT_EQ(PixelsOfColour(image, 3, kind4) + PixelsOfColour(image, 3, kind5), 0);
}

// Both rows have the same text and kind, so the only difference is boldness. The bold row must
// cover more pixels of the kind-4 colour.
TEST_F(TreeListPaintTest, BoldRowsAreWrittenWithHeavierStrokes) {
    AddRow(u"1"_s, u"MOVE A TO B"_s, 4, false);
    AddRow(u"2"_s, u"MOVE A TO B"_s, 4, true);
    const QImage image = Grab();
    const QColor kind4 = ColourFromRgbValue(KindColours().kind4);
    EXPECT_GT(PixelsOfColour(image, 1, kind4), PixelsOfColour(image, 0, kind4));
}

// After 100000 rows are inserted without records, one paint may touch only the rows in view. The
// two extra rows allow a partly shown row at the top and at the bottom. For example, a 280-pixel
// viewport with 20-pixel rows allows at most 16.
TEST_F(TreeListPaintTest, PaintsOnlyTheRowsInView) {
    for (int line = 1; line <= 100000; ++line)
        tree_.InsertItem(QString::number(line));
    Grab();
    const int inView = tree_.viewport()->height() / tree_.RowHeight() + 2;
    EXPECT_GT(tree_.LastPaintedRowCount(), 0);
    EXPECT_LE(tree_.LastPaintedRowCount(), inView);
    // The vertical range covers every row.
    EXPECT_EQ(tree_.verticalScrollBar()->maximum() + tree_.verticalScrollBar()->pageStep(), 100000);
}

// The selected row must fill more than 100 pixels of its source column with the palette's
// Highlight colour, and the row above it none.
TEST_F(TreeListPaintTest, TheSelectedRowIsHighlighted) {
    AddRow(u"1"_s, u"MOVE A TO B"_s, 4, false);
    HTLITEM second = AddRow(u"2"_s, u"MOVE C TO D"_s, 4, false);
    tree_.SelectItem(second);
    const QImage image = Grab();
    const QColor highlight = tree_.palette().color(QPalette::Highlight);
    EXPECT_GT(PixelsOfColour(image, 1, highlight), 100);
    EXPECT_EQ(PixelsOfColour(image, 0, highlight), 0);
}

}  // namespace
}  // namespace qvrnx
