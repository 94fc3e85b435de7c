// EditListView.cpp - the Change dialog and its checks of the new name.
#include "gui/EditListView.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/messages/MessageIds.h"
#include "gui/CheckFile.h"
#include "gui/FileDialog.h"
#include "gui/FileNameChecks.h"
#include "gui/GuiReporter.h"
#include "gui/GuiTextIds.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {
namespace {

// Each member is a catalogue text id or a message id that depends on the kind of file being
// changed.
struct KindTexts {
    int request;      // asked for when the name is empty
    int tooLong;      // longer than 255 bytes
    int filter;       // file dialog filter
    int extension;    // default extension
    int initialName;  // file dialog's initial name; 0 for none
};

// Any kind other than CSV or exclusion, including `kUnset` and `kSourceFile`, gets the source
// texts, which have no initial name.
KindTexts TextsOf(int kind) {
    switch (kind) {
        case CQvrnxEditListView::kCsvFile:
            return {12011, msg::kCsvNameTooLong, gui_text::kFilterCsv, gui_text::kCsvExtension,
                    gui_text::kCsvPattern};
        case CQvrnxEditListView::kExclusionFile:
            return {12009, msg::kExclusionNameTooLong, gui_text::kFilterExclusion,
                    gui_text::kExclusionExtension, gui_text::kExclusionPattern};
        default:
            return {12012, msg::kSourceNameTooLong, gui_text::kFilterSource,
                    gui_text::kSourceExtension, 0};
    }
}

}  // namespace

// `setMaxLength(255)` counts characters, not bytes. The 255-byte limit is checked in `accept` on
// the completed name.
CQvrnxEditListView::CQvrnxEditListView(QWidget* parent)
    : QDialog(parent),
      label_(new QLabel(this)),
      edit_(new QLineEdit(this)),
      browse_(new QPushButton(ResourceChain::Text(gui_text::kButtonBrowse), this)) {
    setObjectName(QString::number(kDialogId));
    setWindowTitle(ResourceChain::Text(gui_text::kCaptionChange));
    label_->setObjectName(QStringLiteral("1034"));
    edit_->setObjectName(QStringLiteral("1032"));
    browse_->setObjectName(QStringLiteral("1033"));
    edit_->setMaxLength(255);
    edit_->setMinimumWidth(420);
    label_->setBuddy(edit_);

    auto* grid = new QGridLayout;
    grid->addWidget(label_, 0, 0, 1, 2);
    grid->addWidget(edit_, 1, 0);
    grid->addWidget(browse_, 1, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ResourceChain::Text(gui_text::kButtonOk), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(ResourceChain::Text(gui_text::kButtonCancel), QDialogButtonBox::RejectRole);
    // OK is wired to the overridden `accept`, so every check runs before the dialog can close.
    // Cancel goes straight to `QDialog::reject`.
    connect(buttons, &QDialogButtonBox::accepted, this, &CQvrnxEditListView::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse_, &QPushButton::clicked, this, &CQvrnxEditListView::Browse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void CQvrnxEditListView::SetLabel(int labelId) {
    label_->setText(ResourceChain::Text(labelId) + ResourceChain::Text(gui_text::kLabelSuffix));
}

void CQvrnxEditListView::SetFileName(const QString& name) {
    fileName_ = name;
    edit_->setText(name);
}

// The browse folder is the typed text up to its last '/'. For example, "/w/a.cbl" gives "/w", but
// "/a.cbl" (separator at 0) or a bare name falls back to `currentFolder_`.
void CQvrnxEditListView::Browse() {
    const KindTexts texts = TextsOf(kind_);
    const QString current = edit_->text();
    const qsizetype separator = current.lastIndexOf(u'/');
    const QString folder = separator > 0 ? current.left(separator) : currentFolder_;
    CQVRNXFileDialog dialog(
        CQVRNXFileDialog::Mode::Open, texts.filter, ResourceChain::Text(texts.extension), folder,
        texts.initialName != 0 ? ResourceChain::Text(texts.initialName) : QString(), this);
    // The edit changes only when the file dialog returns OK.
    if (dialog.DoModal())
        edit_->setText(dialog.GetPathName());
}

// The message box is shown, then the focus returns to the edit with its text selected for
// retyping. This always returns false.
bool CQvrnxEditListView::Refuse(int messageId, const QString& insert, int captionId, bool warning) {
    ShowMessage(this, Message{messageId, ToU16(insert)}, captionId,
                warning ? BoxIcon::Warning : BoxIcon::Error);
    edit_->setFocus(Qt::OtherFocusReason);
    edit_->selectAll();
    return false;
}

// The checks run in this order: empty name, length and folder, path check for CSV and exclusion
// files, characters, then existence. The first refusal keeps the dialog open and stops the rest.
void CQvrnxEditListView::accept() {
    const KindTexts texts = TextsOf(kind_);
    const QString typed = edit_->text().trimmed();
    if (typed.isEmpty()) {
        Refuse(texts.request, {}, gui_text::kCaptionChange, true);
        return;
    }
    // The typed name is completed against `currentFolder_`. For example, "../b.csv" with the
    // folder "/w/x" becomes "/w/b.csv".
    const std::u16string completed = CompleteFileName(ToU16(typed), ToU16(currentFolder_));
    const QString shown = ToQString(completed);
    if (const int refusal = CheckNameLengthAndKind(completed, texts.tooLong)) {
        Refuse(refusal, shown, gui_text::kCaptionChange, false);
        return;
    }
    if (kind_ == kCsvFile || kind_ == kExclusionFile) {
        CGuiReporter reporter(this, gui_text::kCaptionChange);
        // `CheckPath` reports through `reporter` itself, so only the focus is restored here.
        if (!CQVRNXCheckFile().CheckPath(completed, texts.request, true, true, reporter)) {
            edit_->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (const int refusal = CheckNameCharacters(completed)) {
        Refuse(refusal, shown, gui_text::kCaptionChange, false);
        return;
    }
    // A missing file is refused with a warning icon, while the length and character refusals use
    // the error icon.
    if (const int refusal = CheckNameExists(completed)) {
        Refuse(refusal, shown, gui_text::kCaptionChange, true);
        return;
    }
    // The completed name is stored, not the typed text.
    fileName_ = shown;
    QDialog::accept();
}

}  // namespace qvrnx
