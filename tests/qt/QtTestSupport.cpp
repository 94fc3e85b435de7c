// QtTestSupport.cpp - resources and the modal-window watcher of the Qt tests.
#include "tests/qt/QtTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "core/base/Unicode.h"
#include "core/messages/InstalledCatalogue.h"
#include "viewer/ResourceChain.h"

namespace qvrnx::qttest {

// Loads the chain first and then installs a catalogue made from that chain's catalogue, so the
// viewer's texts and the core's messages come from the same load and the same language.
void LoadResources(int language) {
    ResourceChain::Load(language, Utf8ToUtf16(QVRNX_BIN_DIR));
    InstallCatalogue(std::make_unique<MessageCatalogue>(ResourceChain::Catalogue()));
}

QString Text(int id) {
    return ResourceChain::Text(id);
}

// The timer has no parent and is owned here. Polling every 5 ms works while a dialog's exec()
// blocks the test, because the dialog's own event loop still delivers timer events.
ModalWatcher::ModalWatcher() : timer_(new QTimer) {
    QObject::connect(timer_, &QTimer::timeout, [this] { Poll(); });
    timer_->start(5);
}

// Deleting the timer also drops its connection, so the lambda that captures `this` cannot run
// after the watcher is gone.
ModalWatcher::~ModalWatcher() {
    timer_->stop();
    delete timer_;
}

ModalWatcher& ModalWatcher::PressInBox(const QString& buttonText) {
    // Only queues the step; it runs when Poll meets the next new modal window. A window that is
    // not a message box uses up the step, counts as unexpected and is closed.
    steps_.push_back([this, buttonText](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box == nullptr) {
            ++unexpected_;
            window->close();
            return;
        }
        SeenBox seen{box->windowTitle(), box->text(), box->icon(), {}};
        QAbstractButton* press = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons.append(button->text());
            // The first button whose text matches wins. An empty text matches every button, so the
            // first button in buttons() order is pressed.
            if (press == nullptr && (buttonText.isEmpty() || button->text() == buttonText))
                press = button;
        }
        boxes_.push_back(seen);
        // When no button matches, the box is closed without a press, but its record with all its
        // button texts is still kept.
        if (press != nullptr)
            press->click();
        else
            box->close();
    });
    return *this;
}

ModalWatcher& ModalWatcher::Then(Step step) {
    // The caption is recorded before the step runs, so Dialogs() lists the window even when the
    // step closes it.
    steps_.push_back([this, step](QWidget* window) {
        dialogs_.append(window->windowTitle());
        step(window);
    });
    return *this;
}

void ModalWatcher::Poll() {
    QWidget* window = QApplication::activeModalWidget();
    // Skipping the window seen on the last poll makes one window take one step, although it stays
    // active across many 5 ms ticks.
    if (window == nullptr || window == lastSeen_ || !window->isVisible())
        return;
    lastSeen_ = window;
    if (next_ < steps_.size()) {
        steps_[next_++](window);
        return;
    }
    // Windows beyond the queued steps are counted. Message boxes are recorded with an empty button
    // list. A dialog is rejected; any other window is closed.
    ++unexpected_;
    if (auto* box = qobject_cast<QMessageBox*>(window))
        boxes_.push_back(SeenBox{box->windowTitle(), box->text(), box->icon(), {}});
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

}  // namespace qvrnx::qttest
