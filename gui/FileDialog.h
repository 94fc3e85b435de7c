// FileDialog.h - CQVRNXFileDialog: the open or save file dialog behind every Browse button,
// with a catalogue filter ("name|patterns|...|"), default extension and initial folder and name.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace qvrnx {

class CQVRNXFileDialog {
  public:
    enum class Mode { Open, Save };

    CQVRNXFileDialog(Mode mode, int filterId, const QString& defaultExtension,
                     const QString& initialFolder, const QString& initialName, QWidget* owner);

    // Runs the dialog. A chosen name longer than 255 bytes is refused with 10107 (error icon,
    // product title) and the dialog reports cancel. True on OK.
    bool DoModal();
    const QString& GetPathName() const { return path_; }

    // A catalogue filter as Qt name filters: "A (*.a;*.b)|*.a;*.b|C (*.*)|*.*|" gives
    // "A (*.a *.b)" and "C (*.*)".
    static QStringList NameFilters(const QString& catalogueFilter);

  private:
    Mode mode_;
    QStringList filters_;
    QString defaultExtension_;
    QString initialFolder_;
    QString initialName_;
    QWidget* owner_;
    QString path_;
};

}  // namespace qvrnx
