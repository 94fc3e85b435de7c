// MainFrame.h - CMainFrame, the main window: menus, tool bar, command button bar, status bar,
// the tree on the left and the two lists on the right; it takes dropped COUNTLOG files and
// keeps its placement in the settings.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>

class QLabel;
class QMenu;
class QSplitter;
class QToolBar;

namespace qvrnx {

class CLeftView;
class CQvrnxApp;
class CQvrnxCoverageInfoView;
class CQvrnxDoc;
class CQvrnxView;

class CMainFrame : public QMainWindow {
    Q_OBJECT

  public:
    // The window's class name, by which a later start finds it.
    static constexpr const char* kWindowClassName = "LumoranQVRuntallixFrameClass";
    // Initial sizes of the panes.
    static constexpr int kLeftPaneWidth = 190;

    CMainFrame(CQvrnxApp& app, CQvrnxDoc& document);
    ~CMainFrame() override;

    CLeftView* LeftView() const { return leftView_; }
    CQvrnxView* UpperView() const { return upperView_; }
    CQvrnxCoverageInfoView* LowerView() const { return lowerView_; }
    QToolBar* ToolBar() const { return toolBar_; }
    QToolBar* CommandBar() const { return commandBar_; }
    QMenu* FileMenu() const { return fileMenu_; }
    // The action of a command id; null for an unknown id.
    QAction* Action(int commandId) const;
    // The pop-up menu `menuId` (151 tree, 116 upper list) as the frame shows it.
    QMenu* ContextMenu(int menuId) const;
    // The status bar's key indicators, in order Kana, CAP, NUM, SCRL.
    std::vector<QLabel*> Indicators() const { return indicators_; }

    // Applies the enabling rules of the commands to the document's state.
    void UpdateCommandUi();
    // The recent-file entries of the File menu.
    void UpdateRecentFileMenu(const QStringList& files);
    // Uses the saved placement when it fits the desktop.
    void RestorePlacement();
    void UpdateTitle();

    // The context menu of the active pane, at `globalPosition` (null: from the keyboard, at
    // the client origin plus five units). Returns the menu shown, or null.
    QMenu* ShowContextMenu(QWidget* pane, const QPoint* globalPosition);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    QAction* AddCommand(int commandId, int menuTextId, const QKeySequence& keys = {});
    void BuildCommands();
    void BuildMenus();
    void BuildToolBar();
    void BuildCommandBar();
    void BuildStatusBar();
    void BuildPanes();
    void MoveFocusToPane(int step);
    void CopyCurrentRow();

    CQvrnxApp& app_;
    CQvrnxDoc& document_;
    std::map<int, QAction*> actions_;
    QSplitter* outer_ = nullptr;
    QSplitter* inner_ = nullptr;
    CLeftView* leftView_ = nullptr;
    CQvrnxView* upperView_ = nullptr;
    CQvrnxCoverageInfoView* lowerView_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QToolBar* commandBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* treeMenu_ = nullptr;
    QMenu* listMenu_ = nullptr;
    QAction* recentSeparator_ = nullptr;
    QAction* recentPlaceholder_ = nullptr;
    std::vector<QAction*> recentActions_;
    std::vector<QLabel*> indicators_;
};

}  // namespace qvrnx
