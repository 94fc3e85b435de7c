// CNewTreeListCtrl.h - the tree-list control: a tree of rows whose columns are painted under
// an owner-drawn header, with colours by row kind, bold rows and grid lines. Only the rows in
// view are painted, so a source of 100,000 lines scrolls as fast as one of ten.
#pragma once

#include <QAbstractScrollArea>
#include <QFont>
#include <QPixmap>
#include <cstdint>
#include <memory>
#include <vector>

#include "viewer/CTLItem.h"
#include "viewer/ViewerExport.h"

namespace qvrnx {

class CNewHeaderCtrl;
class CTLFrame;

// A row of the tree as the control keeps it: the row's CTLItem, images, expansion and children.
struct QVK7T001_API CTLNode {
    std::unique_ptr<CTLItem> item;
    int image = -1;
    int selectedImage = -1;
    bool expanded = false;
    CTLNode* parent = nullptr;
    std::vector<std::unique_ptr<CTLNode>> children;
    // Place among the rows in view order, -1 while a collapsed parent hides the row.
    int visibleIndex = -1;
    int depth = 0;
};

// A row handle; the invisible root stands for the top level.
using HTLITEM = CTLNode*;
inline constexpr HTLITEM TLI_ROOT = nullptr;
// Where a new row goes among its siblings: first, last, or after a given sibling.
inline constexpr HTLITEM TLI_LAST = nullptr;
QVK7T001_API extern CTLNode* const TLI_FIRST;

// The colours of the row kinds, as 0x00BBGGRR values.
struct QVK7T001_API KindColours {
    uint32_t spare = 0xFF00FF;
    uint32_t kind2 = 0x000009;
    uint32_t kind0 = 0x999999;
    uint32_t other = 0x555500;
    uint32_t kind4 = 0xAA2200;
    uint32_t kind5 = 0x3300FF;

    uint32_t OfKind(int kind) const;
};

// A 0x00BBGGRR value as a colour.
QVK7T001_API QColor ColourFromRgbValue(uint32_t value);

class QVK7T001_API CNewTreeListCtrl : public QAbstractScrollArea {
    Q_OBJECT

  public:
    enum class ExpandCode { Collapse, Expand, Toggle };

    // Horizontal space of one tree level, and the grid line shift of one CTLItemCtl level.
    static constexpr int kIndent = 16;
    static constexpr int kLevelShift = 20;
    // Colour of the grid lines.
    static constexpr QRgb kGridColour = 0xFFC8C8C8;

    CNewTreeListCtrl(CNewHeaderCtrl* header, QWidget* parent = nullptr);
    ~CNewTreeListCtrl() override;

    // The frame that hosts the control; told to reset its scroll bar when rows or columns
    // change.
    void SetFrame(CTLFrame* frame) { frame_ = frame; }
    CNewHeaderCtrl* Header() const { return header_; }

    // ---- Columns ----
    // Format 0 left, 1 right, 2 centre; width -1 leaves the width unset. Returns the index.
    int InsertColumn(int index, const QString& heading, int format = 0, int width = -1,
                     int subItem = -1);
    int GetColumnsNum() const { return columnCount_; }
    int GetColumnsWidth() const { return totalWidth_; }
    int GetColumnWidth(int column) const;
    int GetColumnAlign(int column) const;
    void SetColumnWidth(int column, int width);
    // The width that shows `texts` of a column and its heading whole: the widest of them in
    // the bold font and the cell margins, never less than the column's width now.
    int WidthToShow(int column, const QStringList& texts) const;
    // Sums the column widths again (after the header changed them).
    void RecalcColumnsWidth();

    // ---- Rows ----
    HTLITEM InsertItem(const QString& text, HTLITEM parent = TLI_ROOT, HTLITEM after = TLI_LAST);
    HTLITEM InsertItem(const QString& text, int image, int selectedImage, HTLITEM parent = TLI_ROOT,
                       HTLITEM after = TLI_LAST);
    HTLITEM InsertItem(const QString& text, int image, int selectedImage,
                       std::unique_ptr<CTLItemCtl> userData, HTLITEM parent = TLI_ROOT,
                       HTLITEM after = TLI_LAST);
    // False when the row has no CTLItem.
    bool SetItemText(HTLITEM item, int column, const QString& text);
    QString GetItemText(HTLITEM item, int column = 0) const;
    // By the row's place among the rows in view.
    QString GetItemText(int rowIndex, int column) const;
    bool SetItemData(HTLITEM item, std::unique_ptr<CTLItemCtl> data);
    CTLItemCtl* GetItemData(HTLITEM item) const;
    bool SetItemBold(HTLITEM item, bool bold, bool redraw = false);
    bool SetItemColor(HTLITEM item, uint32_t colour, bool redraw = false);
    CTLItem* GetCTLItem(HTLITEM item) const;
    // The row at `index` among the rows in view, and the place of a row (-1 when hidden).
    HTLITEM GetTreeItem(int index) const;
    int GetListItem(HTLITEM item) const;
    // Every row inserted and not deleted, at every level.
    int GetItemCount() const { return rowCount_; }

    // Removes the row with its children, freeing their CTLItems and user data.
    bool DeleteItem(HTLITEM item);
    bool DeleteItem(int index);
    // Frees every row with its CTLItem and user data.
    void DeleteAllItems();
    // Frees `first`, its following siblings and all their children.
    void MemDeleteAllItems(HTLITEM first);
    // Only for rows without children (null otherwise): a new row with the same images and a
    // copy of the CTLItem under `parent`; MoveItem then deletes the source row.
    HTLITEM CopyItem(HTLITEM item, HTLITEM parent, HTLITEM after = TLI_LAST);
    HTLITEM MoveItem(HTLITEM item, HTLITEM parent, HTLITEM after = TLI_LAST);

    // The first top-level row whose column 0 is `number` written "%ld", or null.
    HTLITEM FindTreeItemFromLineNumber(long number) const;

    // ---- Tree navigation and selection ----
    HTLITEM GetRootItem() const;
    HTLITEM GetNextSiblingItem(HTLITEM item) const;
    HTLITEM GetChildItem(HTLITEM item) const;
    HTLITEM GetParentItem(HTLITEM item) const;
    HTLITEM GetSelectedItem() const { return selected_; }
    HTLITEM GetFirstVisibleItem() const;
    bool SelectItem(HTLITEM item);
    // Scrolls the row to the top of the view (as far as the rows below allow) and selects it.
    bool SelectSetFirstVisible(HTLITEM item);
    bool Expand(HTLITEM item, ExpandCode code);
    void EnsureVisible(HTLITEM item);

    // ---- Looks ----
    void SetImageList(std::vector<QPixmap> images);
    void SetKindColours(const KindColours& colours);
    const KindColours& GetKindColours() const { return colours_; }
    // The control's font; bold rows use its weight-700 twin.
    void SetFont(const QFont& font);
    int RowHeight() const { return rowHeight_; }
    const QFont& BoldFont() const { return boldFont_; }

    // The horizontal offset (0 or negative) by which the content is scrolled left.
    void SetHorizontalOffset(int offset);
    int HorizontalOffset() const { return offset_; }
    // The widest text of `column` over the top-level rows, bold rows in the bold font.
    int WidestText(int column) const;

    // Writes one cell: the text cut to the cell width minus 8 with "..." when it does not
    // fit, single-line, vertically centred, aligned by `format`, ending 4 pixels before the
    // cell's right edge.
    void DrawItemText(QPainter& painter, const QString& text, const QRect& cell, int width,
                      int format) const;
    // The text as DrawItemText writes it into a cell `cellWidth` wide.
    static QString FitItemText(const QFontMetrics& metrics, const QString& text, int cellWidth);

    // Sets the vertical scroll range for the rows in view.
    void ResetVertScrollBar();
    // How many rows the last paint drew: never more than fit into the window.
    int LastPaintedRowCount() const { return lastPainted_; }

  signals:
    void selectionChanged(qvrnx::CTLNode* item);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

  private:
    CTLNode* Insert(std::unique_ptr<CTLNode> node, HTLITEM parent, HTLITEM after);
    void RowsChanged();
    void ForgetVisibleRows();
    void RebuildVisibleRows() const;
    const std::vector<CTLNode*>& VisibleRows() const;
    int FullRowsInView() const;
    int ColumnLeft(int column) const;
    int LabelStart(const CTLNode& node) const;
    void PaintRow(QPainter& painter, const CTLNode& node, int top) const;
    void PaintTreeLines(QPainter& painter, const CTLNode& node, int top) const;
    CTLNode* RowAt(int y) const;
    void AfterInput();
    static int CountRows(const CTLNode& node);

    CNewHeaderCtrl* header_;
    CTLFrame* frame_ = nullptr;
    CTLNode root_;
    int rowCount_ = 0;
    QFont boldFont_;
    std::vector<QPixmap> images_;
    int totalWidth_ = 0;
    int columnCount_ = 0;
    int offset_ = 0;
    KindColours colours_;
    int rowHeight_ = 18;
    CTLNode* selected_ = nullptr;
    mutable std::vector<CTLNode*> visible_;
    mutable bool visibleDirty_ = true;
    int lastPainted_ = 0;
};

}  // namespace qvrnx
