// QvrnxDoc.cpp - loading, holding, saving and closing the COUNTLOG, and the document's commands.
#include "gui/QvrnxDoc.h"

#include <QDialog>
#include <QWidget>

#include "core/base/CoreErrors.h"
#include "core/countlog/CountLogFile.h"
#include "core/countlog/CountLogMessages.h"
#include "core/messages/ExceptionMsg.h"
#include "core/messages/MessageIds.h"
#include "core/platform/PathRules.h"
#include "core/platform/SystemErrors.h"
#include "gui/CobolViewerCallDlg.h"
#include "gui/CreateViewer.h"
#include "gui/EditListView.h"
#include "gui/FileNameChecks.h"
#include "gui/GuiReporter.h"
#include "gui/GuiTextIds.h"
#include "gui/OutsidePrograms.h"
#include "viewer/MessageBoxes.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {
namespace {

// The name the document keeps for each kind of the Change dialog, and its label.
int LabelOf(int kind) {
    // Only the CSV and exclusion kinds have labels of their own; every other kind, the source kind
    // among them, gets the source-file label.
    switch (kind) {
        case CQvrnxEditListView::kCsvFile:
            return gui_text::kKindCsvFile;
        case CQvrnxEditListView::kExclusionFile:
            return gui_text::kKindExclusionFile;
        default:
            return gui_text::kKindSourceFile;
    }
}

}  // namespace

// program_ starts as an empty record from Create, so the record exists even before any COUNTLOG is
// loaded.
CQvrnxDoc::CQvrnxDoc(QObject* parent) : QObject(parent), program_(CQVRNXProgramInf::Create()) {
    title_ = ResourceChain::Text(gui_text::kNoTitle);
}

CQvrnxDoc::~CQvrnxDoc() = default;

bool CQvrnxDoc::StartedWithThisFile() const {
    // The paths are compared exactly as UTF-16 text, so the same file written another way does not
    // count as the command-line file.
    return !commandLineFile_.isEmpty() && ToU16(commandLineFile_) == countLogPath_;
}

void CQvrnxDoc::SetTitle(const QString& title) {
    // The title is cut at its first dot, so "RUN1.CNT.LOG" becomes "RUN1", and a name without a
    // dot stays whole.
    const qsizetype dot = title.indexOf(u'.');
    title_ = dot < 0 ? title : title.left(dot);
    emit titleChanged(title_);
}

const CQVRNXTestCaseInf* CQvrnxDoc::GetSelectedTestCaseRecord() const {
    const auto& testCases = program_->GetTestCases();
    // A negative index or one past the end yields null; std::next walks the test-case container up
    // to the index.
    if (selectedTestCaseIndex_ < 0 ||
        static_cast<size_t>(selectedTestCaseIndex_) >= testCases.size())
        return nullptr;
    return std::next(testCases.begin(), selectedTestCaseIndex_)->get();
}

void CQvrnxDoc::SelectTestCase(int index) {
    // The index is stored first so that GetSelectedTestCaseRecord can check it. With three test
    // cases, SelectTestCase(5) finds no record, so the index is reset to -1 and the name is
    // cleared.
    selectedTestCaseIndex_ = index;
    const CQVRNXTestCaseInf* chosen = GetSelectedTestCaseRecord();
    if (chosen == nullptr)
        selectedTestCaseIndex_ = -1;
    selectedTestCase_ = chosen != nullptr ? chosen->GetTestCaseName() : std::u16string();
}

void CQvrnxDoc::SetModifiedFlag(bool modified) {
    // Only the flag changes; no views are updated and no signal is sent.
    modified_ = modified;
}

void CQvrnxDoc::UpdateAllViews() {
    emit updated();
}

// ---- Loading, saving, closing ----------------------------------------------------------------

bool CQvrnxDoc::OnOpenDocument(const QString& path) {
    // A loaded document must be closed first, with the open reason, so only unsaved changes bring
    // up a question; a refusal keeps the current COUNTLOG.
    if (IsLoaded() && !CloseCurrent(kCloseForOpen))
        return false;
    // The path is cleared, state_ is set to -1 and the no-title text is shown before the file is
    // opened, so any failure below leaves an unloaded, untitled document.
    countLogPath_.clear();
    state_ = -1;
    SetTitle(ResourceChain::Text(gui_text::kNoTitle));

    const std::u16string name = ToU16(path);
    // OpenForReading returns a nonzero error code on failure, which is turned into a file cause
    // for the message.
    if (const int error = file_.OpenForReading(name)) {
        // A COUNTLOG that another program holds for writing is in use, as a shared file is.
        const FileCause cause = platform::IsLockConflict(error) ? FileCause::SharingViolation
                                                                : platform::FileCauseOf(error);
        ShowMessage(owner_, Message{msg::kCountLogOpenForWriteError, name, FileCauseText(cause)},
                    gui_text::kProductTitle, BoxIcon::Error);
        return false;
    }
    // state_ becomes 0 once the file is open for reading.
    state_ = 0;
    try {
        // LoadCountLog replaces the record; if it throws, the failure message is built from the
        // exception before DeleteContents empties the record, releases the file and sets state_
        // back to -1.
        program_ = LoadCountLog(file_);
    } catch (const std::exception&) {
        const Message failure =
            CountLogFailureMessage(CountLogAccess::Reading, name, std::current_exception());
        DeleteContents();
        ShowMessage(owner_, failure, gui_text::kProductTitle, BoxIcon::Error);
        return false;
    }
    // Only format word 0 is accepted; any other value undoes the load and shows an error.
    if (program_->GetFormatWord() != 0) {
        DeleteContents();
        ShowMessage(owner_, Message{msg::kCountLogFormatNotSupported}, gui_text::kProductTitle,
                    BoxIcon::Error);
        return false;
    }
    // From here on the load counts as good: the flags and the selected test case are reset.
    countLogPath_ = name;
    state_ = 0;
    sourcePrepared_ = 0;
    useExclusion_ = 0;
    ClearSelectedTestCase();
    modified_ = false;
    const platform::PathParts parts = platform::SplitPath(name);
    // The title comes from the name plus its extension, and SetTitle then cuts it at the first
    // dot; for example "/data/RUN1.CNTLOG" gives "RUN1".
    SetTitle(ToQString(parts.name + parts.extension));
    UpdateAllViews();
    // Source preparation runs after the views have been updated, and its result does not affect
    // the open: the method returns true either way.
    RunSourcePreparation();
    return true;
}

void CQvrnxDoc::RunSourcePreparation() {
    // The dialog is shown unless this is the command-line file; there are at most two passes, and
    // the second one happens only on a retry.
    const bool interactive = !StartedWithThisFile();
    for (int pass = 0; pass < 2; ++pass) {
        QString source = ToQString(program_->GetSourceFileName());
        QString exclusion = ToQString(program_->GetExclusionFileName());
        QString testCase = ToQString(selectedTestCase_);
        bool useExclusion = !exclusion.isEmpty();
        // In the interactive case the dialog is filled from the record and the settings;
        // cancelling ends preparation with sourcePrepared_ still 0.
        if (interactive) {
            CQVRNXCobolViewerCallDlg::Setup setup;
            setup.program = program_.get();
            setup.currentFolder = ToQString(settings_.currentFolder);
            setup.sourceName = source;
            setup.exclusionName = exclusion;
            setup.selectedTestCase = testCase;
            setup.outputCode = settings_.outputCode;
            setup.workFolder = ToQString(settings_.workFolder);
            setup.countLogName = ToQString(countLogPath_);
            setup.useExclusion = useExclusion;
            CQVRNXCobolViewerCallDlg dialog(CQVRNXCobolViewerCallDlg::kOpenCountLogTemplate, setup,
                                            owner_);
            if (dialog.exec() != QDialog::Accepted)
                return;
            source = dialog.SourceName();
            exclusion = dialog.ExclusionName();
            testCase = dialog.TestCase();
            useExclusion = dialog.UseExclusion();
        } else {
            // Without a dialog, the names are completed against the current folder; the exclusion
            // name is completed only when it is not empty.
            source = ToQString(CompleteFileName(ToU16(source), settings_.currentFolder));
            if (useExclusion)
                exclusion = ToQString(CompleteFileName(ToU16(exclusion), settings_.currentFolder));
        }

        CQVRNXCreateViewer::Request request;
        request.program = program_.get();
        request.sourcePath = source;
        request.exclusionPath = useExclusion ? exclusion : QString();
        request.testCase = testCase;
        request.workFolder = ToQString(settings_.workFolder);
        request.cobolCode = settings_.cobolCode;
        request.outputCode = settings_.outputCode;
        // kPrepareOnly prepares the source without building a viewer; startedWithFile tells the
        // worker that no dialog was shown.
        request.job = CQVRNXCreateViewer::kPrepareOnly;
        request.startedWithFile = !interactive;
        CQVRNXCreateViewer worker(request, templates_, owner_);
        worker.exec();
        // A nonzero result is a failure. Only on the first interactive pass may the user answer
        // yes to retry, which shows the dialog again; any other failure ends preparation.
        if (worker.Result() != 0) {
            if (interactive && pass == 0 &&
                AskYesNo(owner_, Message{msg::kSelectCorrectFile},
                         gui_text::kCaptionOpenCountLog)) {
                continue;
            }
            return;
        }
        // Names are written back only when they differ from the record, and only a real change
        // sets the modified flag, so closing then asks to save.
        bool changed = false;
        if (ToU16(source) != program_->GetSourceFileName()) {
            program_->SetSourceFileName(ToU16(source));
            changed = true;
        }
        if (useExclusion && ToU16(exclusion) != program_->GetExclusionFileName()) {
            program_->SetExclusionFileName(ToU16(exclusion));
            changed = true;
        }
        // The exclusion and preparation flags are set only after a successful preparation.
        useExclusion_ = useExclusion ? 1 : 0;
        sourcePrepared_ = 1;
        if (changed)
            SetModifiedFlag(true);
        UpdateAllViews();
        return;
    }
}

bool CQvrnxDoc::ReleaseCountLog() {
    // Success means that Close returned 0.
    return file_.Close() == 0;
}

void CQvrnxDoc::HoldAgain() {
    // The file is reopened only when a COUNTLOG is loaded, its path is known and the file is not
    // already open; the reopen's error code is not checked.
    if (IsLoaded() && !countLogPath_.empty() && !file_.IsOpen())
        file_.OpenForReading(countLogPath_);
}

bool CQvrnxDoc::OnSaveDocument(const QString& path) {
    // The held COUNTLOG is released before storing, because the target may be the same file;
    // StoreCountLogReporting shows its own errors through the reporter.
    ReleaseCountLog();
    CGuiReporter reporter(owner_, gui_text::kProductTitle);
    const bool saved = StoreCountLogReporting(ToU16(path), *program_, reporter);
    // The modified flag is cleared only when the store succeeded.
    if (saved)
        modified_ = false;
    // The COUNTLOG shown stays held against writers, the new file as the old one.
    HoldAgain();
    return saved;
}

void CQvrnxDoc::DeleteContents() {
    // The steps run in order: test cases removed, record reset, file released, state_ set to -1,
    // then the views are told.
    program_->RemoveAllTestCases();
    program_->Reset();
    ReleaseCountLog();
    state_ = -1;
    UpdateAllViews();
}

bool CQvrnxDoc::SaveModified() {
    // An unmodified document needs no question and counts as saved.
    if (!modified_)
        return true;
    const QString name = title_.isEmpty() ? ResourceChain::Text(gui_text::kNoTitle) : title_;
    // Yes saves to the current COUNTLOG path and returns the save's result; No drops the changes;
    // Cancel or closing the box returns false, so the caller stops.
    switch (ShowMessageBox(owner_, ResourceChain::Format(gui_text::kAskSaveChanges, name), {},
                           BoxIcon::Question, BoxButtons::YesNoCancel)) {
        case BoxAnswer::Yes:
            return OnSaveDocument(ToQString(countLogPath_));
        case BoxAnswer::No:
            modified_ = false;
            return true;
        default:
            return false;
    }
}

bool CQvrnxDoc::CloseCurrent(int reason) {
    // A modified document asks about saving; an unmodified loaded one asks about closing only for
    // new or accumulation, never for open.
    if (modified_) {
        if (!SaveModified())
            return false;
    } else if (IsLoaded() && reason != kCloseForOpen) {
        const int question = reason == kCloseForAccumulation ? gui_text::kAskCloseForAccumulation
                                                             : gui_text::kAskCloseForNew;
        if (!AskYesNo(owner_, Message{question}, gui_text::kProductTitle))
            return false;
    }
    NewDocument();
    return true;
}

// All document state goes back to empty and untitled; DeleteContents updates the views, and they
// are updated once more at the end.
void CQvrnxDoc::NewDocument() {
    DeleteContents();
    countLogPath_.clear();
    ClearSelectedTestCase();
    sourcePrepared_ = 0;
    useExclusion_ = 0;
    modified_ = false;
    SetTitle(ResourceChain::Text(gui_text::kNoTitle));
    UpdateAllViews();
}

// ---- Commands ---------------------------------------------------------------------------------

bool CQvrnxDoc::CanOpenCsvFile() const {
    // These enabling checks need a loaded COUNTLOG whose record names the file.
    return IsLoaded() && !program_->GetCsvFileName().empty();
}

bool CQvrnxDoc::CanOpenExclusionFile() const {
    return IsLoaded() && !program_->GetExclusionFileName().empty();
}

bool CQvrnxDoc::OnFileNew() {
    // When a COUNTLOG is loaded, CloseCurrent asks its question and already resets the document; a
    // refusal leaves the document untouched.
    if (IsLoaded() && !CloseCurrent(kCloseForNew))
        return false;
    NewDocument();
    return true;
}

bool CQvrnxDoc::OnAccumulate() {
    // Same steps as OnFileNew; only the question that CloseCurrent asks is different.
    if (IsLoaded() && !CloseCurrent(kCloseForAccumulation))
        return false;
    NewDocument();
    return true;
}

void CQvrnxDoc::OnOpenCsvFile() {
    // The request carries the document's state as it is; StartOutsideProgram itself does the
    // checks and shows any refusal.
    OutsideProgramRequest request;
    request.kind = OutsideProgram::CsvViewer;
    request.countLogLoaded = IsLoaded();
    request.file = ToQString(program_->GetCsvFileName());
    request.configuredProgram = ToQString(settings_.csvViewer);
    StartOutsideProgram(owner_, request);
}

void CQvrnxDoc::OnOpenExclusionFile() {
    OutsideProgramRequest request;
    request.kind = OutsideProgram::ExclusionEditor;
    request.countLogLoaded = IsLoaded();
    request.file = ToQString(program_->GetExclusionFileName());
    request.configuredProgram = ToQString(settings_.exclusionEditor);
    StartOutsideProgram(owner_, request);
}

bool CQvrnxDoc::RunChangeDialog(int kind) {
    // The Change dialog opens only while a COUNTLOG is loaded.
    if (!IsLoaded())
        return false;
    CQvrnxEditListView dialog(owner_);
    dialog.SetKind(kind);
    dialog.SetLabel(LabelOf(kind));
    // `current` refers to the record's name for this kind, and any kind other than CSV or
    // exclusion means the source file.
    const std::u16string& current =
        kind == CQvrnxEditListView::kCsvFile         ? program_->GetCsvFileName()
        : kind == CQvrnxEditListView::kExclusionFile ? program_->GetExclusionFileName()
                                                     : program_->GetSourceFileName();
    dialog.SetFileName(ToQString(current));
    dialog.SetCurrentFolder(ToQString(settings_.currentFolder));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString name = dialog.GetFileName();
    // An empty name or an unchanged one stores nothing and returns false.
    if (name.isEmpty() || ToU16(name) == current)
        return false;
    StoreChangedName(kind, name);
    return true;
}

void CQvrnxDoc::StoreChangedName(int kind, const QString& name) {
    const std::u16string text = ToU16(name);
    switch (kind) {
        case CQvrnxEditListView::kCsvFile:
            program_->SetCsvFileName(text);
            break;
        case CQvrnxEditListView::kExclusionFile:
            program_->SetExclusionFileName(text);
            break;
        default:
            program_->SetSourceFileName(text);
            break;
    }
    // The COUNTLOG keeps the new name: closing it asks to save.
    SetModifiedFlag(true);
    // After a name change the source counts as prepared, and the test-case selection is cleared.
    sourcePrepared_ = 1;
    ClearSelectedTestCase();
    UpdateAllViews();
}

void CQvrnxDoc::OnChangeSourceLocation() {
    RunChangeDialog(CQvrnxEditListView::kSourceFile);
}

void CQvrnxDoc::OnChangeCsvDestination() {
    RunChangeDialog(CQvrnxEditListView::kCsvFile);
}

void CQvrnxDoc::OnChangeExclusionLocation() {
    RunChangeDialog(CQvrnxEditListView::kExclusionFile);
}

// Nothing happens while no COUNTLOG is loaded.
void CQvrnxDoc::OnViewer() {
    if (!IsLoaded())
        return;
    CQVRNXCobolViewerCallDlg::Setup setup;
    setup.program = program_.get();
    setup.currentFolder = ToQString(settings_.currentFolder);
    setup.sourceName = ToQString(program_->GetSourceFileName());
    setup.exclusionName = ToQString(program_->GetExclusionFileName());
    setup.selectedTestCase = ToQString(selectedTestCase_);
    setup.outputCode = settings_.outputCode;
    setup.workFolder = ToQString(settings_.workFolder);
    setup.countLogName = ToQString(countLogPath_);
    // The exclusion box starts ticked only when the last preparation used the exclusion file and
    // the record still names one.
    setup.useExclusion = useExclusion_ != 0 && !setup.exclusionName.isEmpty();
    CQVRNXCobolViewerCallDlg dialog(CQVRNXCobolViewerCallDlg::kViewerTemplate, setup, owner_);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The selected test case is cleared whether or not the dialog was accepted.
    ClearSelectedTestCase();
    if (!accepted)
        return;

    CQVRNXCreateViewer::Request request;
    request.program = program_.get();
    request.sourcePath = dialog.SourceName();
    request.exclusionPath = dialog.UseExclusion() ? dialog.ExclusionName() : QString();
    request.testCase = dialog.TestCase();
    request.workFolder = ToQString(settings_.workFolder);
    request.cobolCode = settings_.cobolCode;
    request.outputCode = settings_.outputCode;
    // Unlike preparation at open, this job builds the viewer windows through templates_.
    request.job = CQVRNXCreateViewer::kBuildViewer;
    CQVRNXCreateViewer worker(request, templates_, owner_);
    worker.exec();
    // On a failed build, the names from the dialog are not written back.
    if (worker.Result() != 0)
        return;
    // Accepted names are stored only when they differ, and each change marks the document
    // modified; the exclusion name is stored only when the exclusion file is used.
    if (ToU16(dialog.SourceName()) != program_->GetSourceFileName()) {
        program_->SetSourceFileName(ToU16(dialog.SourceName()));
        SetModifiedFlag(true);
    }
    if (dialog.UseExclusion() &&
        ToU16(dialog.ExclusionName()) != program_->GetExclusionFileName()) {
        program_->SetExclusionFileName(ToU16(dialog.ExclusionName()));
        SetModifiedFlag(true);
    }
    UpdateAllViews();
}

}  // namespace qvrnx
