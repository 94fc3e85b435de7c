// CoverageInfoView.cpp - the coverage figures of the COUNTLOG shown.
#include "gui/CoverageInfoView.h"

#include <QHeaderView>

#include "gui/GuiTextIds.h"
#include "gui/QvrnxDoc.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {

CQvrnxCoverageInfoView::CQvrnxCoverageInfoView(CQvrnxDoc* document, QWidget* parent)
    : QTreeWidget(parent), document_(document) {
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setColumnCount(2);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    connect(document_, &CQvrnxDoc::updated, this, &CQvrnxCoverageInfoView::Refresh);
}

void CQvrnxCoverageInfoView::Refresh() {
    if (columnsPending_) {
        columnsPending_ = false;
        setHeaderLabels({ResourceChain::Text(gui_text::kCoverageColumnItem),
                         ResourceChain::Text(gui_text::kCoverageColumnValue)});
        setColumnWidth(0, kItemColumnWidth);
        setColumnWidth(1, std::max(0, width() - kItemColumnWidth - 1));
    }
    if (document_->GetProgram().IsEmpty()) {
        clear();
        fields_ = Fields{};
        return;
    }
    ComputeFigures();
    ShowFields();
}

void CQvrnxCoverageInfoView::OnTreeSelection() {
    if (document_->GetSourcePrepared() != 1 || document_->GetProgram().IsEmpty())
        return;
    ComputeFigures();
    ShowFields();
}

void CQvrnxCoverageInfoView::ShowFields() {
    const std::pair<QString, QString> rows[] = {
        {fields_.nameLabel, fields_.name},
        {ResourceChain::Text(gui_text::kCoverageRate), fields_.coverage},
        {ResourceChain::Text(gui_text::kCoverageUnexecuted), fields_.unexecuted},
        {ResourceChain::Text(gui_text::kCoverageExecuted), fields_.executed},
        {ResourceChain::Text(gui_text::kCoverageTotal), fields_.total},
        {ResourceChain::Text(gui_text::kCoverageUsesExclusion), fields_.exclusionUsed},
    };
    if (topLevelItemCount() != static_cast<int>(std::size(rows))) {
        clear();
        for (size_t index = 0; index < std::size(rows); ++index)
            new QTreeWidgetItem(this);
    }
    for (int index = 0; index < static_cast<int>(std::size(rows)); ++index) {
        QTreeWidgetItem* row = topLevelItem(index);
        row->setText(0, rows[index].first);
        row->setText(1, rows[index].second);
    }
    setColumnWidth(0, std::max(kItemColumnWidth, sizeHintForColumn(0) + kLabelGap));
    resizeColumnToContents(1);
}

}  // namespace qvrnx

namespace qvrnx {

void CQvrnxCoverageInfoView::ComputeFigures() {
    fields_ = Fields{};
    const bool individual =
        !document_->GetSelectedTestCase().empty() && document_->GetSourcePrepared() == 1;
    fields_.nameLabel = ResourceChain::Text(individual ? gui_text::kCoverageTestCaseName
                                                       : gui_text::kCoverageProgramName);
    fields_.name = ToQString(individual ? document_->GetSelectedTestCase()
                                        : document_->GetProgram().GetProgramName());
}

}  // namespace qvrnx
