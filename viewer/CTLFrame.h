// CTLFrame.h - the window that hosts the tree-list: the header at the top, the rows below it and
// a horizontal scroll bar that scrolls both when the columns are wider than the window.
#pragma once

#include <QWidget>

#include "viewer/ViewerExport.h"

class QScrollBar;

namespace qvrnx {

class CNewHeaderCtrl;
class CNewTreeListCtrl;

class QVK7T001_API CTLFrame : public QWidget {
    Q_OBJECT

  public:
    // Step of a line scroll, and the grid that thumb positions snap up to.
    static constexpr int kScrollStep = 6;

    explicit CTLFrame(QWidget* parent = nullptr);
    ~CTLFrame() override;

    // Takes the place of the child widget named `id` ("600") of `parent` and lays itself out.
    bool SubclassDlgItem(int id, QWidget* parent);

    CNewTreeListCtrl* TreeList() const { return tree_; }
    CNewHeaderCtrl* Header() const { return header_; }
    QScrollBar* HorizontalBar() const { return scroll_; }

    // Shows and ranges the horizontal scroll bar for the current columns and window width.
    void ResetScrollBar();
    // The same once the events queued now have been handled, however often it is asked for
    // (inserting many rows asks once per row).
    void RequestScrollBarReset();
    bool HorizontalScrollVisible() const;
    bool VerticalScrollVisible() const;

    // b * (a / b + 1) in integers.
    static int StretchWidth(int a, int b);
    // The position a scroll action leads to, from `current`; `proposed` is where the thumb
    // was dragged; `page` is the client width; every result stays within 0..`maximum`.
    static int ScrollPosition(int action, int current, int proposed, int page, int maximum);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void Initialize();
    void LayOut();
    void ScrollTo(int position);
    void OnScrollAction(int action);
    void OnColumnResized();
    void OnDividerDoubleClicked(int column);

    CNewHeaderCtrl* header_;
    CNewTreeListCtrl* tree_;
    QScrollBar* scroll_;
    int offset_ = 0;
    bool layingOut_ = false;
    bool resetPending_ = false;
};

}  // namespace qvrnx
