// CTreeListView.h - the form view of the source viewer: a tree-list with one row per line, its
// columns, font, colours and tab replacement.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

#include "viewer/CNewTreeListCtrl.h"
#include "viewer/ViewerExport.h"

namespace qvrnx {

class CTLFrame;
class CViewerTreeDoc;

class QVK7T001_API CTreeListView : public QWidget {
    Q_OBJECT

  public:
    // The form and the control on it that the tree-list takes the place of.
    static constexpr int kFormId = 502;
    static constexpr int kTreeListControlId = 600;

    CTreeListView(CViewerTreeDoc* document, QWidget* parent = nullptr);
    ~CTreeListView() override;

    CViewerTreeDoc* GetDocument() const { return document_; }
    CNewTreeListCtrl* GetTreeListCtl() const;
    CTLFrame* GetFrame() const { return frame_; }

    // Sets up the control on the first call: columns by the document's view mode, row images,
    // font. Later calls do nothing.
    void OnInitialUpdate();

    // Nonzero: a tab is shown as eight blanks; zero: as four.
    void SetTabSpace(int wide);
    const QString& TabSpace() const { return tabSpace_; }

    // Replaces the rows with one row per line, numbered from 1 in column 0, the line (tabs
    // replaced) in column 1.
    void OnInsertJavaSource(const QStringList& lines);

    // Printing the rows: after the print dialog, on the default printer without asking, and in
    // a preview of the pages.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();

    // The font dialog; on OK the font and its colour (the colour of ordinary lines) are used.
    void OnOptionsFont();
    const QFont& ViewFont() const { return viewFont_; }
    void SetViewFont(const QFont& font);
    const KindColours& WorkingColours() const { return colours_; }
    const KindColours& ColoursCopy() const { return coloursCopy_; }
    // Sets the colour of ordinary lines (kind 2) in both colour sets.
    void SetLineColour(uint32_t colour);

    // The font of a new view: 12 pixels high, fixed pitch.
    static QFont InitialFont();

  private:
    CViewerTreeDoc* document_;
    CTLFrame* frame_ = nullptr;
    QString tabSpace_;
    QFont viewFont_;
    KindColours colours_;
    KindColours coloursCopy_;
    bool setUp_ = false;
};

// The viewer's own view class.
class QVK7T001_API CViewerTreeView : public CTreeListView {
    Q_OBJECT

  public:
    using CTreeListView::CTreeListView;
};

}  // namespace qvrnx
