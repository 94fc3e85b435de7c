// QvrnxView.cpp - the item/value list of the COUNTLOG's file locations, mode and dates.
#include "gui/QvrnxView.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "gui/EditListView.h"
#include "gui/GuiTextIds.h"
#include "gui/LeftView.h"
#include "gui/QvrnxDoc.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {

// The list starts with no rows and no header labels; both appear at the first Refresh, which runs
// on every updated signal of the document.
CQvrnxView::CQvrnxView(CQvrnxDoc* document, QWidget* parent)
    : QTreeWidget(parent), document_(document) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // With this policy Qt emits customContextMenuRequested instead of showing a menu of its own.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setColumnCount(2);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(true);
    connect(document_, &CQvrnxDoc::updated, this, &CQvrnxView::Refresh);
}

void CQvrnxView::AddRow(int labelId, const QString& value) {
    // Rows are appended in call order, so Refresh must add them in the order of the Row enum;
    // ShowDateTimes and ChooseRowAt find rows by those indexes. The tooltip shows the whole value
    // when the column cuts it short.
    auto* row = new QTreeWidgetItem(this);
    row->setText(0, ResourceChain::Text(labelId));
    row->setText(1, value);
    row->setToolTip(1, value);
}

void CQvrnxView::Refresh() {
    // The labels and first widths are set only at the first Refresh, so later refreshes keep any
    // widths the user changed. The value column gets the rest of the width less one pixel, never
    // below 0: a width of 500 gives 319.
    if (columnsPending_) {
        columnsPending_ = false;
        setHeaderLabels({ResourceChain::Text(gui_text::kColumnItem),
                         ResourceChain::Text(gui_text::kColumnValue)});
        setColumnWidth(0, kItemColumnWidth);
        setColumnWidth(1, std::max(0, width() - kItemColumnWidth - 1));
    }
    // The old rows are gone, so a row chosen among them must be forgotten too.
    clear();
    chosenRow_ = -1;
    const CQVRNXProgramInf& program = document_->GetProgram();
    // An empty program record leaves the list without rows; ShowDateTimes then does nothing.
    if (program.IsEmpty())
        return;
    AddRow(gui_text::kRowSourceLocation, ToQString(program.GetSourceFileName()));
    AddRow(gui_text::kRowCsvDestination, ToQString(program.GetCsvFileName()));
    AddRow(gui_text::kRowExclusionLocation, ToQString(program.GetExclusionFileName()));
    AddRow(gui_text::kRowType, ResourceChain::Text(gui_text::kTypeCobol));
    // Mode 1 shows the number text; any other value shows the no-number text.
    AddRow(gui_text::kRowMode,
           ResourceChain::Text(program.GetAccumulationMode() == 1 ? gui_text::kModeNumber
                                                                  : gui_text::kModeNoNumber));
    AddRow(gui_text::kRowFirstDateTime,
           DisplayDateTime(program.GetFirstDate(), program.GetFirstTime()));
    AddRow(gui_text::kRowLastDateTime,
           DisplayDateTime(program.GetLastDate(), program.GetLastTime()));
    // The item texts are shown whole: the column grows beyond its first width when they need it.
    setColumnWidth(0, std::max(kItemColumnWidth, sizeHintForColumn(0) + kLabelGap));
}

void CQvrnxView::ShowDateTimes(const QString& first, const QString& last) {
    // All seven rows must exist, which needs a loaded program record.
    if (topLevelItemCount() <= kLastDateTimeRow)
        return;
    topLevelItem(kFirstDateTimeRow)->setText(1, first);
    topLevelItem(kLastDateTimeRow)->setText(1, last);
}

void CQvrnxView::ChooseRowAt(const QPoint& position) {
    QTreeWidgetItem* row = itemAt(position);
    const int index = row != nullptr ? indexOfTopLevelItem(row) : -1;
    // Only rows 0 to 2 can be chosen; space below the rows or any other row gives -1, which
    // disables Change.
    if (index >= kSourceRow && index <= kExclusionRow) {
        chosenRow_ = index;
        setCurrentItem(row);
    } else {
        chosenRow_ = -1;
    }
}

void CQvrnxView::mousePressEvent(QMouseEvent* event) {
    // The base handler runs first so Qt's own selection still happens; a right press then sets the
    // chosen row.
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::RightButton)
        ChooseRowAt(event->position().toPoint());
}

void CQvrnxView::keyPressEvent(QKeyEvent* event) {
    // Shift+F10 counts only with no other modifier. A current item outside rows 0 to 2 gives -1,
    // and the key is still accepted so it goes no further.
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
        const int index = indexOfTopLevelItem(currentItem());
        chosenRow_ = index >= kSourceRow && index <= kExclusionRow ? index : -1;
        if (chosenRow_ >= 0)
            emit menuKeyPressed();
        event->accept();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void CQvrnxView::OnChange() {
    // Row 0 edits the source file name and row 1 the CSV name. The dialog opens with the current
    // name and the settings' current folder.
    if (!CanChange() || !document_->IsLoaded())
        return;
    const int kind =
        chosenRow_ == kSourceRow ? CQvrnxEditListView::kSourceFile : CQvrnxEditListView::kCsvFile;
    CQvrnxEditListView dialog(window());
    dialog.SetKind(kind);
    dialog.SetLabel(kind == CQvrnxEditListView::kSourceFile ? gui_text::kKindSourceFile
                                                            : gui_text::kKindCsvFile);
    const CQVRNXProgramInf& program = document_->GetProgram();
    dialog.SetFileName(ToQString(kind == CQvrnxEditListView::kSourceFile
                                     ? program.GetSourceFileName()
                                     : program.GetCsvFileName()));
    dialog.SetCurrentFolder(ToQString(document_->Settings().currentFolder));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Accepting sets use-exclusion to 1 before the name is stored; cancelling leaves both
    // unchanged.
    document_->SetUseExclusion(1);
    document_->StoreChangedName(kind, dialog.GetFileName());
}

}  // namespace qvrnx
