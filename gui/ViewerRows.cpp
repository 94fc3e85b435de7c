// ViewerRows.cpp - the viewer's rows from the coverage model.
#include "gui/ViewerRows.h"

#include "core/coverage/ProgramCoverage.h"
#include "gui/GuiTextIds.h"
#include "viewer/CNewTreeListCtrl.h"
#include "viewer/CTreeListView.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {
namespace {

// These must match the column numbers passed to SetItemText below.
constexpr int kRunCountColumn = 2;
constexpr int kReasonColumn = 3;

// The default look, a plain unbold line of kind 2, is kept for headers and for lines without a
// statement.
struct RowLook {
    int image = kImageLine;
    int selectedImage = kImageLineSelected;
    int kind = kKindOther;
    bool bold = false;
};

// Exclusion decides the kind before execution does: an excluded line run 3 times gets the executed
// image but kind 0.
RowLook LookOf(const CoverageLine& line, bool header) {
    RowLook look;
    if (header || !line.HasStatement())
        return look;
    const bool executed = line.runCount > 0;
    look.image = look.selectedImage = executed ? kImageExecuted : kImageUnexecuted;
    look.kind = line.IsExcluded() ? kKindExcluded : executed ? kKindExecuted : kKindUnexecuted;
    look.bold = true;
    return look;
}

}  // namespace

void FillViewerRows(CTreeListView& view, const ProgramCoverage& coverage) {
    CNewTreeListCtrl& tree = *view.GetTreeListCtl();
    const QString& tab = view.TabSpace();
    // The longest run count and every reason, so that their columns can show them whole.
    QString longestCount;
    QStringList reasons;
    for (const CoverageProgram& program : coverage.Programs()) {
        // Only the first line of each program becomes its header row.
        bool header = true;
        for (const CoverageLine& line : program.lines) {
            const RowLook look = LookOf(line, header);
            auto record = std::make_unique<CTLItemCtl>();
            record->kind = look.kind;
            HTLITEM row = tree.InsertItem(QString::number(line.number), look.image,
                                          look.selectedImage, std::move(record));
            QString text = header ? ResourceChain::Format(gui_text::kProcedureDivisionRow,
                                                          ToQString(program.name))
                                  : ToQString(line.sourceText);
            // Tabs are replaced by the view's TabSpace text.
            text.replace(u'\t', tab);
            tree.SetItemText(row, 1, text);
            if (line.HasStatement()) {
                const QString count = QString::number(line.runCount);
                // The longest is counted in characters, so "1200" beats "999".
                if (count.size() > longestCount.size())
                    longestCount = count;
                tree.SetItemText(row, 2, count);
            }
            if (line.IsExcluded()) {
                // Every excluded line adds its reason, duplicates included.
                reasons.append(ToQString(*line.exclusionReason));
                tree.SetItemText(row, 3, reasons.back());
            }
            tree.SetItemBold(row, look.bold);
            header = false;
        }
    }
    // Widths are set once, after all rows exist; with no statements the count column is sized for
    // an empty text.
    tree.SetColumnWidth(kRunCountColumn, tree.WidthToShow(kRunCountColumn, {longestCount}));
    tree.SetColumnWidth(kReasonColumn, tree.WidthToShow(kReasonColumn, reasons));
}

}  // namespace qvrnx
