// FileDialog.cpp - Qt file dialogs with the catalogue's filters and labels.
#include "gui/FileDialog.h"

#include <QFileDialog>

#include "core/messages/MessageIds.h"
#include "core/text/ByteLength.h"
#include "gui/GuiReporter.h"
#include "gui/GuiTextIds.h"
#include "gui/MyDocument.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {

// The catalogue filter is turned into Qt name filters once, here, and reused by every `DoModal`
// call.
CQVRNXFileDialog::CQVRNXFileDialog(Mode mode, int filterId, const QString& defaultExtension,
                                   const QString& initialFolder, const QString& initialName,
                                   QWidget* owner)
    : mode_(mode),
      filters_(NameFilters(ResourceChain::Text(filterId))),
      defaultExtension_(defaultExtension),
      initialFolder_(initialFolder),
      initialName_(initialName),
      owner_(owner) {}

// Only the name parts at even indexes are kept. For example, "A (*.a;*.b)|*.a;*.b|C (*.*)|*.*|"
// splits into five parts, and indexes 0 and 2 give the two filters. A name with no pattern part
// after it, or an empty name, ends the loop.
QStringList CQVRNXFileDialog::NameFilters(const QString& catalogueFilter) {
    // Every filter name of the catalogue shows its patterns in parentheses, which is where Qt
    // reads them from; Qt separates patterns by blanks.
    const QStringList parts = catalogueFilter.split(u'|');
    QStringList filters;
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
        if (parts[index].isEmpty())
            break;
        QString name = parts[index];
        name.replace(u';', u' ');
        // `simplified` collapses the blanks left after ';' is replaced, so "A (*.a; *.b)" becomes
        // "A (*.a *.b)".
        filters.append(name.simplified());
    }
    return filters;
}

bool CQVRNXFileDialog::DoModal() {
    QFileDialog dialog(owner_);
    // Qt's own dialog is used because the label texts set below apply only to the non-native
    // dialog.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(mode_ == Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(mode_ == Mode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(filters_);
    dialog.setDefaultSuffix(defaultExtension_);
    QString folder = initialFolder_;
    // An empty initial folder falls back to the user's documents folder.
    if (folder.isEmpty())
        folder = ToQString(CQVRNXMyDocument().GetMyDocumentFolder());
    dialog.setDirectory(folder);
    // An initial name holding '*' is a pattern rather than a file, so it is not preselected.
    if (!initialName_.isEmpty() && !initialName_.contains(u'*'))
        dialog.selectFile(initialName_);
    dialog.setLabelText(QFileDialog::LookIn, ResourceChain::Text(gui_text::kFileDialogLookIn));
    dialog.setLabelText(QFileDialog::FileName, ResourceChain::Text(gui_text::kFileDialogFileName));
    dialog.setLabelText(QFileDialog::FileType, ResourceChain::Text(gui_text::kFileDialogFileType));
    dialog.setLabelText(QFileDialog::Accept,
                        ResourceChain::Text(mode_ == Mode::Open ? gui_text::kFileDialogOpen
                                                                : gui_text::kFileDialogSave));
    dialog.setLabelText(QFileDialog::Reject, ResourceChain::Text(gui_text::kButtonCancel));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString chosen = dialog.selectedFiles().front();
    // The byte length is checked after the user picks a file. On refusal or cancel, `path_` keeps
    // its previous value.
    if (GetByteLength(ToU16(chosen)) > kMaxNameBytes) {
        ShowMessage(owner_, Message{msg::kFileNameTooLong, ToU16(chosen)}, gui_text::kProductTitle,
                    BoxIcon::Error);
        return false;
    }
    path_ = chosen;
    return true;
}

}  // namespace qvrnx
