// CobolViewerCallDlg.cpp - the viewer and open-COUNTLOG dialog and its checks.
#include "gui/CobolViewerCallDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/exclusion/ExclusionFile.h"
#include "core/messages/MessageIds.h"
#include "core/model/ProgramInf.h"
#include "core/text/ByteLength.h"
#include "gui/FileDialog.h"
#include "gui/FileNameChecks.h"
#include "gui/GuiReporter.h"
#include "gui/GuiSettings.h"
#include "gui/GuiTextIds.h"
#include "gui/QvrnxHelp.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {
namespace {

// Message ids that ask for a name when the source field or the exclusion field is left empty.
constexpr int kRequestSourceName = 12012;
constexpr int kRequestExclusionName = 12009;

// Returns the text before the last '/'. A missing separator, or one at position 0, gives the
// fallback, so "src/a.cbl" gives "src" and "/a.cbl" gives the fallback.
QString FolderOf(const QString& path, const QString& fallback) {
    const qsizetype separator = path.lastIndexOf(u'/');
    return separator > 0 ? path.left(separator) : fallback;
}

}  // namespace

// Every control is created with the dialog as its parent, and its object name is set below to its
// dialog control id as a string.
CQVRNXCobolViewerCallDlg::CQVRNXCobolViewerCallDlg(int templateId, const Setup& setup,
                                                   QWidget* parent)
    : QDialog(parent),
      templateId_(templateId),
      setup_(setup),
      countLog_(new QLineEdit(setup.countLogName, this)),
      sourceEdit_(new QLineEdit(setup.sourceName, this)),
      sourceBrowse_(new QPushButton(ResourceChain::Text(gui_text::kButtonBrowse), this)),
      testCases_(new QComboBox(this)),
      useExclusionBox_(new QCheckBox(ResourceChain::Text(gui_text::kCheckUseExclusion), this)),
      exclusionLabel_(new QLabel(ResourceChain::Text(gui_text::kLabelExclusionName), this)),
      exclusionEdit_(new QLineEdit(setup.exclusionName, this)),
      exclusionBrowse_(new QPushButton(ResourceChain::Text(gui_text::kButtonBrowse), this)) {
    setObjectName(QString::number(templateId));
    setWindowTitle(ResourceChain::Text(CaptionId()));
    countLog_->setObjectName(QStringLiteral("1010"));
    // The COUNTLOG name is only shown and cannot be edited.
    countLog_->setReadOnly(true);
    sourceEdit_->setObjectName(QStringLiteral("1067"));
    sourceBrowse_->setObjectName(QStringLiteral("1066"));
    testCases_->setObjectName(QStringLiteral("1015"));
    useExclusionBox_->setObjectName(QStringLiteral("1028"));
    exclusionLabel_->setObjectName(QStringLiteral("1030"));
    exclusionEdit_->setObjectName(QStringLiteral("1035"));
    exclusionBrowse_->setObjectName(QStringLiteral("1004"));
    // At most 255 characters can be typed into the source and exclusion edits. The byte length is
    // checked separately in accept.
    sourceEdit_->setMaxLength(255);
    exclusionEdit_->setMaxLength(255);
    sourceEdit_->setMinimumWidth(420);

    auto* grid = new QGridLayout;
    // Each label spans both grid columns of its row and is the buddy of the control below it.
    auto addLabel = [&](int row, int textId, QWidget* buddy) {
        auto* label = new QLabel(ResourceChain::Text(textId), this);
        label->setBuddy(buddy);
        grid->addWidget(label, row, 0, 1, 2);
    };
    addLabel(0, gui_text::kLabelCountLog, countLog_);
    grid->addWidget(countLog_, 1, 0, 1, 2);
    addLabel(2, gui_text::kLabelSourceName, sourceEdit_);
    grid->addWidget(sourceEdit_, 3, 0);
    grid->addWidget(sourceBrowse_, 3, 1);
    addLabel(4, gui_text::kLabelTestCase, testCases_);
    grid->addWidget(testCases_, 5, 0, 1, 2);
    grid->addWidget(useExclusionBox_, 6, 0, 1, 2);
    exclusionLabel_->setBuddy(exclusionEdit_);
    grid->addWidget(exclusionLabel_, 7, 0, 1, 2);
    grid->addWidget(exclusionEdit_, 8, 0);
    grid->addWidget(exclusionBrowse_, 8, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ResourceChain::Text(gui_text::kButtonOk), QDialogButtonBox::AcceptRole)
        ->setDefault(true);
    buttons->addButton(ResourceChain::Text(gui_text::kButtonCancel), QDialogButtonBox::RejectRole);
    help_ =
        buttons->addButton(ResourceChain::Text(gui_text::kButtonHelp), QDialogButtonBox::HelpRole);
    help_->setObjectName(QStringLiteral("3"));
    // OK runs the overridden accept, which checks the fields before the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &CQVRNXCobolViewerCallDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help_, &QPushButton::clicked, this, &CQVRNXCobolViewerCallDlg::ShowHelp);
    // F1 opens the same help page as the Help button.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &CQVRNXCobolViewerCallDlg::ShowHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    connect(sourceBrowse_, &QPushButton::clicked, this, &CQVRNXCobolViewerCallDlg::BrowseSource);
    connect(exclusionBrowse_, &QPushButton::clicked, this,
            &CQVRNXCobolViewerCallDlg::BrowseExclusion);
    connect(useExclusionBox_, &QCheckBox::toggled, this, &CQVRNXCobolViewerCallDlg::FollowCheckBox);

    // FollowCheckBox is also called directly because setChecked emits toggled only when the state
    // changes. When useExclusion is false no signal comes, and the exclusion controls would
    // otherwise stay enabled.
    FillTestCases();
    useExclusionBox_->setChecked(setup.useExclusion);
    FollowCheckBox();
    testCases_->setFocus(Qt::OtherFocusReason);
}

int CQVRNXCobolViewerCallDlg::CaptionId() const {
    return templateId_ == kOpenCountLogTemplate ? gui_text::kCaptionOpenCountLog
                                                : gui_text::kCaptionViewer;
}

// The list holds "None" by itself when there is no program, no test cases, or a test case with an
// empty name. In that last case the names gathered before it are dropped. Otherwise "All test
// cases" comes first, followed by every name in order.
void CQVRNXCobolViewerCallDlg::FillTestCases() {
    QStringList names;
    bool stoppedOnEmpty = true;
    if (setup_.program != nullptr && !setup_.program->GetTestCases().empty()) {
        stoppedOnEmpty = false;
        for (const auto& testCase : setup_.program->GetTestCases()) {
            if (testCase->GetTestCaseName().empty()) {
                stoppedOnEmpty = true;
                break;
            }
            names.append(ToQString(testCase->GetTestCaseName()));
        }
    }
    if (stoppedOnEmpty) {
        testCases_->addItem(ResourceChain::Text(gui_text::kNone));
    } else {
        testCases_->addItem(ResourceChain::Text(gui_text::kAllTestCases));
        testCases_->addItems(names);
    }
    // An exact match with the test case given in Setup is selected; with no match the first entry
    // is selected.
    const int chosen = testCases_->findText(setup_.selectedTestCase, Qt::MatchExactly);
    testCases_->setCurrentIndex(chosen >= 0 ? chosen : 0);
}

// Only the enabled state changes, so the text typed into the exclusion field is kept while the box
// is off.
void CQVRNXCobolViewerCallDlg::FollowCheckBox() {
    const bool on = useExclusionBox_->isChecked();
    exclusionLabel_->setEnabled(on);
    exclusionEdit_->setEnabled(on);
    exclusionBrowse_->setEnabled(on);
}

// The file dialog opens in the folder of the typed name, or in the current folder. The field is
// overwritten only when the dialog returns true.
void CQVRNXCobolViewerCallDlg::BrowseSource() {
    CQVRNXFileDialog dialog(CQVRNXFileDialog::Mode::Open, gui_text::kFilterSource,
                            ResourceChain::Text(gui_text::kSourceExtension),
                            FolderOf(sourceEdit_->text(), setup_.currentFolder),
                            ResourceChain::Text(gui_text::kSourcePattern), this);
    if (dialog.DoModal())
        sourceEdit_->setText(dialog.GetPathName());
}

void CQVRNXCobolViewerCallDlg::BrowseExclusion() {
    CQVRNXFileDialog dialog(CQVRNXFileDialog::Mode::Open, gui_text::kFilterExclusion,
                            ResourceChain::Text(gui_text::kExclusionExtension),
                            FolderOf(exclusionEdit_->text(), setup_.currentFolder),
                            ResourceChain::Text(gui_text::kExclusionPattern), this);
    if (dialog.DoModal())
        exclusionEdit_->setText(dialog.GetPathName());
}

void CQVRNXCobolViewerCallDlg::ShowHelp() {
    CQVRNXHelp(this).ShowHelp(templateId_ == kOpenCountLogTemplate ? gui_text::kHelpOpenCountLog
                                                                   : gui_text::kHelpViewer);
}

// Shows the message with the dialog's caption and the default icon for that id. It then focuses
// the field, selects its whole text and always returns false.
bool CQVRNXCobolViewerCallDlg::Refuse(int messageId, const QString& insert, QLineEdit* focus) {
    ShowMessage(this, Message{messageId, ToU16(insert)}, CaptionId(),
                CGuiReporter::DefaultIcon(messageId));
    focus->setFocus(Qt::OtherFocusReason);
    focus->selectAll();
    return false;
}

void CQVRNXCobolViewerCallDlg::accept() {
    const QString typedSource = sourceEdit_->text().trimmed();
    if (typedSource.isEmpty()) {
        Refuse(kRequestSourceName, {}, sourceEdit_);
        return;
    }
    // A typed name is completed against the current folder before any check, so every message
    // shows the completed name.
    const std::u16string source = CompleteFileName(ToU16(typedSource), ToU16(setup_.currentFolder));
    // All three checks in the list are run before the loop starts, but only the first nonzero id,
    // in the order length and kind, characters, existence, is shown.
    for (int refusal : {CheckNameLengthAndKind(source, msg::kSourceNameTooLong),
                        CheckNameCharacters(source), CheckNameExists(source)}) {
        if (refusal != 0) {
            Refuse(refusal, ToQString(source), sourceEdit_);
            return;
        }
    }

    std::u16string exclusion;
    const bool useExclusion = useExclusionBox_->isChecked();
    // With the box off nothing about the exclusion is checked, and exclusion stays empty.
    if (useExclusion) {
        const QString typedExclusion = exclusionEdit_->text().trimmed();
        if (typedExclusion.isEmpty()) {
            Refuse(kRequestExclusionName, {}, exclusionEdit_);
            return;
        }
        exclusion = CompleteFileName(ToU16(typedExclusion), ToU16(setup_.currentFolder));
        // The completed name is limited in bytes, not in the characters the edit counts.
        if (GetByteLength(exclusion) > kMaxNameBytes) {
            Refuse(msg::kExclusionNameTooLong, ToQString(exclusion), exclusionEdit_);
            return;
        }
        if (const int refusal = CheckNameExists(exclusion)) {
            Refuse(refusal, ToQString(exclusion), exclusionEdit_);
            return;
        }
        // This reporter shows its own messages, so a nonzero result below only needs the focus and
        // the selection set.
        CGuiReporter reporter(this, CaptionId());
        const std::u16string programName =
            setup_.program != nullptr ? setup_.program->GetProgramName() : std::u16string();
        // When there is no program, an empty program name is passed to the exclusion file check.
        if (CheckExclusionFileProgram(exclusion, EncodingOfCode(setup_.outputCode),
                                      ToU16(setup_.workFolder), programName, reporter) != 0) {
            exclusionEdit_->setFocus(Qt::OtherFocusReason);
            exclusionEdit_->selectAll();
            return;
        }
    }

    // The results are stored only after every check has passed.
    sourceName_ = ToQString(source);
    exclusionName_ = ToQString(exclusion);
    useExclusion_ = useExclusion;
    const QString chosen = testCases_->currentText();
    // testCase_ is left empty only when the list holds "None" alone. Any other choice, including
    // "All test cases", is stored as its shown text.
    testCase_ = chosen == ResourceChain::Text(gui_text::kNone) && testCases_->count() == 1
                    ? QString()
                    : chosen;
    QDialog::accept();
}

}  // namespace qvrnx
