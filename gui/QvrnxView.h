// QvrnxView.h - CQvrnxView, the upper right list: the file locations kept in the COUNTLOG, its
// type and mode, and the first and last accumulation date and time.
#pragma once

#include <QTreeWidget>

namespace qvrnx {

class CQvrnxDoc;

class CQvrnxView : public QTreeWidget {
    Q_OBJECT

  public:
    enum Row {
        kSourceRow = 0,
        kCsvRow = 1,
        kExclusionRow = 2,
        kTypeRow = 3,
        kModeRow = 4,
        kFirstDateTimeRow = 5,
        kLastDateTimeRow = 6,
    };

    // The first width of the item column.
    static constexpr int kItemColumnWidth = 180;
    // Room between the longest label and the values.
    static constexpr int kLabelGap = 16;

    explicit CQvrnxView(CQvrnxDoc* document, QWidget* parent = nullptr);

    void Refresh();
    // The values of rows 5 and 6 for the item chosen in the tree.
    void ShowDateTimes(const QString& first, const QString& last);

    // The row chosen for the context menu (0 to 2), or -1.
    int ChosenRow() const { return chosenRow_; }
    // Chooses the row at `position` (viewport coordinates) when it is one of rows 0 to 2.
    void ChooseRowAt(const QPoint& position);
    // Change(&C)... of the context menu: enabled for rows 0 and 1.
    bool CanChange() const { return chosenRow_ == kSourceRow || chosenRow_ == kCsvRow; }
    void OnChange();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  signals:
    // The menu key or Shift+F10 asked for the context menu of the chosen row.
    void menuKeyPressed();

  private:
    void AddRow(int labelId, const QString& value);

    CQvrnxDoc* document_;
    int chosenRow_ = -1;
    bool columnsPending_ = true;
};

}  // namespace qvrnx
