// GoToLineDialog.cpp - going to a line while the dialog stays open.
#include "viewer/GoToLineDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "viewer/CViewerTreeDoc.h"
#include "viewer/ResourceChain.h"
#include "viewer/ViewerTextIds.h"

namespace qvrnx {

CGoToLineDialog::CGoToLineDialog(CViewerTreeDoc* document, QWidget* parent)
    : QDialog(parent), document_(document), number_(new QLineEdit(this)) {
    // The dialog and its edit take the numeric ids as object names.
    setObjectName(QString::number(kDialogId));
    setWindowTitle(ResourceChain::Text(viewer_text::kGoToLineCaption));
    number_->setObjectName(QString::number(kNumberEditId));
    // At most nine digits are accepted, so the largest number is 999999999, which fits in a long.
    // An empty text is also accepted.
    number_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
    number_->setText(QStringLiteral("1"));

    auto* form = new QFormLayout;
    auto* label = new QLabel(ResourceChain::Text(viewer_text::kGoToLineLabel), this);
    label->setBuddy(number_);
    form->addRow(label, number_);

    auto* buttons = new QDialogButtonBox(this);
    // ActionRole keeps the dialog open when Go is clicked; only the close button rejects it.
    go_ = buttons->addButton(ResourceChain::Text(viewer_text::kButtonOk),
                             QDialogButtonBox::ActionRole);
    go_->setDefault(true);
    QPushButton* close = buttons->addButton(ResourceChain::Text(viewer_text::kButtonClose),
                                            QDialogButtonBox::RejectRole);
    connect(go_, &QPushButton::clicked, this, &CGoToLineDialog::Go);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CGoToLineDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus and selection are set on every show, so typing replaces the old number.
    number_->setFocus(Qt::OtherFocusReason);
    number_->selectAll();
}

void CGoToLineDialog::Go() {
    // An empty edit asks for line 0, which no row carries.
    document_->GoLine(number_->text().toLong());
    // GoLine moves focus to the tree or shows a message box. Reactivating the dialog and
    // reselecting the number lets the user type the next line at once.
    activateWindow();
    number_->setFocus(Qt::OtherFocusReason);
    number_->selectAll();
}

}  // namespace qvrnx
