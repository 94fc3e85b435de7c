// CNewHeaderCtrl.h - the column header of the tree-list: owner-drawn cells with margins, an
// ellipsis and an optional image per column.
#pragma once

#include <QHeaderView>
#include <QPixmap>
#include <map>
#include <vector>

#include "viewer/ViewerExport.h"

class QStandardItemModel;

namespace qvrnx {

class QVK7T001_API CNewHeaderCtrl : public QHeaderView {
    Q_OBJECT

  public:
    // Column formats.
    static constexpr int kFormatLeft = 0;
    static constexpr int kFormatRight = 1;
    static constexpr int kFormatCentre = 2;

    explicit CNewHeaderCtrl(QWidget* parent = nullptr);
    ~CNewHeaderCtrl() override;

    // Adds a column before `index` (at the end when beyond it); width -1 keeps the default.
    // Returns the new column's index.
    int InsertColumn(int index, const QString& heading, int format, int width);
    int ColumnCount() const;
    QString ColumnHeading(int column) const;
    int ColumnFormat(int column) const;

    // The images that columns may show; returns the previous list.
    std::vector<QPixmap> SetImageList(std::vector<QPixmap> images);
    void SetItemImage(int column, int image);
    // The column's image index, or -1.
    int GetItemImage(int column) const;

  protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    QStandardItemModel* headings_;
    std::vector<int> formats_;
    std::vector<QPixmap> images_;
    std::map<int, int> columnImages_;
};

}  // namespace qvrnx
