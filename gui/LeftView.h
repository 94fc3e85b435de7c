// LeftView.h - CLeftView, the tree on the left: the program, its test-case heading and its test
// cases, each with the first and last date and time of the COUNT files accumulated into it.
#pragma once

#include <QString>
#include <QTreeWidget>

namespace qvrnx {

class CQvrnxDoc;

class CLeftView : public QTreeWidget {
    Q_OBJECT

  public:
    // Image indices of the items: program, test-case heading, test case.
    enum Image { kProgramImage = 0, kHeadingImage = 1, kTestCaseImage = 2 };

    explicit CLeftView(CQvrnxDoc* document, QWidget* parent = nullptr);
    ~CLeftView() override;

    // Rebuilds the tree from the document.
    void Refresh();
    // The image index of an item.
    static int ImageOf(const QTreeWidgetItem* item);
    static QString FirstDateTimeOf(const QTreeWidgetItem* item);
    static QString LastDateTimeOf(const QTreeWidgetItem* item);

    // Makes the document's selected test case that of `item` (empty unless it is a test case).
    void ChooseTestCaseOf(const QTreeWidgetItem* item);
    // The tree menu's Viewer command: the chosen test case, then the document's Viewer.
    void OnViewer();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  signals:
    // The menu key or Shift+F10 asked for the tree's context menu.
    void menuKeyPressed();
    // The user chose another item: its two date-times, and whether the coverage view must be
    // computed again.
    void dateTimesChosen(const QString& first, const QString& last);
    void testCaseChosen();

  private:
    void OnCurrentItemChanged(QTreeWidgetItem* current);

    CQvrnxDoc* document_;
    int documentState_ = -1;
    bool refreshing_ = false;
};

// A date and time as shown: the stored date rearranged by the user's languages, a blank and the
// stored time.
QString DisplayDateTime(const std::u16string& storedDate, const std::u16string& storedTime);

}  // namespace qvrnx
