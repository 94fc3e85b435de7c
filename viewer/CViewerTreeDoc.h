// CViewerTreeDoc.h - the document of a source viewer window: its title, view mode, the view
// that holds its rows, and going to a line.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "viewer/CTreeListView.h"
#include "viewer/ViewerExport.h"

namespace qvrnx {

class QVK7T001_API CViewerTreeDoc : public QObject {
    Q_OBJECT

  public:
    explicit CViewerTreeDoc(QObject* parent = nullptr);
    ~CViewerTreeDoc() override;

    // 2 shows two columns (line number and text); any other mode four.
    int GetViewMode() const { return viewMode_; }
    void SetViewMode(int mode) { viewMode_ = mode; }

    // The view that holds the rows; going to a line needs it.
    void SetRowsView(CTreeListView* view);
    CTreeListView* GetRowsView() const { return rowsView_; }
    bool CanGoLine() const { return rowsView_ != nullptr; }

    const QString& GetTitle() const { return title_; }
    void SetTitle(const QString& title);

    // Nonzero selects the second help page of the viewer.
    int GetHelpSelector() const { return helpSelector_; }
    void SetHelpSelector(int selector) { helpSelector_ = selector; }
    int32_t GetExtraWord() const { return extraWord_; }
    void SetExtraWord(int32_t word) { extraWord_ = word; }

    // Selects the first top-level row after the selected one whose column 0 is `number`,
    // going round to the first row after the last one; the selected row is compared last. The
    // row found is scrolled to the top. False, after the "not found" box, when no row has it.
    bool GoLine(long number);
    // The go-to-line dialog.
    void OnEditGo();

    // Fills the rows view with the lines (see CTreeListView::OnInsertJavaSource).
    void OnInsertJavaSource(const QStringList& lines);
    // Reads a text file (UTF-8, lines ending in LF or CR LF) into the rows view; false when it
    // cannot be read.
    bool OnOpenDocument(const QString& path);

  signals:
    void titleChanged(const QString& title);
    void rowsViewChanged();

  private:
    int viewMode_ = 0;
    QPointer<CTreeListView> rowsView_;
    int helpSelector_ = 0;
    int32_t extraWord_ = 0;
    QString title_;
};

}  // namespace qvrnx
