// CViewerTreeFrame.h - the window of one source viewer: menu, tool bar, status bar and the view.
#pragma once

#include <QMainWindow>

#include "viewer/ViewerExport.h"

class QAction;

namespace qvrnx {

class CViewerTreeDoc;
class CViewerTreeView;

class QVK7T001_API CViewerTreeFrame : public QMainWindow {
    Q_OBJECT

  public:
    // Takes ownership of `document`; the view is created for it.
    explicit CViewerTreeFrame(CViewerTreeDoc* document, QWidget* parent = nullptr);
    ~CViewerTreeFrame() override;

    CViewerTreeDoc* GetDocument() const { return document_; }
    CViewerTreeView* GetView() const { return view_; }
    // The action of a command id (33000 close, 33001 go to line, 33002 font, 36002 help).
    QAction* Action(int commandId) const;

    void OnHelp();

  private:
    QAction* AddAction(int commandId, int menuTextId);
    void BuildMenus();
    void BuildToolBar();
    void BuildStatusBar();
    void UpdateTitle();
    void UpdateCommands();

    CViewerTreeDoc* document_;
    CViewerTreeView* view_;
    std::vector<std::pair<int, QAction*>> actions_;
};

}  // namespace qvrnx
