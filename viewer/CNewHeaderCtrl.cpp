// CNewHeaderCtrl.cpp - header cells drawn with the column's alignment, margins and image.
#include "viewer/CNewHeaderCtrl.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionHeader>

namespace qvrnx {

// The owned model holds only the headings. Sections can be neither clicked nor moved, the last
// section does not stretch, and widths stay under user control.
CNewHeaderCtrl::CNewHeaderCtrl(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), headings_(new QStandardItemModel(0, 0, this)) {
    setModel(headings_);
    setSectionsClickable(false);
    setSectionsMovable(false);
    setStretchLastSection(false);
    setHighlightSections(false);
    setSectionResizeMode(QHeaderView::Interactive);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

CNewHeaderCtrl::~CNewHeaderCtrl() = default;

// The index is clamped to the range from 0 to the column count, so 9 with two columns appends at
// 2. formats_ is kept in step with the model's columns. A negative width leaves the section at its
// default size.
int CNewHeaderCtrl::InsertColumn(int index, const QString& heading, int format, int width) {
    const int column = std::clamp(index, 0, ColumnCount());
    headings_->insertColumns(column, 1);
    headings_->setHeaderData(column, Qt::Horizontal, heading);
    formats_.insert(formats_.begin() + column, format);
    if (width >= 0)
        resizeSection(column, width);
    return column;
}

int CNewHeaderCtrl::ColumnCount() const {
    return headings_->columnCount();
}

QString CNewHeaderCtrl::ColumnHeading(int column) const {
    return headings_->headerData(column, Qt::Horizontal).toString();
}

// A column outside formats_ is treated as left aligned.
int CNewHeaderCtrl::ColumnFormat(int column) const {
    return column >= 0 && column < static_cast<int>(formats_.size()) ? formats_[column]
                                                                     : kFormatLeft;
}

// The new list is swapped in, and the previous one is returned to the caller.
std::vector<QPixmap> CNewHeaderCtrl::SetImageList(std::vector<QPixmap> images) {
    std::swap(images, images_);
    viewport()->update();
    return images;
}

// Stores one image index per column. GetItemImage returns -1 for any column never set.
void CNewHeaderCtrl::SetItemImage(int column, int image) {
    columnImages_[column] = image;
    viewport()->update();
}

int CNewHeaderCtrl::GetItemImage(int column) const {
    const auto found = columnImages_.find(column);
    return found == columnImages_.end() ? -1 : found->second;
}

// The style draws only the section background, because its text and icon are cleared. The heading
// and any image are then drawn by hand inside margins of two blank widths per side.
void CNewHeaderCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text.clear();
    option.icon = QIcon();
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);

    // For example, a 4-pixel blank gives an 8-pixel margin, so the text area is inset 8 pixels on
    // each side.
    const int margin = 2 * fontMetrics().horizontalAdvance(u' ');
    QRect textRect = rect.adjusted(margin, 0, -margin, 0);
    const int format = ColumnFormat(logicalIndex);
    const int imageIndex = GetItemImage(logicalIndex);
    // An image index outside images_ draws no image and leaves the whole text area to the heading.
    if (imageIndex >= 0 && imageIndex < static_cast<int>(images_.size())) {
        const QPixmap& image = images_[imageIndex];
        const QSize imageSize = image.deviceIndependentSize().toSize();
        const int top = rect.top() + (rect.height() - imageSize.height()) / 2;
        // In right-aligned columns, the image sits at the left of the text area and the text
        // starts after it. Otherwise the image follows the heading text, capped so it ends at the
        // right edge, and the text area ends before the image.
        if (format == kFormatRight) {
            painter->drawPixmap(textRect.left(), top, image);
            textRect.setLeft(textRect.left() + imageSize.width() + margin / 2);
        } else {
            const int textWidth = fontMetrics().horizontalAdvance(ColumnHeading(logicalIndex));
            const int left = std::min(textRect.left() + textWidth + margin / 2,
                                      textRect.right() - imageSize.width());
            painter->drawPixmap(left, top, image);
            textRect.setRight(left - margin / 2);
        }
    }
    const Qt::Alignment alignment = format == kFormatRight    ? Qt::AlignRight
                                    : format == kFormatCentre ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
    // The heading is elided to whatever width remains once any image has been placed.
    const QString text =
        fontMetrics().elidedText(ColumnHeading(logicalIndex), Qt::ElideRight, textRect.width());
    painter->save();
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(textRect, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                      text);
    painter->restore();
}

}  // namespace qvrnx
