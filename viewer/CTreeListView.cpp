// CTreeListView.cpp - set-up, rows and font of the viewer's form view.
#include "viewer/CTreeListView.h"

#include <QFontDatabase>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QVBoxLayout>

#include "viewer/CNewHeaderCtrl.h"
#include "viewer/CTLFrame.h"
#include "viewer/CViewerTreeDoc.h"
#include "viewer/ResourceChain.h"
#include "viewer/RowPrinter.h"
#include "viewer/ViewerFontDialog.h"
#include "viewer/ViewerTextIds.h"

namespace qvrnx {
namespace {

constexpr int kTabBlanksNarrow = 4;
constexpr int kTabBlanksWide = 8;

}  // namespace

// The placeholder carries the control id as its name so SubclassDlgItem can find it and move the
// frame into it.
CTreeListView::CTreeListView(CViewerTreeDoc* document, QWidget* parent)
    : QWidget(parent),
      document_(document),
      tabSpace_(kTabBlanksNarrow, u' '),
      viewFont_(InitialFont()) {
    setObjectName(QString::number(kFormId));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* placeholder = new QWidget(this);
    placeholder->setObjectName(QString::number(kTreeListControlId));
    layout->addWidget(placeholder);
    frame_ = new CTLFrame(this);
    frame_->SubclassDlgItem(kTreeListControlId, this);
}

CTreeListView::~CTreeListView() = default;

QFont CTreeListView::InitialFont() {
    // The system's fixed font is forced to fixed pitch with a typewriter hint, and sized in pixels
    // rather than points.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFixedPitch(true);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    return font;
}

CNewTreeListCtrl* CTreeListView::GetTreeListCtl() const {
    return frame_->TreeList();
}

void CTreeListView::OnInitialUpdate() {
    // The guard keeps repeated calls from inserting the columns a second time.
    if (setUp_)
        return;
    setUp_ = true;
    CNewTreeListCtrl* tree = GetTreeListCtl();
    tree->SetImageList(ResourceChain::PictureStrip(
        viewer_picture::kRowImages, viewer_picture::kRowImageSize, devicePixelRatioF()));
    // Kind colours and images are set before the columns. The widths are 80, 527, 65 and 65
    // pixels.
    tree->SetKindColours(colours_);
    tree->InsertColumn(0, ResourceChain::Text(viewer_text::kHeadingLine),
                       CNewHeaderCtrl::kFormatRight, 80);
    tree->InsertColumn(1, ResourceChain::Text(viewer_text::kHeadingSource),
                       CNewHeaderCtrl::kFormatLeft, 527);
    const int mode = document_ != nullptr ? document_->GetViewMode() : 0;
    // Mode 2 shows only the line and source columns. Mode 1 names the fourth column remarks; any
    // other mode names it exclusion.
    if (mode != 2) {
        tree->InsertColumn(2, ResourceChain::Text(viewer_text::kHeadingRunCount),
                           CNewHeaderCtrl::kFormatRight, 65);
        tree->InsertColumn(3,
                           ResourceChain::Text(mode == 1 ? viewer_text::kHeadingRemarks
                                                         : viewer_text::kHeadingExclusion),
                           CNewHeaderCtrl::kFormatLeft, 65);
    }
    // The font is set last, after the columns exist.
    tree->SetFont(viewFont_);
}

void CTreeListView::SetTabSpace(int wide) {
    // Affects only lines inserted later; rows already shown keep their text.
    tabSpace_ = QString(wide != 0 ? kTabBlanksWide : kTabBlanksNarrow, u' ');
}

void CTreeListView::OnInsertJavaSource(const QStringList& lines) {
    CNewTreeListCtrl* tree = GetTreeListCtl();
    // Replaces all rows; nothing of the previous source is kept.
    tree->DeleteAllItems();
    long number = 0;
    for (const QString& line : lines) {
        ++number;
        // Every row gets images 0 and 1 and a fresh record with kind 2 and level 0, so it is
        // painted in the ordinary line colour.
        HTLITEM row =
            tree->InsertItem(QString::number(number), 0, 1, std::make_unique<CTLItemCtl>());
        // An empty line leaves column 1 absent, which reads back as empty text.
        if (!line.isEmpty()) {
            QString text = line;
            // Each tab becomes the same run of blanks wherever it stands in the line.
            text.replace(u'\t', tabSpace_);
            tree->SetItemText(row, 1, text);
        }
    }
    if (document_ != nullptr)
        document_->SetRowsView(this);
}

void CTreeListView::SetViewFont(const QFont& font) {
    // The stored font is also the one the print commands use.
    viewFont_ = font;
    GetTreeListCtl()->SetFont(viewFont_);
}

void CTreeListView::SetLineColour(uint32_t colour) {
    colours_.kind2 = colour;
    coloursCopy_.kind2 = colour;
    // Only the working set is handed to the tree; the second set just records the colour.
    GetTreeListCtl()->SetKindColours(colours_);
}

void CTreeListView::OnFilePrint() {
    QPrinter printer;
    QPrintDialog dialog(&printer, window());
    if (dialog.exec() == QDialog::Accepted)
        PrintTreeListRows(*GetTreeListCtl(), viewFont_, printer);
}

void CTreeListView::OnFilePrintDirect() {
    QPrinter printer;
    PrintTreeListRows(*GetTreeListCtl(), viewFont_, printer);
}

void CTreeListView::OnFilePrintPreview() {
    QPrinter printer;
    QPrintPreviewDialog preview(&printer, window());
    preview.setWindowTitle(ResourceChain::PromptOf(viewer_text::kCommandPrintPreview));
    // The preview can ask for pages more than once; each time the rows are printed from the tree
    // as it is then.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { PrintTreeListRows(*GetTreeListCtl(), viewFont_, *target); });
    preview.exec();
}

void CTreeListView::OnOptionsFont() {
    // The dialog opens on the current font and the ordinary line colour.
    CViewerFontDialog dialog(viewFont_, ColourFromRgbValue(colours_.kind2), window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor colour = dialog.SelectedColour();
    // The chosen colour is packed as 0x00BBGGRR, red in the low byte, and any alpha is dropped.
    // The colour is applied before the font.
    SetLineColour(static_cast<uint32_t>(colour.red()) | static_cast<uint32_t>(colour.green()) << 8 |
                  static_cast<uint32_t>(colour.blue()) << 16);
    SetViewFont(dialog.SelectedFont());
}

}  // namespace qvrnx
