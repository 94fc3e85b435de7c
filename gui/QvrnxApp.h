// QvrnxApp.h - CQvrnxApp, the application: start-up (resource library, single instance,
// settings, document and main window, command line), the application's commands and exit.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <string>

#include "core/platform/SettingsStore.h"
#include "gui/RecentFileList.h"
#include "gui/ViewerTemplateList.h"

namespace qvrnx {

class CMainFrame;
class CQvrnxDoc;
class CSingleInstance;
class CSplashWnd;

class CQvrnxApp : public QObject {
    Q_OBJECT

  public:
    // Exit codes of a start that ends early.
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailed = 1;

    struct StartOptions {
        // Where QVK7TRC1 is loaded from; empty: the program's folder.
        std::u16string resourceFolder;
    };

    CQvrnxApp();
    ~CQvrnxApp() override;

    // Runs the start-up with the program's arguments (without the program name). True when
    // the program goes on running; otherwise ExitCode() tells how it ends (a second start
    // ends with 0 after raising the first).
    bool InitInstance(const QStringList& arguments, const StartOptions& options = {});
    int ExitCode() const { return exitCode_; }
    // Releases the single instance, closes the viewer windows and deletes their templates.
    void ExitInstance();

    CMainFrame* MainFrame() const;
    CQvrnxDoc* Document() const { return document_.get(); }
    ViewerTemplateList& Templates() { return templates_; }
    CRecentFileList& RecentFiles() { return recentFiles_; }
    platform::SettingsStore& Settings() { return settings_; }
    CSingleInstance* SingleInstance() const { return instance_.get(); }
    // Whether the start-up showed the splash window.
    bool ShowedSplash() const { return showedSplash_; }

    // Opens `path` as the document; the recent-file list follows. False when it could not be
    // opened.
    bool OpenDocumentFile(const QString& path);

    void OnFileOpen();
    void OnOpenRecentFile(int index);
    // Opens the first of the dropped files (10107 when its name is longer than 255 bytes).
    void OnDropFiles(const QStringList& files);
    void OnHelp();
    void OnAppAbout();

    // The command-line switch that keeps the splash away.
    static bool IsNoSplashSwitch(const QString& argument);

  private:
    bool LoadResources(const StartOptions& options);
    void RaiseMainWindow();

    platform::SettingsStore settings_;
    std::unique_ptr<CSingleInstance> instance_;
    ViewerTemplateList templates_;
    CRecentFileList recentFiles_;
    std::unique_ptr<CQvrnxDoc> document_;
    QPointer<CMainFrame> frame_;
    // The splash window while it shows.
    QPointer<CSplashWnd> splash_;
    int exitCode_ = kExitOk;
    bool splashRequested_ = true;
    bool showedSplash_ = false;
};

}  // namespace qvrnx
