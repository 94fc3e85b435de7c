// MainFrame.cpp - commands, bars, panes, context menus, drops and placement of the main window.
#include "gui/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

#include "core/platform/SettingsStore.h"
#include "gui/CommandIds.h"
#include "gui/CoverageInfoView.h"
#include "gui/GuiTextIds.h"
#include "gui/LeftView.h"
#include "gui/QvrnxApp.h"
#include "gui/QvrnxDoc.h"
#include "gui/QvrnxView.h"
#include "gui/WindowPlacement.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {
namespace {

// These ids are also set as the two menus' object names, and ContextMenu maps them back to the
// menus.
constexpr int kTreeMenuId = 151;
constexpr int kListMenuId = 116;
// Offset of a context menu asked for from the keyboard, from the client origin.
constexpr int kKeyboardMenuOffset = 5;

}  // namespace

// The build order matters: menus, bars and panes look up actions through Action(), so
// BuildCommands must come first. UpdateCommandUi dereferences several actions without checking
// them.
CMainFrame::CMainFrame(CQvrnxApp& app, CQvrnxDoc& document) : app_(app), document_(document) {
    setObjectName(QString::fromLatin1(kWindowClassName));
    setWindowIcon(QIcon(ResourceChain::Picture(gui_picture::kProgramIcon)));
    setAcceptDrops(true);
    BuildCommands();
    BuildMenus();
    BuildToolBar();
    BuildCommandBar();
    BuildStatusBar();
    BuildPanes();
    connect(&document_, &CQvrnxDoc::updated, this, &CMainFrame::UpdateCommandUi);
    connect(&document_, &CQvrnxDoc::titleChanged, this, &CMainFrame::UpdateTitle);
    // Title and command states are set once here, and afterwards on every titleChanged or updated
    // signal.
    UpdateTitle();
    UpdateCommandUi();
    resize(1000, 680);
}

CMainFrame::~CMainFrame() = default;

// Gives null for an id that was never registered; several callers dereference the result directly,
// so each id must be added in BuildCommands before it is used.
QAction* CMainFrame::Action(int commandId) const {
    const auto found = actions_.find(commandId);
    return found == actions_.end() ? nullptr : found->second;
}

// Any other id gives null.
QMenu* CMainFrame::ContextMenu(int menuId) const {
    return menuId == kTreeMenuId ? treeMenu_ : menuId == kListMenuId ? listMenu_ : nullptr;
}

// The command id goes into the action's data and into actions_, and the prompt and tool tip are
// looked up by that id while the menu text uses a separate text id. A second call with the same id
// replaces the map entry, but the earlier action stays alive as a child of the frame.
QAction* CMainFrame::AddCommand(int commandId, int menuTextId, const QKeySequence& keys) {
    auto* action = new QAction(ResourceChain::Text(menuTextId), this);
    action->setData(commandId);
    action->setStatusTip(ResourceChain::PromptOf(commandId));
    action->setToolTip(ResourceChain::ToolTipOf(commandId));
    // An empty key sequence leaves the action with no shortcut.
    if (!keys.isEmpty())
        action->setShortcut(keys);
    actions_[commandId] = action;
    return action;
}

void CMainFrame::BuildCommands() {
    using namespace command;
    connect(
        AddCommand(kNewCountLog, gui_text::kItemNewCountLog, QKeySequence(Qt::CTRL | Qt::Key_N)),
        &QAction::triggered, &document_, &CQvrnxDoc::OnFileNew);
    connect(
        AddCommand(kOpenCountLog, gui_text::kItemOpenCountLog, QKeySequence(Qt::CTRL | Qt::Key_O)),
        &QAction::triggered, &app_, &CQvrnxApp::OnFileOpen);
    connect(AddCommand(kOpenCsv, gui_text::kItemOpenCsv, QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, &document_, &CQvrnxDoc::OnOpenCsvFile);
    connect(AddCommand(kOpenExclusion, gui_text::kItemOpenExclusion), &QAction::triggered,
            &document_, &CQvrnxDoc::OnOpenExclusionFile);
    connect(AddCommand(kSourceLocation, gui_text::kItemSourceLocation,
                       QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, &document_, &CQvrnxDoc::OnChangeSourceLocation);
    connect(AddCommand(kCsvDestination, gui_text::kItemCsvDestination,
                       QKeySequence(Qt::CTRL | Qt::Key_F)),
            &QAction::triggered, &document_, &CQvrnxDoc::OnChangeCsvDestination);
    connect(AddCommand(kExclusionLocation, gui_text::kItemExclusionLocation,
                       QKeySequence(Qt::CTRL | Qt::Key_B)),
            &QAction::triggered, &document_, &CQvrnxDoc::OnChangeExclusionLocation);
    connect(AddCommand(kExit, gui_text::kItemExit), &QAction::triggered, this, &QWidget::close);
    connect(AddCommand(kAccumulate, gui_text::kItemAccumulate, QKeySequence(Qt::CTRL | Qt::Key_A)),
            &QAction::triggered, &document_, &CQvrnxDoc::OnAccumulate);
    connect(AddCommand(kViewer, gui_text::kItemViewer, QKeySequence(Qt::CTRL | Qt::Key_V)),
            &QAction::triggered, &document_, &CQvrnxDoc::OnViewer);
    // Form Output and Exclusion Number get no triggered connection here; only UpdateCommandUi
    // touches them, to set their enabled state.
    AddCommand(kFormOutput, gui_text::kItemFormOutput, QKeySequence(Qt::CTRL | Qt::Key_P));
    AddCommand(kExclusionNumber, gui_text::kItemExclusionNumber,
               QKeySequence(Qt::CTRL | Qt::Key_E));
    // The three bar toggles start checked to match the bars, which start visible; each Build step
    // for a bar wires its toggle to that bar.
    for (int id : {kToolBar, kCommandBar, kStatusBar}) {
        const int text = id == kToolBar      ? gui_text::kItemToolBar
                         : id == kCommandBar ? gui_text::kItemCommandBar
                                             : gui_text::kItemStatusBar;
        QAction* toggle = AddCommand(id, text);
        toggle->setCheckable(true);
        toggle->setChecked(true);
    }
    AddCommand(kSettings, gui_text::kItemSettings);
    connect(AddCommand(kHelp, gui_text::kItemHelp), &QAction::triggered, &app_, &CQvrnxApp::OnHelp);
    // F1 is a separate command with the same text as Help. It is added to the window because it is
    // in no menu, and otherwise its shortcut would not fire.
    QAction* f1 = AddCommand(kHelpF1, gui_text::kItemHelp, QKeySequence(Qt::Key_F1));
    connect(f1, &QAction::triggered, &app_, &CQvrnxApp::OnHelp);
    addAction(f1);
    connect(AddCommand(kAbout, gui_text::kItemAbout), &QAction::triggered, &app_,
            &CQvrnxApp::OnAppAbout);
    AddCommand(kTreeViewer, gui_text::kItemTreeViewer);
    AddCommand(kChange, gui_text::kItemChange);

    // Accelerators without menu items: the next and previous pane, copying a row.
    auto* nextPane = new QAction(this);
    // These actions have no text and exist only for their shortcuts. addActions at the end
    // attaches them to the window, and actions_ lets Action() find them.
    nextPane->setShortcut(QKeySequence(Qt::Key_F6));
    connect(nextPane, &QAction::triggered, this, [this] { MoveFocusToPane(1); });
    auto* previousPane = new QAction(this);
    previousPane->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    connect(previousPane, &QAction::triggered, this, [this] { MoveFocusToPane(-1); });
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    connect(copy, &QAction::triggered, this, &CMainFrame::CopyCurrentRow);
    actions_[kNextPane] = nextPane;
    actions_[kPreviousPane] = previousPane;
    actions_[kEditCopy] = copy;
    addActions({nextPane, previousPane, copy});
}

void CMainFrame::BuildMenus() {
    using namespace command;
    fileMenu_ = menuBar()->addMenu(ResourceChain::Text(gui_text::kMenuFile));
    for (int id : {kNewCountLog, kOpenCountLog, kOpenCsv, kOpenExclusion, kSourceLocation,
                   kCsvDestination, kExclusionLocation}) {
        fileMenu_->addAction(Action(id));
    }
    // The separator and the disabled placeholder mark where UpdateRecentFileMenu inserts entries;
    // the placeholder carries kRecentFile1 so its prompt matches theirs.
    recentSeparator_ = fileMenu_->addSeparator();
    recentPlaceholder_ = fileMenu_->addAction(ResourceChain::Text(gui_text::kItemRecentFiles));
    recentPlaceholder_->setEnabled(false);
    recentPlaceholder_->setData(kRecentFile1);
    recentPlaceholder_->setStatusTip(ResourceChain::PromptOf(kRecentFile1));
    fileMenu_->addSeparator();
    fileMenu_->addAction(Action(kExit));

    QMenu* commands = menuBar()->addMenu(ResourceChain::Text(gui_text::kMenuCommands));
    for (int id : {kAccumulate, kViewer, kFormOutput, kExclusionNumber})
        commands->addAction(Action(id));
    QMenu* view = menuBar()->addMenu(ResourceChain::Text(gui_text::kMenuView));
    for (int id : {kToolBar, kCommandBar, kStatusBar})
        view->addAction(Action(id));
    QMenu* options = menuBar()->addMenu(ResourceChain::Text(gui_text::kMenuOptions));
    options->addAction(Action(kSettings));
    QMenu* help = menuBar()->addMenu(ResourceChain::Text(gui_text::kMenuHelp));
    help->addAction(Action(kHelp));
    help->addSeparator();
    help->addAction(Action(kAbout));
    // Each menu refreshes the enabled states just before it opens, so they match the document at
    // that moment even without an updated signal.
    for (QMenu* menu : {fileMenu_, commands, view, options, help})
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUi);

    // The context menus are separate QMenus that are never in the menu bar; ShowContextMenu pops
    // them up.
    treeMenu_ = new QMenu(ResourceChain::Text(gui_text::kMenuTreeOperation), this);
    treeMenu_->setObjectName(QString::number(kTreeMenuId));
    treeMenu_->addAction(Action(kTreeViewer));
    listMenu_ = new QMenu(ResourceChain::Text(gui_text::kMenuChangeInformation), this);
    listMenu_->setObjectName(QString::number(kListMenuId));
    listMenu_->addAction(Action(kChange));
}

void CMainFrame::BuildToolBar() {
    using namespace command;
    toolBar_ = addToolBar(ResourceChain::Text(gui_text::kItemToolBar));
    toolBar_->setObjectName(QStringLiteral("59392"));
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
    // The buttons list uses 0 for a separator. The image index counts only real buttons, so kHelp
    // takes the third image of the strip and kAbout the fourth.
    const std::vector<QPixmap> images =
        ResourceChain::PictureStrip(gui_picture::kToolBar, 16, devicePixelRatioF());
    const int buttons[] = {kNewCountLog, kOpenCountLog, 0, kHelp, kAbout};
    size_t image = 0;
    for (int id : buttons) {
        if (id == 0) {
            toolBar_->addSeparator();
            continue;
        }
        // If the strip yields fewer images, the remaining buttons get no icon but are still added.
        if (image < images.size())
            Action(id)->setIcon(QIcon(images[image]));
        ++image;
        toolBar_->addAction(Action(id));
    }
    QAction* toggle = Action(kToolBar);
    // The link runs both ways: the toggle shows or hides the bar, and a bar hidden by other means
    // unchecks the toggle.
    connect(toggle, &QAction::toggled, toolBar_, &QWidget::setVisible);
    connect(toolBar_, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

void CMainFrame::BuildCommandBar() {
    using namespace command;
    commandBar_ = new QToolBar(ResourceChain::Text(gui_text::kItemCommandBar), this);
    commandBar_->setObjectName(QString::number(kCommandBar));
    commandBar_->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    // On the same row as the tool bar, to its right.
    addToolBar(Qt::TopToolBarArea, commandBar_);
    // Each push button mirrors its action: a click triggers it, and every change to the action
    // copies its enabled state to the button. NoFocus keeps a click from taking focus away from
    // the panes.
    const std::pair<int, int> buttons[] = {{kAccumulate, gui_text::kButtonAccumulation},
                                           {kViewer, gui_text::kButtonViewer},
                                           {kFormOutput, gui_text::kButtonFormOutput},
                                           {kExclusionNumber, gui_text::kButtonExclusionNumber}};
    for (const auto& [id, text] : buttons) {
        auto* button = new QPushButton(ResourceChain::Text(text), commandBar_);
        button->setObjectName(QString::number(id));
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(ResourceChain::ToolTipOf(id));
        button->setStatusTip(ResourceChain::PromptOf(id));
        QAction* action = Action(id);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::changed, button,
                [button, action] { button->setEnabled(action->isEnabled()); });
        // The current state is copied once here, because changed fires only on later changes.
        button->setEnabled(action->isEnabled());
        commandBar_->addWidget(button);
    }
    QAction* toggle = Action(kCommandBar);
    connect(toggle, &QAction::toggled, commandBar_, &QWidget::setVisible);
    connect(commandBar_, &QToolBar::visibilityChanged, toggle, &QAction::setChecked);
}

void CMainFrame::BuildStatusBar() {
    auto* ready = new QLabel(ResourceChain::Text(gui_text::kStatusReady), this);
    // Stretch 1 gives the ready text all the width the permanent indicators on the right leave
    // over.
    statusBar()->addWidget(ready, 1);
    for (int id : {gui_text::kIndicatorKana, gui_text::kIndicatorCaps, gui_text::kIndicatorNum,
                   gui_text::kIndicatorScroll}) {
        auto* indicator = new QLabel(ResourceChain::Text(id), this);
        indicator->setObjectName(QString::number(id));
        // The window system does not tell these lock states: they are shown greyed.
        indicator->setEnabled(false);
        indicator->setAlignment(Qt::AlignCenter);
        // Each indicator's width is its text width plus 12 pixels of padding.
        indicator->setMinimumWidth(indicator->fontMetrics().horizontalAdvance(indicator->text()) +
                                   12);
        statusBar()->addPermanentWidget(indicator);
        indicators_.push_back(indicator);
    }
    QAction* toggle = Action(command::kStatusBar);
    // Only the toggle drives the status bar; nothing unchecks it when the bar is hidden by other
    // means.
    connect(toggle, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

void CMainFrame::BuildPanes() {
    // The tree sits on the left, and on the right a vertical splitter holds the list view above
    // the coverage view.
    outer_ = new QSplitter(Qt::Horizontal, this);
    leftView_ = new CLeftView(&document_, outer_);
    inner_ = new QSplitter(Qt::Vertical, outer_);
    upperView_ = new CQvrnxView(&document_, inner_);
    lowerView_ = new CQvrnxCoverageInfoView(&document_, inner_);
    outer_->addWidget(leftView_);
    outer_->addWidget(inner_);
    // Stretch 1 on the right side means resizing the window grows the right side while the tree
    // keeps its width.
    outer_->setStretchFactor(1, 1);
    outer_->setSizes({kLeftPaneWidth, 800});
    inner_->setSizes({200, 200});
    setCentralWidget(outer_);

    connect(leftView_, &CLeftView::dateTimesChosen, upperView_, &CQvrnxView::ShowDateTimes);
    connect(leftView_, &CLeftView::testCaseChosen, lowerView_,
            &CQvrnxCoverageInfoView::OnTreeSelection);
    connect(Action(command::kTreeViewer), &QAction::triggered, leftView_, &CLeftView::OnViewer);
    connect(Action(command::kChange), &QAction::triggered, upperView_, &CQvrnxView::OnChange);
    // Both panes report positions in viewport coordinates. The upper view first selects the row
    // under the mouse, while the tree does this itself in mousePressEvent.
    for (QWidget* pane : std::initializer_list<QWidget*>{leftView_, upperView_}) {
        auto* view = static_cast<QAbstractItemView*>(pane);
        connect(view, &QWidget::customContextMenuRequested, this, [this, view](const QPoint& at) {
            const QPoint global = view->viewport()->mapToGlobal(at);
            if (view == upperView_)
                upperView_->ChooseRowAt(at);
            ShowContextMenu(view, &global);
        });
    }
    // Keyboard requests pass null, so the menu opens at a fixed offset from the central widget's
    // origin.
    connect(upperView_, &CQvrnxView::menuKeyPressed, this,
            [this] { ShowContextMenu(upperView_, nullptr); });
    connect(leftView_, &CLeftView::menuKeyPressed, this,
            [this] { ShowContextMenu(leftView_, nullptr); });
}

// Called on every updated signal, before each menu opens and before each context menu, so the
// states are always recomputed from the document instead of being cached.
void CMainFrame::UpdateCommandUi() {
    using namespace command;
    const bool open = document_.CanUseCountLogCommands();
    for (int id :
         {kSourceLocation, kCsvDestination, kExclusionLocation, kFormOutput, kExclusionNumber}) {
        Action(id)->setEnabled(open);
    }
    Action(kOpenCsv)->setEnabled(document_.CanOpenCsvFile());
    Action(kOpenExclusion)->setEnabled(document_.CanOpenExclusionFile());
    Action(kViewer)->setEnabled(document_.IsLoaded());
    Action(kTreeViewer)->setEnabled(document_.IsLoaded());
    Action(kChange)->setEnabled(upperView_ != nullptr && upperView_->CanChange());
}

void CMainFrame::UpdateTitle() {
    setWindowTitle(ResourceChain::Format(gui_text::kWindowTitleFormat, document_.GetTitle(),
                                         ResourceChain::Text(gui_text::kProductTitle)));
}

// Old entries are removed and deleted, and the placeholder is visible only for an empty list.
void CMainFrame::UpdateRecentFileMenu(const QStringList& files) {
    for (QAction* action : recentActions_) {
        fileMenu_->removeAction(action);
        delete action;
    }
    recentActions_.clear();
    recentPlaceholder_->setVisible(files.isEmpty());
    QAction* before = recentPlaceholder_;
    // The loop runs backwards, inserting each entry before the one it made last. For files {A, B},
    // B goes before the placeholder and then A before B, so the menu reads A, B in list order;
    // recentActions_ keeps the same order by inserting at its front.
    for (int index = files.size() - 1; index >= 0; --index) {
        auto* action = new QAction(ResourceChain::Format(gui_text::kRecentFileEntry,
                                                         QString::number(index + 1), files[index]),
                                   this);
        action->setData(command::kRecentFile1 + index);
        action->setStatusTip(ResourceChain::PromptOf(command::kRecentFile1));
        connect(action, &QAction::triggered, &app_,
                [this, index] { app_.OnOpenRecentFile(index); });
        fileMenu_->insertAction(before, action);
        before = action;
        recentActions_.insert(recentActions_.begin(), action);
    }
}

// Nothing changes without a primary screen, or when UsablePlacement gives no value for the stored
// placement and the screen size.
void CMainFrame::RestorePlacement() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const auto placement = UsablePlacement(ReadPlacement(app_.Settings()), screen->size());
    if (placement)
        setGeometry(*placement);
}

// Returns the menu it showed, or null when no document is loaded or the pane is neither view.
QMenu* CMainFrame::ShowContextMenu(QWidget* pane, const QPoint* globalPosition) {
    QMenu* menu = nullptr;
    if (pane == leftView_ && document_.IsLoaded())
        menu = treeMenu_;
    else if (pane == upperView_ && document_.IsLoaded())
        menu = listMenu_;
    if (menu == nullptr)
        return nullptr;
    // States are refreshed here because popping up a context menu does not go through the menu-bar
    // aboutToShow connections.
    UpdateCommandUi();
    const QPoint at =
        globalPosition != nullptr
            ? *globalPosition
            : centralWidget()->mapToGlobal(QPoint(kKeyboardMenuOffset, kKeyboardMenuOffset));
    menu->popup(at);
    return menu;
}

// When no pane has focus, current stays 0, so F6 goes to the upper view and Shift+F6 goes to the
// lower view.
void CMainFrame::MoveFocusToPane(int step) {
    const std::vector<QWidget*> panes{leftView_, upperView_, lowerView_};
    int current = 0;
    for (size_t index = 0; index < panes.size(); ++index) {
        if (panes[index]->hasFocus())
            current = static_cast<int>(index);
    }
    const int count = static_cast<int>(panes.size());
    // Adding count keeps the left operand non-negative, because % on a negative value is negative
    // in C++: for step -1 from index 0, (0 - 1 + 3) % 3 = 2.
    panes[static_cast<size_t>((current + step + count) % count)]->setFocus(Qt::ShortcutFocusReason);
}

// Copies every column of the focused QTreeWidget's current item, joined by tabs; nothing is copied
// when focus is elsewhere or no item is current.
void CMainFrame::CopyCurrentRow() {
    auto* view = qobject_cast<QTreeWidget*>(QApplication::focusWidget());
    if (view == nullptr || view->currentItem() == nullptr)
        return;
    QStringList columns;
    for (int column = 0; column < view->columnCount(); ++column)
        columns.append(view->currentItem()->text(column));
    QApplication::clipboard()->setText(columns.join(u'\t'));
}

// When SaveModified returns false the window stays open and the placement is not written.
void CMainFrame::closeEvent(QCloseEvent* event) {
    if (!document_.SaveModified()) {
        event->ignore();
        return;
    }
    // When maximized, the normal geometry is stored, so the restored window gets its normal size
    // and not the maximized one.
    WritePlacement(app_.Settings(), isMaximized() ? normalGeometry() : geometry());
    event->accept();
}

// Any drag carrying URLs is accepted here; only on drop are non-local ones skipped.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// Non-local URLs are left out without notice, and OnDropFiles is called even when the list ends up
// empty.
void CMainFrame::dropEvent(QDropEvent* event) {
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    event->acceptProposedAction();
    app_.OnDropFiles(files);
}

}  // namespace qvrnx
