// CTLFrame.cpp - layout and horizontal scrolling of the tree-list.
#include "viewer/CTLFrame.h"

#include <QAbstractSlider>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "viewer/CNewHeaderCtrl.h"
#include "viewer/CNewTreeListCtrl.h"

namespace qvrnx {

// Creates the header, the rows and the bar as children of the frame, the rows sharing the header.
// SetFrame comes before Initialize so the tree can ask the frame for resets. The signals are wired
// after that first layout, so no handler runs for the range it sets.
CTLFrame::CTLFrame(QWidget* parent)
    : QWidget(parent),
      header_(new CNewHeaderCtrl(this)),
      tree_(new CNewTreeListCtrl(header_, this)),
      scroll_(new QScrollBar(Qt::Horizontal, this)) {
    header_->setObjectName(QStringLiteral("337"));
    tree_->setObjectName(QStringLiteral("373"));
    scroll_->setObjectName(QStringLiteral("377"));
    tree_->SetFrame(this);
    Initialize();
    // actionTriggered arrives before the slider applies the action; OnScrollAction overrides the
    // slider position with the one ScrollPosition works out.
    connect(scroll_, &QAbstractSlider::actionTriggered, this, &CTLFrame::OnScrollAction);
    // Every final value, whether from an action or from setValue, moves the rows and the header
    // together.
    connect(scroll_, &QAbstractSlider::valueChanged, this, &CTLFrame::ScrollTo);
    connect(header_, &QHeaderView::sectionResized, this, &CTLFrame::OnColumnResized);
    connect(header_, &QHeaderView::sectionHandleDoubleClicked, this,
            &CTLFrame::OnDividerDoubleClicked);
}

// Clears the tree's pointer back to the frame, so nothing the tree does while its parent tears
// down the children reaches this frame.
CTLFrame::~CTLFrame() {
    tree_->SetFrame(nullptr);
}

// findChild searches all descendants for the decimal form of `id`. On failure the frame stays
// where it was. On success the frame fills the placeholder through a zero-margin layout and is set
// up again, because the header font follows the new parent.
bool CTLFrame::SubclassDlgItem(int id, QWidget* parent) {
    QWidget* placeholder = parent->findChild<QWidget*>(QString::number(id));
    if (placeholder == nullptr)
        return false;
    setParent(placeholder);
    auto* layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    show();
    Initialize();
    return true;
}

void CTLFrame::Initialize() {
    // The header uses the host's font; its height is that of a line of it plus 4.
    header_->setFont(parentWidget() != nullptr ? parentWidget()->font() : font());
    header_->setFixedHeight(header_->fontMetrics().height() + 4);
    scroll_->setEnabled(false);
    LayOut();
}

// Gives the next multiple of b strictly above a: (100, 30) gives 120, and (90, 30) also gives 120.
// Callers pass a b of at least 1.
int CTLFrame::StretchWidth(int a, int b) {
    return b * (a / b + 1);
}

// isVisibleTo(this) checks only the bar's own hidden state, so the answer holds even while the
// frame itself is not shown.
bool CTLFrame::HorizontalScrollVisible() const {
    return scroll_->isVisibleTo(const_cast<CTLFrame*>(this)) && scroll_->maximum() != 0;
}

bool CTLFrame::VerticalScrollVisible() const {
    return tree_->verticalScrollBar()->maximum() != 0;
}

void CTLFrame::LayOut() {
    // Nested calls made while a layout is in progress return at once, so one layout finishes
    // before another starts.
    if (layingOut_)
        return;
    layingOut_ = true;
    const int width = this->width();
    const int headerHeight = header_->height();
    const int barHeight = scroll_->sizeHint().height();
    const int verticalBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int total = tree_->GetColumnsWidth();

    // The bar is needed when the columns are wider than the rows' client area.
    const bool verticalShown = tree_->verticalScrollBar()->maximum() > 0;
    const int clientWidth = width - (verticalShown ? verticalBarWidth : 0);
    // Example: width 600, vertical bar 16 and columns 700 give a client width of 584, which is
    // less than 700. The bar shows with the range 0..116 and a page of 584.
    const bool horizontal = clientWidth < total;
    const int treeHeight = height() - headerHeight - (horizontal ? barHeight : 0);
    tree_->setGeometry(0, headerHeight, width, std::max(0, treeHeight));
    if (horizontal) {
        scroll_->setGeometry(0, height() - barHeight, width - verticalBarWidth, barHeight);
        scroll_->setRange(0, total - clientWidth);
        scroll_->setPageStep(std::max(1, clientWidth));
        scroll_->setSingleStep(kScrollStep);
        scroll_->setEnabled(true);
        scroll_->show();
    } else {
        scroll_->hide();
        scroll_->setEnabled(false);
        scroll_->setRange(0, 0);
        // With no horizontal bar, any earlier scrolling is undone before the header is placed
        // below.
        offset_ = 0;
        tree_->SetHorizontalOffset(0);
    }
    // When the columns are wider than the window, the header is stretched past the total to a
    // multiple of the client width. With 700 and 584 that is 1168, so no gap opens after the last
    // column while scrolled.
    const int headerWidth = width < total ? StretchWidth(total, std::max(1, clientWidth)) : width;
    // offset_ is 0 or negative. Widening by -offset_ keeps the header's right edge from ending
    // inside the window.
    header_->setGeometry(offset_, 0, std::max(headerWidth, width - offset_), headerHeight);
    layingOut_ = false;
}

void CTLFrame::ResetScrollBar() {
    LayOut();
}

// Coalesces requests: the first queues one call, and later ones return while it is pending. The
// flag is cleared first, so a request made during the reset queues another. The vertical range is
// updated before the layout because LayOut reads it.
void CTLFrame::RequestScrollBarReset() {
    if (resetPending_)
        return;
    resetPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            resetPending_ = false;
            tree_->ResetVertScrollBar();
            LayOut();
        },
        Qt::QueuedConnection);
}

int CTLFrame::ScrollPosition(int action, int current, int proposed, int page, int maximum) {
    int position = current;
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            // Example: from 4 a line left goes to 0 (4 < 7), and from 10 it goes to 4.
            position = current < kScrollStep + 1 ? 0 : current - kScrollStep;
            break;
        case QAbstractSlider::SliderSingleStepAdd:
            position = current + kScrollStep;
            break;
        case QAbstractSlider::SliderPageStepSub:
            position = current - page;
            break;
        case QAbstractSlider::SliderPageStepAdd:
            position = current + page;
            break;
        case QAbstractSlider::SliderMove:
            // A drag snaps up to the step grid: 13 or 12 both become 18.
            position = StretchWidth(proposed, kScrollStep);
            break;
        case QAbstractSlider::SliderToMinimum:
            position = 0;
            break;
        case QAbstractSlider::SliderToMaximum:
            position = maximum;
            break;
        default:
            position = proposed;
            break;
    }
    // Every result is clamped: from 100 with a maximum of 116, a page right of 584 gives 116.
    return std::clamp(position, 0, maximum);
}

void CTLFrame::OnScrollAction(int action) {
    // A page step moves by the visible width of the rows. At least 1 keeps the step moving when
    // the viewport has no width.
    const int page = std::max(1, tree_->viewport()->width());
    scroll_->setSliderPosition(ScrollPosition(action, scroll_->value(), scroll_->sliderPosition(),
                                              page, scroll_->maximum()));
}

void CTLFrame::ScrollTo(int position) {
    // Position 50 gives offset -50: the tree's content and the header both shift 50 pixels left.
    offset_ = -position;
    tree_->SetHorizontalOffset(offset_);
    header_->move(offset_, 0);
}

void CTLFrame::OnColumnResized() {
    // The old total and whether the bar sat at its end are read before RecalcColumnsWidth replaces
    // the total.
    const int oldTotal = tree_->GetColumnsWidth();
    const bool atEnd = scroll_->isVisible() && scroll_->value() == scroll_->maximum();
    tree_->RecalcColumnsWidth();
    const int newTotal = tree_->GetColumnsWidth();
    if (newTotal < oldTotal && atEnd && scroll_->isVisible()) {
        // Keep the last column ending at the right edge of the window.
        scroll_->setValue(scroll_->maximum());
    }
    // Reapplies the offset (0 when the bar is hidden) so the header and the rows stay aligned
    // after the change.
    ScrollTo(scroll_->isVisible() ? scroll_->value() : 0);
    tree_->viewport()->update();
}

void CTLFrame::OnDividerDoubleClicked(int column) {
    // The width is the widest top-level text plus two blanks of the tree's font, and never less
    // than the two blanks. Column 0 gets 50 more.
    const int blanks = 2 * tree_->fontMetrics().horizontalAdvance(u' ');
    int width = std::max(tree_->WidestText(column) + blanks, blanks);
    if (column == 0)
        width += 50;
    // resizeSection emits sectionResized, so OnColumnResized then updates the total and the
    // offset.
    header_->resizeSection(column, width);
}

void CTLFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The first layout gives the tree its new height so its vertical range can be computed. The
    // second uses that range to decide the client width and the horizontal bar.
    LayOut();
    tree_->ResetVertScrollBar();
    LayOut();
}

void CTLFrame::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    LayOut();
}

}  // namespace qvrnx
