// GoToLineDialog.h - the go-to-line dialog of the viewer: a line number and a button that goes
// there without closing the dialog.
#pragma once

#include <QDialog>

#include "viewer/ViewerExport.h"

class QLineEdit;
class QPushButton;

namespace qvrnx {

class CViewerTreeDoc;

class QVK7T001_API CGoToLineDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 5001;
    static constexpr int kNumberEditId = 5000;

    CGoToLineDialog(CViewerTreeDoc* document, QWidget* parent = nullptr);

    QLineEdit* NumberEdit() const { return number_; }
    QPushButton* GoButton() const { return go_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Go();

    CViewerTreeDoc* document_;
    QLineEdit* number_;
    QPushButton* go_;
};

}  // namespace qvrnx
