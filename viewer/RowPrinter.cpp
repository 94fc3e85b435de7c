// RowPrinter.cpp - the rows of a tree-list on paper.
#include "viewer/RowPrinter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <vector>

#include "viewer/CNewHeaderCtrl.h"
#include "viewer/CNewTreeListCtrl.h"
#include "viewer/ResourceChain.h"
#include "viewer/ViewerTextIds.h"

namespace qvrnx {
namespace {

// The screen resolution that column widths are given in.
constexpr qreal kScreenDotsPerInch = 96.0;

QFont PrintFont(const QFont& font, QPaintDevice& device) {
    // Binding the font to the device makes its metrics those of the paper, not the screen.
    QFont printed(font, &device);
    if (font.pointSizeF() <= 0)
        printed.setPointSizeF(font.pixelSize() * 72.0 / kScreenDotsPerInch);
    return printed;
}

}  // namespace

// Returns the number of pages written, or 0 when painting on the device cannot begin.
int PrintTreeListRows(const CNewTreeListCtrl& tree, const QFont& font, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const QFont normal = PrintFont(font, device);
    QFont bold = normal;
    bold.setWeight(QFont::Bold);
    const QFontMetrics metrics(bold, &device);
    // Rows are 1.2 bold lines high, so a 50-unit line gives 60-unit rows.
    const int rowHeight = metrics.height() * 6 / 5;
    const QRect page(0, 0, device.width(), device.height());
    // Two rows are kept at the top for the headings and their rule, and two at the bottom for the
    // page number. At least one body row fits even on a tiny page.
    const int bodyTop = rowHeight * 2;
    const int bodyBottom = page.height() - rowHeight * 2;
    const int rowsPerPage = std::max(1, (bodyBottom - bodyTop) / rowHeight);

    // Column widths scaled to the device, shrunk together when wider than the page.
    std::vector<int> widths;
    qreal total = 0;
    // At 600 dpi the scale is 6.25, so a 100-pixel column becomes 625 device units.
    const qreal scale = device.logicalDpiX() / kScreenDotsPerInch;
    for (int column = 0; column < tree.GetColumnsNum(); ++column) {
        widths.push_back(static_cast<int>(tree.GetColumnWidth(column) * scale));
        total += widths.back();
    }
    if (total > page.width()) {
        // Every column shrinks by the same ratio: with a 5000-unit total on a 4800-unit page, 625
        // becomes 600.
        for (int& width : widths)
            width = static_cast<int>(width * page.width() / total);
    }
    // One space of padding is kept on each side of a cell.
    const int padding = metrics.horizontalAdvance(u' ');
    auto writeCells = [&](int top, const std::vector<QString>& texts) {
        int left = 0;
        for (size_t column = 0; column < widths.size(); ++column) {
            const QRect cell(left + padding, top, widths[column] - 2 * padding, rowHeight);
            const int format = tree.GetColumnAlign(static_cast<int>(column));
            // Column format 1 is right-aligned, 2 centred, and any other value left-aligned.
            const Qt::Alignment alignment = format == 1   ? Qt::AlignRight
                                            : format == 2 ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
            // Text is cut with an ellipsis using the painter's current font. A column without text
            // prints blank.
            const QString shown = painter.fontMetrics().elidedText(
                column < texts.size() ? texts[column] : QString(), Qt::ElideRight, cell.width());
            painter.drawText(cell, static_cast<int>(alignment | Qt::AlignVCenter), shown);
            left += widths[column];
        }
    };

    std::vector<HTLITEM> all;
    // Rows are collected by index until GetTreeItem returns null.
    for (int index = 0;; ++index) {
        HTLITEM row = tree.GetTreeItem(index);
        if (row == nullptr)
            break;
        all.push_back(row);
    }
    // Ceiling division, with at least one page, so an empty tree still prints its headings and a
    // page number.
    const int pages = std::max(1, static_cast<int>((all.size() + rowsPerPage - 1) / rowsPerPage));
    std::vector<QString> headings;
    for (int column = 0; column < tree.GetColumnsNum(); ++column)
        headings.push_back(tree.Header()->ColumnHeading(column));

    for (int pageIndex = 0; pageIndex < pages; ++pageIndex) {
        // Every page after the first starts with newPage.
        if (pageIndex > 0)
            device.newPage();
        painter.setFont(bold);
        painter.setPen(Qt::black);
        writeCells(0, headings);
        // The rule sits a quarter row below the headings and never runs past the page's width.
        painter.drawLine(0, rowHeight + rowHeight / 4,
                         static_cast<int>(std::min<qreal>(total, page.width())),
                         rowHeight + rowHeight / 4);
        const size_t first = static_cast<size_t>(pageIndex) * static_cast<size_t>(rowsPerPage);
        const size_t last = std::min(all.size(), first + static_cast<size_t>(rowsPerPage));
        for (size_t index = first; index < last; ++index) {
            const CTLItem* item = tree.GetCTLItem(all[index]);
            if (item == nullptr)
                continue;
            const CTLItemCtl* record = item->GetUserData();
            painter.setFont(item->IsBold() ? bold : normal);
            // The text colour follows the row's kind; a row without user data uses kind 2.
            painter.setPen(ColourFromRgbValue(
                tree.GetKindColours().OfKind(record != nullptr ? record->kind : 2)));
            std::vector<QString> texts;
            for (int column = 0; column < tree.GetColumnsNum(); ++column)
                texts.push_back(item->GetSubstring(column));
            writeCells(bodyTop + static_cast<int>(index - first) * rowHeight, texts);
        }
        painter.setFont(normal);
        painter.setPen(Qt::black);
        // Pages are numbered from 1 in the centred footer.
        painter.drawText(
            QRect(0, page.height() - rowHeight, page.width(), rowHeight),
            Qt::AlignHCenter | Qt::AlignVCenter,
            ResourceChain::Format(viewer_text::kPageNumber, QString::number(pageIndex + 1)));
    }
    painter.end();
    return pages;
}

}  // namespace qvrnx
