// TreeListScrollTest.cpp - horizontal scrolling of the tree-list frame.
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QScrollBar>

#include "viewer/CNewHeaderCtrl.h"
#include "viewer/CNewTreeListCtrl.h"
#include "viewer/CTLFrame.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;

// StretchWidth gives the smallest multiple of the second value strictly above the first. So 7 and
// 6 give 12. An exact multiple also moves up, so 6 gives 12. Zero gives 6, and 1000 with 300 gives
// 1200.
TEST(StretchWidthTest, IsTheNextMultipleAboveTheFirst) {
    EXPECT_EQ(CTLFrame::StretchWidth(7, 6), 12);
    EXPECT_EQ(CTLFrame::StretchWidth(6, 6), 12);
    EXPECT_EQ(CTLFrame::StretchWidth(0, 6), 6);
    EXPECT_EQ(CTLFrame::StretchWidth(1000, 300), 1200);
}

struct ScrollCase {
    const char* name;
    int action;
    int current;
    int proposed;
    int expected;
};

class ScrollPositionTest : public ::testing::TestWithParam<ScrollCase> {};

// The last two arguments act as a page step of 200 and a maximum of 500. For example, PageLeft
// takes 230 to 30, and PageRight from 400 is held at 500.
TEST_P(ScrollPositionTest, FollowsTheStepsOfTheFrame) {
    const ScrollCase& c = GetParam();
    EXPECT_EQ(CTLFrame::ScrollPosition(c.action, c.current, c.proposed, 200, 500), c.expected);
}

// A line step moves by 6, so 30 goes to 24 or 36. A dragged thumb at 7 snaps up to 12, the next
// multiple of 6. A thumb at 499 is held at the maximum of 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollPositionTest,
    ::testing::Values(
        ScrollCase{"LineLeft", QAbstractSlider::SliderSingleStepSub, 30, 0, 24},
        ScrollCase{"LineLeftBelowSevenGoesHome", QAbstractSlider::SliderSingleStepSub, 6, 0, 0},
        ScrollCase{"LineRight", QAbstractSlider::SliderSingleStepAdd, 30, 0, 36},
        ScrollCase{"PageLeft", QAbstractSlider::SliderPageStepSub, 230, 0, 30},
        ScrollCase{"PageRightStopsAtTheEnd", QAbstractSlider::SliderPageStepAdd, 400, 0, 500},
        ScrollCase{"ThumbSnapsUp", QAbstractSlider::SliderMove, 0, 7, 12},
        ScrollCase{"ThumbNearTheEndStaysWithin", QAbstractSlider::SliderMove, 0, 499, 500},
        ScrollCase{"Home", QAbstractSlider::SliderToMinimum, 300, 0, 0},
        ScrollCase{"End", QAbstractSlider::SliderToMaximum, 3, 0, 500}),
    [](const auto& info) { return std::string(info.param.name); });

// The columns total 80 + 527 = 607 pixels, wider than the 300-pixel frame, so the horizontal bar
// is needed from the start.
class FrameScrollTest : public ::testing::Test {
  protected:
    void SetUp() override {
        frame_.resize(300, 200);
        tree_.InsertColumn(0, u"Line"_s, 1, 80);
        tree_.InsertColumn(1, u"Source"_s, 0, 527);
        tree_.InsertItem(u"1"_s);
        frame_.show();
        QApplication::processEvents();
    }

    CTLFrame frame_;
    CNewTreeListCtrl& tree_ = *frame_.TreeList();
};

// The bar's range is the columns' total width minus the viewport width. Widening the frame to 900
// fits all columns, which hides the bar and resets the offset to 0.
TEST_F(FrameScrollTest, ColumnsWiderThanTheWindowShowTheBar) {
    QScrollBar* bar = frame_.HorizontalBar();
    EXPECT_TRUE(frame_.HorizontalScrollVisible());
    EXPECT_EQ(bar->maximum(), 607 - tree_.viewport()->width());
    frame_.resize(900, 200);
    QApplication::processEvents();
    EXPECT_FALSE(frame_.HorizontalScrollVisible());
    EXPECT_EQ(tree_.HorizontalOffset(), 0);
}

// Releasing the thumb at 7 snaps it to 12. The rows and the header both shift 12 pixels to the
// left.
TEST_F(FrameScrollTest, ThumbDraggedToSevenScrollsToTwelve) {
    QScrollBar* bar = frame_.HorizontalBar();
    bar->setSliderDown(true);
    bar->setSliderPosition(7);
    bar->setSliderDown(false);
    EXPECT_EQ(bar->value(), 12);
    EXPECT_EQ(tree_.HorizontalOffset(), -12);
    EXPECT_EQ(frame_.Header()->x(), -12);
}

// At the right end, narrowing column 1 to 400 shrinks the total to 480. The bar's value follows
// the new, smaller maximum, so the last column stays against the right edge.
TEST_F(FrameScrollTest, NarrowingTheLastColumnAtTheEndKeepsItAtTheRightEdge) {
    QScrollBar* bar = frame_.HorizontalBar();
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    frame_.Header()->resizeSection(1, 400);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_EQ(tree_.GetColumnsWidth(), 480);
}

// Double-clicking a divider sets the column's width to its widest text plus one blank on each
// side. Column 0 also gets 50 more pixels.
TEST_F(FrameScrollTest, DividerDoubleClickFitsTheWidestText) {
    const QString longest = u"MOVE CUSTOMER-NAME TO PRINT-NAME"_s;
    HTLITEM row = tree_.GetRootItem();
    tree_.SetItemText(row, 1, longest);
    tree_.SetItemText(tree_.InsertItem(u"2"_s), 1, u"EXIT"_s);
    emit frame_.Header()->sectionHandleDoubleClicked(1);
    const int blank = tree_.fontMetrics().horizontalAdvance(u' ');
    EXPECT_EQ(tree_.GetColumnWidth(1), tree_.fontMetrics().horizontalAdvance(longest) + 2 * blank);
    emit frame_.Header()->sectionHandleDoubleClicked(0);
    EXPECT_EQ(tree_.GetColumnWidth(0),
              tree_.fontMetrics().horizontalAdvance(u"1"_s) + 2 * blank + 50);
}

}  // namespace
}  // namespace qvrnx
