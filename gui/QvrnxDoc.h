// QvrnxDoc.h - CQvrnxDoc, the GUI's one document: the COUNTLOG shown (held open against
// writers), the user's settings, the state the views share, and the document's commands.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

#include "core/model/ProgramInf.h"
#include "core/platform/File.h"
#include "gui/GuiSettings.h"

class QWidget;

namespace qvrnx {

class ViewerTemplateList;

class CQvrnxDoc : public QObject {
    Q_OBJECT

  public:
    // Reasons of CloseCurrent.
    static constexpr int kCloseForAccumulation = 1;
    static constexpr int kCloseForNew = 2;
    static constexpr int kCloseForOpen = 3;

    explicit CQvrnxDoc(QObject* parent = nullptr);
    ~CQvrnxDoc() override;

    // The window that owns the document's message boxes and dialogs.
    void SetOwnerWindow(QWidget* owner) { owner_ = owner; }
    QWidget* OwnerWindow() const { return owner_; }
    void SetTemplateList(ViewerTemplateList* templates) { templates_ = templates; }
    // The COUNTLOG named on the program's command line: opening it asks nothing.
    void SetCommandLineFile(const QString& path) { commandLineFile_ = path; }

    void SetSettings(const GuiSettings& settings) { settings_ = settings; }
    const GuiSettings& Settings() const { return settings_; }

    // ---- State ----
    CQVRNXProgramInf& GetProgram() { return *program_; }
    const CQVRNXProgramInf& GetProgram() const { return *program_; }
    // -1: no COUNTLOG; 0: a COUNTLOG is loaded.
    int GetState() const { return state_; }
    bool IsLoaded() const { return state_ == 0; }
    const std::u16string& GetCountLogPath() const { return countLogPath_; }
    bool HoldsCountLog() const { return file_.IsOpen(); }
    // The test case chosen in the tree: its name (empty for none, and for one without a name)
    // and its record (null for none).
    const std::u16string& GetSelectedTestCase() const { return selectedTestCase_; }
    const CQVRNXTestCaseInf* GetSelectedTestCaseRecord() const;
    // Chooses the test case at `index` of the program record; -1 chooses none.
    void SelectTestCase(int index);
    void ClearSelectedTestCase() { SelectTestCase(-1); }
    int32_t GetSourcePrepared() const { return sourcePrepared_; }
    void SetSourcePrepared(int32_t prepared) { sourcePrepared_ = prepared; }
    int32_t GetUseExclusion() const { return useExclusion_; }
    void SetUseExclusion(int32_t use) { useExclusion_ = use; }
    bool StartedWithThisFile() const;

    const QString& GetTitle() const { return title_; }
    // The title is `title` up to, not including, its first ".".
    void SetTitle(const QString& title);
    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true);

    // ---- Document operations ----
    // Loads the COUNTLOG `path` and holds it open; then confirms its source (unless it was
    // named on the command line). False, after a message, when it cannot be loaded.
    bool OnOpenDocument(const QString& path);
    // Writes the program record to `path`. False after a message.
    bool OnSaveDocument(const QString& path);
    // Empties the document and releases the COUNTLOG.
    void DeleteContents();
    // When modified: asks whether to save (Yes saves, No discards); false when cancelled or the
    // save failed.
    bool SaveModified();
    // Closes the COUNTLOG shown: the save prompt when modified, else 20503 (reason 1) or 20502
    // (reason 2) while a COUNTLOG is loaded. False when refused; otherwise the document is new
    // and empty.
    bool CloseCurrent(int reason);
    void UpdateAllViews();

    // ---- Commands ----
    void OnOpenCsvFile();
    void OnOpenExclusionFile();
    void OnChangeSourceLocation();
    void OnChangeCsvDestination();
    void OnChangeExclusionLocation();
    void OnViewer();
    // New COUNTLOG File and Accumulate: close the COUNTLOG shown; the accumulation wizard then
    // takes over.
    bool OnFileNew();
    bool OnAccumulate();

    // Enabling rules of the commands.
    bool CanUseCountLogCommands() const { return !countLogPath_.empty(); }
    bool CanOpenCsvFile() const;
    bool CanOpenExclusionFile() const;

    // Stores a new name from a Change dialog; `kind` as CQvrnxEditListView's kinds.
    void StoreChangedName(int kind, const QString& name);

    // The Change dialog for `kind`; true when a new name was stored.
    bool RunChangeDialog(int kind);

  signals:
    void updated();
    void titleChanged(const QString& title);

  private:
    void NewDocument();
    void RunSourcePreparation();
    bool ReleaseCountLog();
    void HoldAgain();

    QPointer<QWidget> owner_;
    ViewerTemplateList* templates_ = nullptr;
    QString commandLineFile_;
    GuiSettings settings_;
    std::unique_ptr<CQVRNXProgramInf> program_;
    std::u16string countLogPath_;
    int state_ = -1;
    platform::File file_;
    std::u16string selectedTestCase_;
    int selectedTestCaseIndex_ = -1;
    int32_t sourcePrepared_ = 0;
    int32_t useExclusion_ = 0;
    QString title_;
    bool modified_ = false;
};

}  // namespace qvrnx
