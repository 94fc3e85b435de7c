// CoverageInfoView.h - CQvrnxCoverageInfoView, the lower right list: the instruction execution
// coverage of the COUNTLOG shown, for all test cases or for the test case chosen in the tree,
// with or without the exclusion file.
#pragma once

#include <QString>
#include <QTreeWidget>
#include <memory>

#include "core/figures/ExclusionMap.h"

namespace qvrnx {

class CGuiReporter;
class CQvrnxDoc;

class CQvrnxCoverageInfoView : public QTreeWidget {
    Q_OBJECT

  public:
    enum Row {
        kNameRow = 0,
        kCoverageRow = 1,
        kUnexecutedRow = 2,
        kExecutedRow = 3,
        kTotalRow = 4,
        kExclusionRow = 5,
    };

    // The texts the rows show.
    struct Fields {
        QString nameLabel;
        QString name;
        QString total;
        QString executed;
        QString unexecuted;
        QString coverage;
        QString exclusionUsed;
    };

    // The first width of the item column.
    static constexpr int kItemColumnWidth = 180;
    // Room between the longest label and the values.
    static constexpr int kLabelGap = 16;

    explicit CQvrnxCoverageInfoView(CQvrnxDoc* document, QWidget* parent = nullptr);

    // Computes the figures again and shows them; a COUNTLOG without test cases shows no rows.
    void Refresh();
    // The tree chose another item: the figures are computed again.
    void OnTreeSelection();

    const Fields& CurrentFields() const { return fields_; }

  private:
    void ComputeFigures();
    // The exclusion map the figures leave out, or null when none is used (field "No"); a
    // file that cannot be used is reported and no longer used.
    std::unique_ptr<ExclusionMap> LoadExclusions(CGuiReporter& reporter);
    void ShowFields();

    CQvrnxDoc* document_;
    Fields fields_;
    bool columnsPending_ = true;
};

}  // namespace qvrnx
