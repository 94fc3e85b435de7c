// CViewerTreeFrame.cpp - menus, tool bar and status bar of a viewer window.
#include "viewer/CViewerTreeFrame.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "viewer/CTreeListView.h"
#include "viewer/CViewerTreeDoc.h"
#include "viewer/HelpPages.h"
#include "viewer/ResourceChain.h"
#include "viewer/ViewerTextIds.h"

namespace qvrnx {

// The view is built in the initializer list before BuildMenus, because the menu actions connect to
// view_.
CViewerTreeFrame::CViewerTreeFrame(CViewerTreeDoc* document, QWidget* parent)
    : QMainWindow(parent), document_(document), view_(new CViewerTreeView(document, this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Reparenting puts the document under the frame, so closing the window (WA_DeleteOnClose)
    // deletes the document with it.
    document_->setParent(this);
    setCentralWidget(view_);
    BuildMenus();
    // The tool bar only looks up actions that BuildMenus registered, so BuildMenus must run first.
    BuildToolBar();
    BuildStatusBar();
    connect(document_, &CViewerTreeDoc::titleChanged, this, &CViewerTreeFrame::UpdateTitle);
    connect(document_, &CViewerTreeDoc::rowsViewChanged, this, &CViewerTreeFrame::UpdateCommands);
    // The signals fire only on later changes, so these two calls bring the caption and the
    // go-to-line state in line with the document as it is now.
    UpdateTitle();
    UpdateCommands();
    resize(860, 600);
}

CViewerTreeFrame::~CViewerTreeFrame() = default;

// A linear search over the registered actions. An id that was never added gives null.
QAction* CViewerTreeFrame::Action(int commandId) const {
    for (const auto& [id, action] : actions_) {
        if (id == commandId)
            return action;
    }
    return nullptr;
}

// The command's catalogue text gives two parts: the status tip is the part before its line break
// and the tool tip the part after. The action is owned by the frame and carries its command id as
// data.
QAction* CViewerTreeFrame::AddAction(int commandId, int menuTextId) {
    auto* action = new QAction(ResourceChain::Text(menuTextId), this);
    action->setStatusTip(ResourceChain::PromptOf(commandId));
    action->setToolTip(ResourceChain::ToolTipOf(commandId));
    action->setData(commandId);
    actions_.emplace_back(commandId, action);
    return action;
}

void CViewerTreeFrame::BuildMenus() {
    QAction* print = AddAction(viewer_text::kCommandPrint, viewer_text::kMenuPrint);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Printing goes to the view, go-to-line to the document and help to the frame itself.
    connect(print, &QAction::triggered, view_, &CTreeListView::OnFilePrint);
    QAction* printDirect =
        AddAction(viewer_text::kCommandPrintDirect, viewer_text::kMenuPrintDirect);
    connect(printDirect, &QAction::triggered, view_, &CTreeListView::OnFilePrintDirect);
    QAction* preview = AddAction(viewer_text::kCommandPrintPreview, viewer_text::kMenuPrintPreview);
    connect(preview, &QAction::triggered, view_, &CTreeListView::OnFilePrintPreview);
    QAction* close = AddAction(viewer_text::kCommandClose, viewer_text::kMenuClose);
    connect(close, &QAction::triggered, this, &QWidget::close);
    QAction* go = AddAction(viewer_text::kCommandGoToLine, viewer_text::kMenuGoToLine);
    go->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(go, &QAction::triggered, document_, &CViewerTreeDoc::OnEditGo);
    QAction* font = AddAction(viewer_text::kCommandFont, viewer_text::kMenuFont);
    connect(font, &QAction::triggered, view_, &CTreeListView::OnOptionsFont);
    QAction* help = AddAction(viewer_text::kCommandHelp, viewer_text::kMenuViewerHelp);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, &CViewerTreeFrame::OnHelp);

    QMenu* file = menuBar()->addMenu(ResourceChain::Text(viewer_text::kMenuFile));
    file->addActions({print, printDirect, preview});
    file->addSeparator();
    file->addAction(close);
    menuBar()->addMenu(ResourceChain::Text(viewer_text::kMenuEdit))->addAction(go);
    menuBar()->addMenu(ResourceChain::Text(viewer_text::kMenuOptions))->addAction(font);
    menuBar()->addMenu(ResourceChain::Text(viewer_text::kMenuHelp))->addAction(help);
}

void CViewerTreeFrame::BuildToolBar() {
    QToolBar* bar = addToolBar(ResourceChain::Text(viewer_text::kFrameTitle));
    // The title id, as a number, becomes the tool bar's object name, giving it a name that does
    // not depend on language.
    bar->setObjectName(QString::number(viewer_text::kFrameTitle));
    bar->setMovable(false);
    bar->setIconSize(QSize(16, 16));
    // Icons are cut from one strip at 16 logical pixels for this screen's pixel ratio and matched
    // to the commands by position. When the strip has fewer images, the remaining buttons have no
    // icon.
    const std::vector<QPixmap> images =
        ResourceChain::PictureStrip(viewer_picture::kToolBar, 16, devicePixelRatioF());
    const int commands[] = {viewer_text::kCommandGoToLine, viewer_text::kCommandFont,
                            viewer_text::kCommandHelp};
    for (size_t index = 0; index < std::size(commands); ++index) {
        QAction* action = Action(commands[index]);
        if (index < images.size())
            action->setIcon(QIcon(images[index]));
        bar->addAction(action);
    }
}

void CViewerTreeFrame::BuildStatusBar() {
    auto* ready = new QLabel(ResourceChain::Text(viewer_text::kStatusReady), this);
    // Stretch 1 gives the ready text all the room the indicators leave.
    statusBar()->addWidget(ready, 1);
    // The indicators are shown disabled. Each one is as wide as its text plus 12 pixels.
    for (int id : {viewer_text::kIndicatorKana, viewer_text::kIndicatorCaps,
                   viewer_text::kIndicatorNum, viewer_text::kIndicatorScroll}) {
        auto* indicator = new QLabel(ResourceChain::Text(id), this);
        indicator->setEnabled(false);
        indicator->setAlignment(Qt::AlignCenter);
        indicator->setMinimumWidth(indicator->fontMetrics().horizontalAdvance(indicator->text()) +
                                   12);
        statusBar()->addPermanentWidget(indicator);
    }
}

void CViewerTreeFrame::UpdateTitle() {
    const QString product = ResourceChain::Text(viewer_text::kFrameTitle);
    const QString title = document_->GetTitle();
    // An empty document title shows the product name alone. Otherwise the catalogue format fills
    // %1 with the title and %2 with the product.
    setWindowTitle(title.isEmpty()
                       ? product
                       : ResourceChain::Format(viewer_text::kTitleFormat, title, product));
}

void CViewerTreeFrame::UpdateCommands() {
    // CanGoLine is true only while the document holds a rows view.
    Action(viewer_text::kCommandGoToLine)->setEnabled(document_->CanGoLine());
}

void CViewerTreeFrame::OnHelp() {
    // A nonzero help selector opens the alternative page; zero opens the default page.
    OpenHelpPage(this, document_->GetHelpSelector() != 0 ? viewer_text::kHelpPageSelected
                                                         : viewer_text::kHelpPage);
}

}  // namespace qvrnx
