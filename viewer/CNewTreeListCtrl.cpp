// CNewTreeListCtrl.cpp - rows, columns and the painting of the rows in view.
#include "viewer/CNewTreeListCtrl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "viewer/CNewHeaderCtrl.h"
#include "viewer/CTLFrame.h"

namespace qvrnx {
namespace {

// gFirstSentinel is never inserted into the tree. Only its address matters, as the TLI_FIRST
// marker.
CTLNode gFirstSentinel;

// Width of a row image, and the space between it and the label.
constexpr int kRowImageWidth = 16;
// Row images take a kRowImageWidth slot plus this gap left of the label, but only when an image
// list is set.
constexpr int kImageGap = 3;
// Space that DrawItemText keeps free at each side of a cell.
constexpr int kCellPadding = 4;

}  // namespace

// Insert reads TLI_FIRST as "before every sibling". GetCTLItem, GetListItem, DeleteItem, CopyItem
// and Expand reject it as a row.
CTLNode* const TLI_FIRST = &gFirstSentinel;

// Kinds 0, 2, 4 and 5 each have their own colour, and every other value, negative ones included,
// falls to `other`. PaintRow asks for kind 2 when a row has no user data.
uint32_t KindColours::OfKind(int kind) const {
    switch (kind) {
        case 2:
            return kind2;
        case 0:
            return kind0;
        case 4:
            return kind4;
        case 5:
            return kind5;
        default:
            return other;
    }
}

// Red comes from the low byte, green from the next and blue from the third, and the top byte is
// ignored: 0x00FF8040 gives red 0x40, green 0x80, blue 0xFF.
QColor ColourFromRgbValue(uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

// Rows are drawn on the viewport by this control. The header is a separate widget that supplies
// widths, headings and formats, and it receives new columns.
CNewTreeListCtrl::CNewTreeListCtrl(CNewHeaderCtrl* header, QWidget* parent)
    : QAbstractScrollArea(parent), header_(header) {
    setFrameShape(QFrame::NoFrame);
    // Horizontal scrolling comes through SetHorizontalOffset instead, which shifts every column by
    // offset_.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // This sets boldFont_ and rowHeight_ at once. FullRowsInView, RowAt and paintEvent divide by
    // rowHeight_, so it must be set before any resize or paint.
    SetFont(font());
}

CNewTreeListCtrl::~CNewTreeListCtrl() = default;

// ---- Columns ----------------------------------------------------------------------------------

int CNewTreeListCtrl::InsertColumn(int index, const QString& heading, int format, int width,
                                   int /*subItem*/) {
    // The header decides the new column's index, and whichever column lands at 0 is given header
    // image 0.
    const int column = header_->InsertColumn(index, heading, format, width);
    if (column == 0)
        header_->SetItemImage(0, 0);
    // columnCount_ mirrors the header's column count and bounds every per-column loop here, so it
    // must grow with each header insert.
    ++columnCount_;
    RecalcColumnsWidth();
    return column;
}

int CNewTreeListCtrl::GetColumnWidth(int column) const {
    // Out-of-range columns read as width 0, so sums and loops over columns never ask the header
    // for a missing section.
    return column >= 0 && column < columnCount_ ? header_->sectionSize(column) : 0;
}

int CNewTreeListCtrl::GetColumnAlign(int column) const {
    // Formats follow the header's constants (0 left, 1 right, 2 centre), the same numbers
    // DrawItemText maps to alignments.
    return header_->ColumnFormat(column);
}

void CNewTreeListCtrl::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < columnCount_)
        header_->resizeSection(column, width);
    RecalcColumnsWidth();
}

// The result is never narrower than the current width, and texts are measured in the bold font so
// bold rows also fit. Example: width 80 and widest text 100 give 100 + 8 + 2 = 110. A 30-pixel
// heading with a 4-pixel space gives 30 + 16 + 12 = 58, so the result is 110.
int CNewTreeListCtrl::WidthToShow(int column, const QStringList& texts) const {
    const QFontMetrics metrics(boldFont_);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    const QFontMetrics headerMetrics(header_->font());
    const int blank = headerMetrics.horizontalAdvance(u' ');
    // The heading with the margins the header draws it within, and a little room to spare.
    const int heading =
        headerMetrics.horizontalAdvance(header_->ColumnHeading(column)) + 4 * blank + 12;
    return std::max({GetColumnWidth(column), widest + 2 * kCellPadding + 2, heading});
}

void CNewTreeListCtrl::RecalcColumnsWidth() {
    // totalWidth_ is the sum of all column widths. PaintRow uses offset_ + totalWidth_ as the
    // right end of the erase, the highlight and the bottom grid line.
    totalWidth_ = 0;
    for (int column = 0; column < columnCount_; ++column)
        totalWidth_ += GetColumnWidth(column);
    // Without a frame_ only the repaint happens.
    if (frame_ != nullptr)
        frame_->ResetScrollBar();
    viewport()->update();
}

int CNewTreeListCtrl::ColumnLeft(int column) const {
    // Widths 50 and 70 for columns 0 and 1 put column 2 at offset_ + 120.
    int left = offset_;
    for (int before = 0; before < column; ++before)
        left += GetColumnWidth(before);
    return left;
}

// ---- Rows -------------------------------------------------------------------------------------

HTLITEM CNewTreeListCtrl::InsertItem(const QString& text, HTLITEM parent, HTLITEM after) {
    // This overload leaves image and selectedImage at the node's defaults.
    auto node = std::make_unique<CTLNode>();
    node->item = std::make_unique<CTLItem>(text);
    return Insert(std::move(node), parent, after);
}

HTLITEM CNewTreeListCtrl::InsertItem(const QString& text, int image, int selectedImage,
                                     HTLITEM parent, HTLITEM after) {
    auto node = std::make_unique<CTLNode>();
    node->item = std::make_unique<CTLItem>(text);
    node->image = image;
    node->selectedImage = selectedImage;
    return Insert(std::move(node), parent, after);
}

HTLITEM CNewTreeListCtrl::InsertItem(const QString& text, int image, int selectedImage,
                                     std::unique_ptr<CTLItemCtl> userData, HTLITEM parent,
                                     HTLITEM after) {
    auto node = std::make_unique<CTLNode>();
    node->item = std::make_unique<CTLItem>(text);
    node->item->SetUserData(std::move(userData));
    node->image = image;
    node->selectedImage = selectedImage;
    return Insert(std::move(node), parent, after);
}

CTLNode* CNewTreeListCtrl::Insert(std::unique_ptr<CTLNode> node, HTLITEM parent, HTLITEM after) {
    // Depth counts from 0 for top-level rows, which are children of the hidden root_.
    CTLNode& owner = parent == TLI_ROOT ? root_ : *parent;
    node->parent = &owner;
    node->depth = &owner == &root_ ? 0 : owner.depth + 1;
    auto& siblings = owner.children;
    auto place = siblings.end();
    // TLI_FIRST inserts at the front and TLI_LAST at the end. Any other handle inserts just after
    // that sibling, and a handle not among the siblings leaves place at end, which appends the
    // row.
    if (after == TLI_FIRST) {
        place = siblings.begin();
    } else if (after != TLI_LAST) {
        place = std::find_if(siblings.begin(), siblings.end(),
                             [after](const auto& sibling) { return sibling.get() == after; });
        if (place != siblings.end())
            ++place;
    }
    // Nodes are held by unique_ptr, so the returned handle stays valid when later inserts move the
    // sibling slots.
    CTLNode* inserted = siblings.insert(place, std::move(node))->get();
    // rowCount_ counts every node in the tree, collapsed or not, and RebuildVisibleRows reserves
    // that many slots.
    ++rowCount_;
    // Visible indices are now stale. RowsChanged only marks them dirty, and the next VisibleRows
    // call rebuilds them.
    RowsChanged();
    if (frame_ != nullptr)
        frame_->RequestScrollBarReset();
    return inserted;
}

bool CNewTreeListCtrl::SetItemText(HTLITEM item, int column, const QString& text) {
    // GetCTLItem is null for nullptr, TLI_FIRST and nodes without an item, so those return false
    // and nothing changes.
    CTLItem* row = GetCTLItem(item);
    if (row == nullptr)
        return false;
    row->SetSubstring(column, text);
    viewport()->update();
    return true;
}

QString CNewTreeListCtrl::GetItemText(HTLITEM item, int column) const {
    const CTLItem* row = GetCTLItem(item);
    return row == nullptr ? QString() : row->GetSubstring(column);
}

QString CNewTreeListCtrl::GetItemText(int rowIndex, int column) const {
    return GetItemText(GetTreeItem(rowIndex), column);
}

bool CNewTreeListCtrl::SetItemData(HTLITEM item, std::unique_ptr<CTLItemCtl> data) {
    CTLItem* row = GetCTLItem(item);
    if (row == nullptr)
        return false;
    row->SetUserData(std::move(data));
    viewport()->update();
    return true;
}

CTLItemCtl* CNewTreeListCtrl::GetItemData(HTLITEM item) const {
    const CTLItem* row = GetCTLItem(item);
    return row == nullptr ? nullptr : row->GetUserData();
}

bool CNewTreeListCtrl::SetItemBold(HTLITEM item, bool bold, bool redraw) {
    CTLItem* row = GetCTLItem(item);
    if (row == nullptr)
        return false;
    row->SetBold(bold);
    if (redraw)
        viewport()->update();
    return true;
}

bool CNewTreeListCtrl::SetItemColor(HTLITEM item, uint32_t colour, bool redraw) {
    CTLItem* row = GetCTLItem(item);
    if (row == nullptr)
        return false;
    row->SetColor(colour);
    if (redraw)
        viewport()->update();
    return true;
}

CTLItem* CNewTreeListCtrl::GetCTLItem(HTLITEM item) const {
    return item == nullptr || item == TLI_FIRST ? nullptr : item->item.get();
}

HTLITEM CNewTreeListCtrl::GetTreeItem(int index) const {
    // Indices are positions among the rows in view (every ancestor expanded), counted from the top
    // of the whole list rather than from the scroll position. Out of range gives nullptr.
    const auto& rows = VisibleRows();
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index] : nullptr;
}

int CNewTreeListCtrl::GetListItem(HTLITEM item) const {
    if (item == nullptr || item == TLI_FIRST)
        return -1;
    // The call rebuilds the list if it is dirty, so visibleIndex is current. Rows dropped from the
    // list were reset to -1 by the rebuild.
    VisibleRows();
    return item->visibleIndex;
}

int CNewTreeListCtrl::CountRows(const CTLNode& node) {
    // The node and all its descendants count whatever their expansion: a row with two children,
    // one of which has a child, counts 4.
    int count = 1;
    for (const auto& child : node.children)
        count += CountRows(*child);
    return count;
}

bool CNewTreeListCtrl::DeleteItem(HTLITEM item) {
    // A node without a parent is root_ itself, which cannot be deleted.
    if (item == nullptr || item == TLI_FIRST || item->parent == nullptr)
        return false;
    auto& siblings = item->parent->children;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [item](const auto& sibling) { return sibling.get() == item; });
    if (found == siblings.end())
        return false;
    // The selection moves off the deleted rows, as the native control does.
    for (const CTLNode* walk = selected_; walk != nullptr; walk = walk->parent) {
        // Each node from the selection upward is compared, so the selection clears when the
        // deleted row is the selected one or any ancestor of it.
        if (walk == item) {
            selected_ = nullptr;
            break;
        }
    }
    // The subtree is counted while it still exists, and the visible list is emptied before erase
    // frees the nodes it points to.
    rowCount_ -= CountRows(*item);
    ForgetVisibleRows();
    siblings.erase(found);
    return true;
}

bool CNewTreeListCtrl::DeleteItem(int index) {
    return DeleteItem(GetTreeItem(index));
}

void CNewTreeListCtrl::DeleteAllItems() {
    // The wait cursor and disabled updates bracket the work so no repaint runs midway.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdatesEnabled(false);
    // Every row's item is freed depth-first first, and clearing the top-level list then frees the
    // nodes themselves.
    if (!root_.children.empty())
        MemDeleteAllItems(root_.children.front().get());
    ForgetVisibleRows();
    root_.children.clear();
    rowCount_ = 0;
    selected_ = nullptr;
    RowsChanged();
    setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
}

void CNewTreeListCtrl::MemDeleteAllItems(HTLITEM first) {
    if (first == nullptr || first == TLI_FIRST || first->parent == nullptr)
        return;
    // The walk runs from the given node to the end of its sibling list. A node not found among its
    // siblings leaves `from` at end, and nothing happens.
    auto& siblings = first->parent->children;
    auto from = std::find_if(siblings.begin(), siblings.end(),
                             [first](const auto& sibling) { return sibling.get() == first; });
    // Recursing into each node's first child covers all of that node's children. Only items are
    // freed, and the nodes stay owned by their parents.
    for (auto walk = from; walk != siblings.end(); ++walk) {
        CTLNode& node = **walk;
        if (!node.children.empty())
            MemDeleteAllItems(node.children.front().get());
        node.item.reset();
    }
}

HTLITEM CNewTreeListCtrl::CopyItem(HTLITEM item, HTLITEM parent, HTLITEM after) {
    // Only rows without children can be copied. Parent and depth are set again by Insert, so the
    // copy may land at any level.
    if (item == nullptr || item == TLI_FIRST || !item->children.empty())
        return nullptr;
    auto node = std::make_unique<CTLNode>();
    if (item->item)
        node->item = std::make_unique<CTLItem>(*item->item);
    node->image = item->image;
    node->selectedImage = item->selectedImage;
    node->expanded = item->expanded;
    return Insert(std::move(node), parent, after);
}

HTLITEM CNewTreeListCtrl::MoveItem(HTLITEM item, HTLITEM parent, HTLITEM after) {
    // The copy comes first, so a refused copy leaves the original in place. Otherwise the original
    // handle is deleted and the returned one is the only valid handle.
    HTLITEM moved = CopyItem(item, parent, after);
    if (moved != nullptr)
        DeleteItem(item);
    return moved;
}

HTLITEM CNewTreeListCtrl::FindTreeItemFromLineNumber(long number) const {
    // Only top-level rows whose column 0 text is exactly the decimal number match: 42 matches
    // "42", not "042" or " 42". The first match wins.
    const QString wanted = QString::number(number);
    for (const auto& row : root_.children) {
        if (row->item && row->item->GetSubstring(0) == wanted)
            return row.get();
    }
    return nullptr;
}

// ---- Navigation and selection -----------------------------------------------------------------

HTLITEM CNewTreeListCtrl::GetRootItem() const {
    // This returns the first top-level row, not root_, which has no item and is never shown.
    return root_.children.empty() ? nullptr : root_.children.front().get();
}

HTLITEM CNewTreeListCtrl::GetNextSiblingItem(HTLITEM item) const {
    if (item == nullptr || item == TLI_FIRST || item->parent == nullptr)
        return nullptr;
    const auto& siblings = item->parent->children;
    // The search is linear, and the loop stops one short, so the last sibling yields nullptr.
    for (size_t index = 0; index + 1 < siblings.size(); ++index) {
        if (siblings[index].get() == item)
            return siblings[index + 1].get();
    }
    return nullptr;
}

HTLITEM CNewTreeListCtrl::GetChildItem(HTLITEM item) const {
    const CTLNode& node = item == TLI_ROOT ? root_ : *item;
    return node.children.empty() ? nullptr : node.children.front().get();
}

HTLITEM CNewTreeListCtrl::GetParentItem(HTLITEM item) const {
    // Top-level rows report no parent, since root_ is not a row.
    if (item == nullptr || item->parent == nullptr || item->parent == &root_)
        return nullptr;
    return item->parent;
}

HTLITEM CNewTreeListCtrl::GetFirstVisibleItem() const {
    // The scroll bar counts rows, one per single step, so its value is the index of the top row in
    // view.
    return GetTreeItem(verticalScrollBar()->value());
}

bool CNewTreeListCtrl::SelectItem(HTLITEM item) {
    // A row hidden under a collapsed ancestor has no list index. Expanding every ancestor and
    // marking the rows dirty lets EnsureVisible find it.
    if (item != nullptr && GetListItem(item) < 0) {
        for (CTLNode* parent = item->parent; parent != nullptr && parent != &root_;
             parent = parent->parent) {
            parent->expanded = true;
        }
        RowsChanged();
    }
    // selectionChanged is emitted only when the selection changes, but scrolling and repainting
    // happen on every call.
    if (selected_ != item) {
        selected_ = item;
        emit selectionChanged(item);
    }
    if (item != nullptr)
        EnsureVisible(item);
    viewport()->update();
    return true;
}

bool CNewTreeListCtrl::SelectSetFirstVisible(HTLITEM item) {
    if (item == nullptr)
        return false;
    SelectItem(item);
    // The range is refreshed first so setValue is not clamped to the range from before SelectItem
    // expanded any ancestors. Rows near the end still stop at the range maximum.
    ResetVertScrollBar();
    verticalScrollBar()->setValue(GetListItem(item));
    return true;
}

bool CNewTreeListCtrl::Expand(HTLITEM item, ExpandCode code) {
    if (item == nullptr || item == TLI_FIRST || item->children.empty())
        return false;
    // Toggle flips the current state. An item already in the requested state returns true without
    // a repaint, and leaves return false.
    const bool expand = code == ExpandCode::Expand     ? true
                        : code == ExpandCode::Collapse ? false
                                                       : !item->expanded;
    if (item->expanded == expand)
        return true;
    item->expanded = expand;
    if (!expand) {
        // Walking up from the selection shows whether it lies anywhere under the item, and if so
        // the selection moves to the item. The item itself being selected is not matched.
        for (const CTLNode* walk = selected_; walk != nullptr; walk = walk->parent) {
            if (walk->parent == item) {
                SelectItem(item);
                break;
            }
        }
    }
    RowsChanged();
    return true;
}

void CNewTreeListCtrl::EnsureVisible(HTLITEM item) {
    const int index = GetListItem(item);
    if (index < 0)
        return;
    ResetVertScrollBar();
    QScrollBar* bar = verticalScrollBar();
    // The scroll moves as little as needed. With 10 full rows and the top at 5, index 20 is past
    // 14, so the top becomes 11 and row 20 is the last full row. An index above the top becomes
    // the top.
    const int fullRows = std::max(1, FullRowsInView());
    if (index < bar->value())
        bar->setValue(index);
    else if (index >= bar->value() + fullRows)
        bar->setValue(index - fullRows + 1);
}

// ---- Looks ------------------------------------------------------------------------------------

void CNewTreeListCtrl::SetImageList(std::vector<QPixmap> images) {
    images_ = std::move(images);
    // Re-running SetFont resets the row height and the scroll range, and repaints.
    SetFont(font());
}

void CNewTreeListCtrl::SetKindColours(const KindColours& colours) {
    colours_ = colours;
    viewport()->update();
}

void CNewTreeListCtrl::SetFont(const QFont& font) {
    setFont(font);
    boldFont_ = font;
    boldFont_.setWeight(QFont::Bold);
    // Row height is the taller of the normal and bold text, at least 16, plus 3: a 13-pixel font
    // gives 19 and a 20-pixel one gives 23.
    const int textHeight = std::max(QFontMetrics(font).height(), QFontMetrics(boldFont_).height());
    rowHeight_ = std::max(textHeight, 16) + 3;
    ResetVertScrollBar();
    viewport()->update();
}

void CNewTreeListCtrl::SetHorizontalOffset(int offset) {
    // An unchanged offset skips the repaint.
    if (offset_ == offset)
        return;
    offset_ = offset;
    viewport()->update();
}

int CNewTreeListCtrl::WidestText(int column) const {
    const QFontMetrics normal(font());
    const QFontMetrics bold(boldFont_);
    int widest = 0;
    // Only top-level rows are measured, each in the font it is drawn with.
    for (const auto& row : root_.children) {
        if (!row->item)
            continue;
        const QFontMetrics& metrics = row->item->IsBold() ? bold : normal;
        widest = std::max(widest, metrics.horizontalAdvance(row->item->GetSubstring(column)));
    }
    return widest;
}

QString CNewTreeListCtrl::FitItemText(const QFontMetrics& metrics, const QString& text,
                                      int cellWidth) {
    // The padding DrawItemText keeps on each side is taken off first.
    const int limit = cellWidth - 2 * kCellPadding;
    if (metrics.horizontalAdvance(text) <= limit)
        return text;
    // The longest prefix that fits (widths grow with the prefix), found by halving.
    qsizetype fits = 0;
    qsizetype tooWide = text.size();
    // Invariant: the prefix of length fits fits and the one of length tooWide does not, since the
    // whole text was just found too wide. With a 40-pixel limit and 7-pixel characters the loop
    // ends at fits 5.
    while (tooWide - fits > 1) {
        const qsizetype middle = (fits + tooWide) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= limit)
            fits = middle;
        else
            tooWide = middle;
    }
    // One more character is dropped before the three dots, so fits 5 gives four characters and
    // "...". When nothing fits, only the dots remain.
    return text.left(std::max<qsizetype>(fits - 1, 0)) + QStringLiteral("...");
}

void CNewTreeListCtrl::DrawItemText(QPainter& painter, const QString& text, const QRect& cell,
                                    int width, int format) const {
    const QString shown = FitItemText(painter.fontMetrics(), text, width);
    const QRect area(cell.left() + kCellPadding, cell.top(), width - 2 * kCellPadding,
                     cell.height());
    // Any format other than 1 or 2 draws left-aligned.
    const Qt::Alignment alignment = format == 1   ? Qt::AlignRight
                                    : format == 2 ? Qt::AlignHCenter
                                                  : Qt::AlignLeft;
    painter.drawText(area, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     shown);
}

// ---- Rows in view -----------------------------------------------------------------------------

void CNewTreeListCtrl::RowsChanged() {
    // While the rows are dirty a repaint is already due: inserting many rows asks once.
    if (visibleDirty_)
        return;
    visibleDirty_ = true;
    viewport()->update();
}

void CNewTreeListCtrl::ForgetVisibleRows() {
    // Before rows are freed: the list of rows in view must not point at them.
    for (CTLNode* row : visible_)
        row->visibleIndex = -1;
    visible_.clear();
    // The next VisibleRows call rebuilds the list from the tree.
    visibleDirty_ = true;
    viewport()->update();
}

// This is const because it only refreshes the cached list, so visible_, visibleDirty_ and the
// nodes' visibleIndex change from const methods.
void CNewTreeListCtrl::RebuildVisibleRows() const {
    for (CTLNode* row : visible_)
        row->visibleIndex = -1;
    visible_.clear();
    visible_.reserve(static_cast<size_t>(rowCount_));
    // Depth-first over the expanded rows, without recursion.
    std::vector<std::pair<const CTLNode*, size_t>> stack{{&root_, 0}};
    // Each stack entry is a node and the index of its next child to visit, so each parent comes
    // before its children. An expanded A with A1 and A2, followed by B, gives A 0, A1 1, A2 2, B
    // 3, and collapsed subtrees are skipped.
    while (!stack.empty()) {
        auto& [node, next] = stack.back();
        if (next == node->children.size()) {
            stack.pop_back();
            continue;
        }
        // next is advanced before emplace_back, which may reallocate the stack and invalidate the
        // node and next references.
        CTLNode* child = node->children[next++].get();
        child->visibleIndex = static_cast<int>(visible_.size());
        visible_.push_back(child);
        if (child->expanded && !child->children.empty())
            stack.emplace_back(child, 0);
    }
    visibleDirty_ = false;
}

const std::vector<CTLNode*>& CNewTreeListCtrl::VisibleRows() const {
    if (visibleDirty_)
        RebuildVisibleRows();
    return visible_;
}

int CNewTreeListCtrl::FullRowsInView() const {
    // Integer division leaves a partly shown last row uncounted: 100 pixels at 19 per row give 5.
    return viewport()->height() / rowHeight_;
}

void CNewTreeListCtrl::ResetVertScrollBar() {
    const int rows = static_cast<int>(VisibleRows().size());
    const int fullRows = std::max(1, FullRowsInView());
    QScrollBar* bar = verticalScrollBar();
    // The maximum is rows - fullRows so the last row can sit at the bottom: 50 rows with 12 in
    // view give 0 to 38. Fewer rows than fit give 0.
    bar->setRange(0, std::max(0, rows - fullRows));
    bar->setPageStep(fullRows);
    bar->setSingleStep(1);
}

CTLNode* CNewTreeListCtrl::RowAt(int y) const {
    if (y < 0)
        return nullptr;
    // Points below the last row give nullptr through GetTreeItem.
    return GetTreeItem(verticalScrollBar()->value() + y / rowHeight_);
}

int CNewTreeListCtrl::LabelStart(const CTLNode& node) const {
    // The row's own indent slot at its depth holds its tree line and button, so the label starts
    // one slot further on, and further still past the image slot when an image list is set.
    int start = offset_ + kIndent * (node.depth + 1);
    if (!images_.empty())
        start += kRowImageWidth + kImageGap;
    return start;
}

// ---- Painting ---------------------------------------------------------------------------------

void CNewTreeListCtrl::paintEvent(QPaintEvent* /*event*/) {
    // A dirty list may have changed the row count, so the range is reset before the top row is
    // read from the scroll bar.
    if (visibleDirty_)
        ResetVertScrollBar();
    QPainter painter(viewport());
    const auto& rows = VisibleRows();
    const int first = verticalScrollBar()->value();
    // The two extra rows cover the partly shown row at the bottom, with one to spare.
    const int inView = viewport()->height() / rowHeight_ + 2;
    const int last = std::min(static_cast<int>(rows.size()), first + inView);
    for (int index = first; index < last; ++index)
        PaintRow(painter, *rows[index], (index - first) * rowHeight_);
    lastPainted_ = std::max(0, last - first);
}

void CNewTreeListCtrl::PaintTreeLines(QPainter& painter, const CTLNode& node, int top) const {
    QPen dotted(palette().color(QPalette::Mid), 1, Qt::DotLine);
    painter.setPen(dotted);
    const int middle = top + rowHeight_ / 2;
    // The row's line runs down the middle of its own indent slot, where the button also sits.
    const int lineX = offset_ + kIndent * node.depth + kIndent / 2;
    // The first top-level row's line starts at its middle, and a last sibling's line stops there,
    // forming an elbow. Other lines run the full row height.
    const bool lastSibling = node.parent == nullptr || node.parent->children.back().get() == &node;
    const bool firstRow = node.parent == &root_ && root_.children.front().get() == &node;
    painter.drawLine(lineX, firstRow ? middle : top, lineX,
                     lastSibling ? middle : top + rowHeight_);
    painter.drawLine(lineX, middle, lineX + kIndent / 2, middle);
    // The lines of the ancestors that have siblings still to come.
    for (const CTLNode* ancestor = node.parent; ancestor != nullptr && ancestor != &root_;
         ancestor = ancestor->parent) {
        // Each ancestor that is not the last among its siblings needs a line through this row to
        // reach its later sibling.
        const bool more = ancestor->parent->children.back().get() != ancestor;
        if (more) {
            const int x = offset_ + kIndent * ancestor->depth + kIndent / 2;
            painter.drawLine(x, top, x, top + rowHeight_);
        }
    }
    if (!node.children.empty()) {
        // The button is an 8-pixel box centred on the line. The horizontal stroke is always drawn
        // and the vertical one only when collapsed, which gives a plus or a minus.
        const QRect button(lineX - 4, middle - 4, 8, 8);
        painter.setPen(palette().color(QPalette::Dark));
        painter.fillRect(button, palette().color(QPalette::Base));
        painter.drawRect(button);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawLine(button.left() + 2, middle, button.right() - 2, middle);
        if (!node.expanded)
            painter.drawLine(lineX, button.top() + 2, lineX, button.bottom() - 2);
    }
}

void CNewTreeListCtrl::PaintRow(QPainter& painter, const CTLNode& node, int top) const {
    const QPalette& colours = palette();
    const int labelStart = LabelStart(node);
    const int firstWidth = GetColumnWidth(0);
    const int end = offset_ + totalWidth_;
    const CTLItem* item = node.item.get();
    const CTLItemCtl* control = item != nullptr ? item->GetUserData() : nullptr;
    // The shift moves only the grid lines, kLevelShift pixels per level to the right. Texts are
    // not shifted.
    const int shift = control != nullptr && control->level != 0 ? kLevelShift * control->level : 0;

    // 1. Erase behind the columns.
    int eraseFrom = labelStart;
    // When the label starts past the end of the first column (a deep row) and more columns follow,
    // erasing starts at that column's end so the later cells are still cleared.
    if (columnCount_ > 1 && offset_ + firstWidth < eraseFrom)
        eraseFrom = offset_ + firstWidth;
    painter.fillRect(QRect(eraseFrom, top, std::max(0, end - eraseFrom), rowHeight_),
                     colours.color(QPalette::Base));

    // 2. Grid lines.
    painter.setPen(QPen(QColor::fromRgb(kGridColour), 1, Qt::SolidLine));
    const int clientWidth = viewport()->width();
    int right = offset_;
    for (int column = 0; column < columnCount_; ++column) {
        right += GetColumnWidth(column);
        const int x = right - 1 + shift;
        // Only lines inside the viewport are drawn.
        if (x >= 0 && x < clientWidth)
            painter.drawLine(x, top, x, top + rowHeight_ - 1);
    }
    painter.drawLine(eraseFrom + shift, top + rowHeight_ - 1, end - 1 + shift,
                     top + rowHeight_ - 1);

    // Buttons, lines and the image in the first column.
    painter.save();
    // Tree lines and the image are clipped to the first column so deep rows do not spill into
    // column 1, and save/restore drops the clip and pen afterwards.
    painter.setClipRect(QRect(offset_, top, firstWidth, rowHeight_));
    PaintTreeLines(painter, node, top);
    const bool selected = &node == selected_;
    // A selected row shows its selectedImage, and an index outside the image list draws no image.
    const int imageIndex = selected ? node.selectedImage : node.image;
    if (imageIndex >= 0 && imageIndex < static_cast<int>(images_.size())) {
        // The image sits just left of the label and is centred vertically: a 19-pixel row puts it
        // 1 pixel below the row top.
        const int imageTop = top + (rowHeight_ - kRowImageWidth) / 2;
        painter.drawPixmap(labelStart - kRowImageWidth - kImageGap, imageTop, images_[imageIndex]);
    }
    painter.restore();
    // A node without an item shows only its lines and image.
    if (item == nullptr)
        return;

    // 3. Selection, colours by kind.
    QColor first;
    QColor further;
    if (selected) {
        // The highlight runs from the label to the end of the last column, one pixel short of the
        // row bottom, where the bottom grid line is drawn.
        const QRect highlight(labelStart, top, std::max(0, end - labelStart), rowHeight_ - 1);
        painter.fillRect(highlight, colours.color(QPalette::Highlight));
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = highlight;
            focus.backgroundColor = colours.color(QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
        first = further = colours.color(QPalette::HighlightedText);
    } else {
        // Unselected rows draw the first two columns in the kind colour (kind 2 when there is no
        // user data) and the rest in the palette's text colour.
        first = ColourFromRgbValue(colours_.OfKind(control != nullptr ? control->kind : 2));
        further = colours.color(QPalette::Text);
    }

    // 4. and 5. The texts, bold rows in the bold font.
    painter.setFont(item->IsBold() ? boldFont_ : font());
    int left = labelStart;
    int cellRight = offset_;
    for (int column = 0; column < columnCount_; ++column) {
        cellRight += GetColumnWidth(column);
        // Cells wholly left of the viewport, or starting past its right edge, are skipped, but
        // left still advances.
        if (left < clientWidth && cellRight > 0) {
            painter.setPen(column < 2 ? first : further);
            // Column 0's cell begins at the label, so its text area is narrower than the column by
            // the indent and image. Later cells span their whole column.
            const QRect cell(left, top, cellRight - left, rowHeight_);
            DrawItemText(painter, item->GetSubstring(column), cell, cellRight - left,
                         GetColumnAlign(column));
        }
        left = cellRight;
    }
}

void CNewTreeListCtrl::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The scroll range depends on the viewport height.
    ResetVertScrollBar();
}

void CNewTreeListCtrl::scrollContentsBy(int /*dx*/, int /*dy*/) {
    // Painting takes the top row from the scroll bar value, so a full repaint replaces pixel
    // scrolling, and both deltas are ignored.
    viewport()->update();
}

// ---- Mouse and keys ---------------------------------------------------------------------------

void CNewTreeListCtrl::AfterInput() {
    ResetVertScrollBar();
    // After any mouse or key input the range is refreshed, since an expand or collapse may have
    // changed the row count, and focus returns to the control.
    setFocus(Qt::MouseFocusReason);
}

void CNewTreeListCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        const QPoint at = event->position().toPoint();
        CTLNode* row = RowAt(at.y());
        if (row != nullptr) {
            // A left click inside the row's own indent slot, on a row with children, toggles it.
            // Any other left or right click on a row selects it, and clicks below the last row
            // only refocus.
            const int buttonLeft = offset_ + kIndent * row->depth;
            const bool onButton = event->button() == Qt::LeftButton && !row->children.empty() &&
                                  at.x() >= buttonLeft && at.x() < buttonLeft + kIndent;
            if (onButton)
                Expand(row, ExpandCode::Toggle);
            else
                SelectItem(row);
        }
        AfterInput();
        event->accept();
        return;
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void CNewTreeListCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    CTLNode* row = RowAt(at.y());
    // A double click anywhere in the first column toggles the row, and Expand ignores leaves.
    if (row != nullptr && at.x() >= offset_ && at.x() < offset_ + GetColumnWidth(0))
        Expand(row, ExpandCode::Toggle);
    AfterInput();
    event->accept();
}

void CNewTreeListCtrl::keyPressEvent(QKeyEvent* event) {
    const auto& rows = VisibleRows();
    if (rows.empty()) {
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    const int count = static_cast<int>(rows.size());
    const int current = selected_ != nullptr ? GetListItem(selected_) : -1;
    // A page is one row less than fits, so one row stays in view: with 10 full rows and the
    // selection at 3, PageDown goes to 12, clamped to the last row.
    const int page = std::max(1, FullRowsInView() - 1);
    int target = -1;
    switch (event->key()) {
        case Qt::Key_Down:
            // With no selection, Down and Up both go to the first row.
            target = current < 0 ? 0 : std::min(current + 1, count - 1);
            break;
        case Qt::Key_Up:
            target = current < 0 ? 0 : std::max(current - 1, 0);
            break;
        case Qt::Key_PageDown:
            target = std::min(std::max(current, 0) + page, count - 1);
            break;
        case Qt::Key_PageUp:
            target = std::max(std::max(current, 0) - page, 0);
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = count - 1;
            break;
        // Left collapses an expanded row or else selects its parent. Top-level rows without
        // children stay put.
        case Qt::Key_Left:
            if (selected_ != nullptr && selected_->expanded)
                Expand(selected_, ExpandCode::Collapse);
            else if (selected_ != nullptr && GetParentItem(selected_) != nullptr)
                SelectItem(GetParentItem(selected_));
            break;
        // Right expands a collapsed row or steps into the first child of an expanded one. Leaves
        // do nothing.
        case Qt::Key_Right:
            if (selected_ != nullptr && !selected_->children.empty()) {
                if (!selected_->expanded)
                    Expand(selected_, ExpandCode::Expand);
                else
                    SelectItem(selected_->children.front().get());
            }
            break;
        case Qt::Key_Plus:
            // With nothing selected, Expand returns false and nothing changes.
            Expand(selected_, ExpandCode::Expand);
            break;
        case Qt::Key_Minus:
            Expand(selected_, ExpandCode::Collapse);
            break;
        default:
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    // Keys that expand or collapse leave target at -1, so rows is not indexed after they have
    // changed the tree.
    if (target >= 0)
        SelectItem(rows[target]);
    AfterInput();
    event->accept();
}

}  // namespace qvrnx
