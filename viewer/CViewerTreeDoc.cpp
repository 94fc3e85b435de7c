// CViewerTreeDoc.cpp - title, rows and going to a line.
#include "viewer/CViewerTreeDoc.h"

#include <QApplication>
#include <QFile>

#include "viewer/CNewTreeListCtrl.h"
#include "viewer/CTreeListView.h"
#include "viewer/GoToLineDialog.h"
#include "viewer/MessageBoxes.h"
#include "viewer/ResourceChain.h"
#include "viewer/ViewerTextIds.h"

namespace qvrnx {

CViewerTreeDoc::CViewerTreeDoc(QObject* parent) : QObject(parent) {}

CViewerTreeDoc::~CViewerTreeDoc() = default;

// Emitting rowsViewChanged lets a connected frame re-run UpdateCommands, so its go-to-line command
// is enabled exactly while a rows view is set.
void CViewerTreeDoc::SetRowsView(CTreeListView* view) {
    rowsView_ = view;
    emit rowsViewChanged();
}

// The frame connects titleChanged to UpdateTitle, so a new title reaches the window caption at
// once.
void CViewerTreeDoc::SetTitle(const QString& title) {
    title_ = title;
    emit titleChanged(title_);
}

bool CViewerTreeDoc::GoLine(long number) {
    if (!rowsView_)
        return false;
    CNewTreeListCtrl* tree = rowsView_->GetTreeListCtl();
    const QString wanted = QString::number(number);

    std::vector<HTLITEM> rows;
    for (HTLITEM row = tree->GetRootItem(); row != nullptr; row = tree->GetNextSiblingItem(row))
        rows.push_back(row);
    // A selected child row is climbed to its top-level ancestor, because only top-level rows are
    // searched.
    HTLITEM selected = tree->GetSelectedItem();
    while (selected != nullptr && tree->GetParentItem(selected) != nullptr)
        selected = tree->GetParentItem(selected);
    const auto selectedAt = std::find(rows.begin(), rows.end(), selected);
    const size_t count = rows.size();
    const bool hasSelection = selectedAt != rows.end();
    const size_t selectedIndex = hasSelection ? static_cast<size_t>(selectedAt - rows.begin()) : 0;
    // Start after the selection (at the first row without one), go round once.
    const size_t start = hasSelection ? (selectedIndex + 1) % count : 0;
    for (size_t step = 0; step < count; ++step) {
        HTLITEM row = rows[(start + step) % count];
        // The match is exact text against QString::number. A row shown as "007" never matches 7.
        if (tree->GetItemText(row, 0) == wanted) {
            tree->SelectSetFirstVisible(row);
            tree->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    // The error box appears only after every top-level row has been compared.
    ShowMessageBox(QApplication::activeWindow(), ResourceChain::Text(viewer_text::kLineNotFound),
                   ResourceChain::Text(viewer_text::kLineNotFoundCaption), BoxIcon::Error);
    return false;
}

void CViewerTreeDoc::OnEditGo() {
    if (!rowsView_)
        return;
    // The dialog runs modally over the view's window, and each Go click calls GoLine on this
    // document.
    CGoToLineDialog dialog(this, rowsView_->window());
    dialog.exec();
}

void CViewerTreeDoc::OnInsertJavaSource(const QStringList& lines) {
    if (rowsView_)
        rowsView_->OnInsertJavaSource(lines);
}

bool CViewerTreeDoc::OnOpenDocument(const QString& path) {
    // Without a rows view, the file is not even opened.
    if (!rowsView_)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QStringList lines;
    while (!file.atEnd()) {
        // readLine keeps the line ending. LF is stripped first, then a trailing CR, so "abc\r\n"
        // becomes "abc".
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.endsWith('\r'))
            line.chop(1);
        lines.append(QString::fromUtf8(line));
    }
    rowsView_->OnInsertJavaSource(lines);
    return true;
}

}  // namespace qvrnx
