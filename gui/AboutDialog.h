// AboutDialog.h - the About box (dialog 101): program icon, product title, version, copyright.
#pragma once

#include <QDialog>

class QLabel;

namespace qvrnx {

class CAboutDlg : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 101;
    static constexpr int kTitleControlId = 1031;

    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace qvrnx
