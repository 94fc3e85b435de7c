// EditListView.h - CQvrnxEditListView, the "Change" dialog: changes one of the file names kept
// in the COUNTLOG (COBOL source, CSV file, exclusion file) after checking the new name.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qvrnx {

class CQvrnxEditListView : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kDialogId = 139;

    enum Kind { kUnset = -1, kSourceFile = 1, kCsvFile = 2, kExclusionFile = 3 };

    explicit CQvrnxEditListView(QWidget* parent = nullptr);

    // The caller sets these before running the dialog.
    void SetKind(int kind) { kind_ = kind; }
    // The label is the catalogue text `labelId` followed by "(&F):".
    void SetLabel(int labelId);
    void SetFileName(const QString& name);
    void SetCurrentFolder(const QString& folder) { currentFolder_ = folder; }

    // After OK: the completed name.
    QString GetFileName() const { return fileName_; }

    QLineEdit* NameEdit() const { return edit_; }
    QPushButton* BrowseButton() const { return browse_; }
    QLabel* Label() const { return label_; }

    void accept() override;

  private:
    void Browse();
    bool Refuse(int messageId, const QString& insert, int captionId, bool warning);

    QLabel* label_;
    QLineEdit* edit_;
    QPushButton* browse_;
    int kind_ = kUnset;
    QString currentFolder_;
    QString fileName_;
};

}  // namespace qvrnx
