// MessageBoxes.cpp - message boxes with catalogue captions and button texts.
#include "viewer/MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

#include "viewer/ResourceChain.h"
#include "viewer/ViewerTextIds.h"

namespace qvrnx {
namespace {

// A value outside the four enumerators falls through to NoIcon.
QMessageBox::Icon QtIcon(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::Error:
            return QMessageBox::Critical;
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

BoxAnswer ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, BoxIcon icon,
                         BoxButtons buttons) {
    QMessageBox box(owner);
    box.setIcon(QtIcon(icon));
    // An empty caption is replaced by the catalogue's product title.
    box.setWindowTitle(caption.isEmpty() ? ResourceChain::Text(viewer_text::kProductTitle)
                                         : caption);
    box.setText(text);
    // Plain-text format keeps the message from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    if (buttons == BoxButtons::Ok) {
        ok = box.addButton(ResourceChain::Text(viewer_text::kButtonOk), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        // Ok is both default and escape button, and an Ok box answers Ok however it is closed.
        box.setEscapeButton(ok);
    } else {
        yes = box.addButton(ResourceChain::Text(viewer_text::kButtonYes), QMessageBox::YesRole);
        no = box.addButton(ResourceChain::Text(viewer_text::kButtonNo), QMessageBox::NoRole);
        if (buttons == BoxButtons::YesNoCancel) {
            cancel = box.addButton(ResourceChain::Text(viewer_text::kButtonCancel),
                                   QMessageBox::RejectRole);
        }
        box.setDefaultButton(yes);
        // Escape maps to Cancel when that button exists, otherwise to No.
        box.setEscapeButton(cancel != nullptr ? cancel : no);
    }
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (buttons == BoxButtons::Ok)
        return BoxAnswer::Ok;
    if (clicked == yes)
        return BoxAnswer::Yes;
    // A Yes/No box closed without a click counts as No. Only a Yes/No/Cancel box can answer
    // Cancel.
    if (clicked == no || cancel == nullptr)
        return BoxAnswer::No;
    return BoxAnswer::Cancel;
}

}  // namespace qvrnx
