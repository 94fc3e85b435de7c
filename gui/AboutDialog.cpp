// AboutDialog.cpp - the About box.
#include "gui/AboutDialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/GuiTextIds.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    // The object name is the dialog id as a string, in the same way as the title label carries
    // 1031.
    setObjectName(QString::number(kDialogId));
    setWindowTitle(ResourceChain::Text(gui_text::kAboutCaption));

    auto* icon = new QLabel(this);
    // The icon is asked for at 48 by 48 for this widget's device pixel ratio, so on a screen with
    // ratio 2 the picture behind it has 96 by 96 pixels.
    icon->setPixmap(
        ResourceChain::Picture(gui_picture::kProgramIcon, QSize(48, 48), devicePixelRatioF()));
    icon->setAlignment(Qt::AlignTop);

    auto* title = new QLabel(ResourceChain::Text(gui_text::kProductTitle), this);
    title->setObjectName(QString::number(kTitleControlId));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    // The title is bold and 1.2 times the label's own point size, so a 10 pt default becomes 12
    // pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);
    auto* version = new QLabel(ResourceChain::Text(gui_text::kVersion), this);
    auto* line = new QLabel(ResourceChain::Text(gui_text::kProductLine), this);
    auto* copyright = new QLabel(ResourceChain::Text(gui_text::kCopyright), this);

    auto* texts = new QVBoxLayout;
    texts->addWidget(title);
    texts->addWidget(version);
    texts->addWidget(line);
    texts->addSpacing(8);
    texts->addWidget(copyright);
    texts->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok =
        buttons->addButton(ResourceChain::Text(gui_text::kButtonOk), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    // Only the accept role is connected, because the box holds no reject button.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // With SetFixedSize the dialog takes the size its layout asks for and keeps it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace qvrnx
