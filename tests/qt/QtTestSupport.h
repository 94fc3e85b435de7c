// QtTestSupport.h - what the GUI and viewer tests share: the resource library in a chosen
// language, and a watcher that answers the modal dialogs and message boxes a command opens.
#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QTimer;
class QWidget;

namespace qvrnx::qttest {

// Loads QVK7TRC1 from the test program's folder in `language` (1033 or 1041) for the viewer's
// chain and the core's installed catalogue.
void LoadResources(int language);

// A message box as the user saw it.
struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Answers the modal windows that open while it lives, one step per window, in order. A step
// sees the window; for a message box it may name the button to press (by its text), for any
// other dialog it acts on the dialog (fills fields, presses buttons). Windows beyond the steps
// are closed, and counted as unexpected.
class ModalWatcher {
  public:
    using Step = std::function<void(QWidget*)>;

    ModalWatcher();
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    // The next modal window is a message box: record it and press the button with this text
    // (its first button when empty).
    ModalWatcher& PressInBox(const QString& buttonText = {});
    // The next modal window is a dialog: run `step` on it.
    ModalWatcher& Then(Step step);

    const std::vector<SeenBox>& Boxes() const { return boxes_; }
    // Captions of the other dialogs seen, in order.
    const QStringList& Dialogs() const { return dialogs_; }
    int Unexpected() const { return unexpected_; }
    bool AllStepsTaken() const { return next_ >= steps_.size(); }

  private:
    void Poll();

    QTimer* timer_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    QWidget* lastSeen_ = nullptr;
    std::vector<SeenBox> boxes_;
    QStringList dialogs_;
    int unexpected_ = 0;
};

// The text of a catalogue entry of the loaded resources.
QString Text(int id);

}  // namespace qvrnx::qttest
