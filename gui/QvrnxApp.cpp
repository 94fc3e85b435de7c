// QvrnxApp.cpp - start-up, the application's commands and exit.
#include "gui/QvrnxApp.h"

#include <QApplication>

#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageIds.h"
#include "core/platform/KeepAwake.h"
#include "core/platform/Language.h"
#include "core/platform/PathRules.h"
#include "core/platform/ResourceLibrary.h"
#include "core/text/ByteLength.h"
#include "gui/AboutDialog.h"
#include "gui/CommandIds.h"
#include "gui/FileDialog.h"
#include "gui/GuiReporter.h"
#include "gui/GuiSettings.h"
#include "gui/GuiTextIds.h"
#include "gui/MainFrame.h"
#include "gui/MissingResourceNotice.h"
#include "gui/QvrnxDoc.h"
#include "gui/QvrnxHelp.h"
#include "gui/SingleInstance.h"
#include "gui/SplashWindow.h"
#include "gui/WindowPlacement.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace qvrnx {
namespace {

// Longest dropped name that is looked at.
constexpr qsizetype kMaxDroppedName = 260;

}  // namespace

// The per-user settings store is opened first, before any other member uses it.
CQvrnxApp::CQvrnxApp() : settings_(platform::SettingsStore::ForCurrentUser()) {}

// Calling ExitInstance here means clean-up also runs when InitInstance stopped early; its checks
// of instance_, splash_ and frame_ make those steps do nothing when they already ran.
CQvrnxApp::~CQvrnxApp() {
    ExitInstance();
}

CMainFrame* CQvrnxApp::MainFrame() const {
    return frame_.data();
}

// The match ignores case, so "/NoLogo" and "-NOLOGO" match, while "--nologo" does not.
bool CQvrnxApp::IsNoSplashSwitch(const QString& argument) {
    return argument.compare(QStringLiteral("/nologo"), Qt::CaseInsensitive) == 0 ||
           argument.compare(QStringLiteral("-nologo"), Qt::CaseInsensitive) == 0;
}

// The catalogue is installed only after the resource chain has loaded for the UI language, so from
// here on, message texts come from the library.
bool CQvrnxApp::LoadResources(const StartOptions& options) {
    if (!ResourceChain::Load(platform::UiLanguage(), options.resourceFolder))
        return false;
    InstallCatalogue(std::make_unique<MessageCatalogue>(ResourceChain::Catalogue()));
    return true;
}

bool CQvrnxApp::InitInstance(const QStringList& arguments, const StartOptions& options) {
    // A missing resource library ends the start before anything else runs, with exit code 1; the
    // notice names the library's platform file name.
    if (!LoadResources(options)) {
        ShowMissingResourceNotice(platform::ResourceLibrary::FileName(ResourceChain::kLibraryName));
        exitCode_ = kExitFailed;
        return false;
    }

    QStringList files;
    // Every argument that is not a no-splash switch counts as a file, but only the first of them
    // is opened below.
    for (const QString& argument : arguments) {
        if (IsNoSplashSwitch(argument))
            splashRequested_ = false;
        else
            files.append(argument);
    }

    platform::RequestKeepAwake();

    instance_ = std::make_unique<CSingleInstance>(ResourceChain::Text(gui_text::kProductTitle));
    // Only the first instance goes on; a second start exits with 0 and a failed claim exits with
    // 1, and both drop the instance object.
    switch (instance_->Claim()) {
        case CSingleInstance::Role::Second:
            instance_.reset();
            exitCode_ = kExitOk;
            return false;
        case CSingleInstance::Role::Failed:
            instance_.reset();
            exitCode_ = kExitFailed;
            return false;
        case CSingleInstance::Role::First:
            break;
    }
    // A later start's request to raise the window reaches RaiseMainWindow through this connection.
    connect(instance_.get(), &CSingleInstance::raiseRequested, this, &CQvrnxApp::RaiseMainWindow);

    // The recent list, the document, its settings and its template list are all set up before the
    // frame is built, because the frame takes the document by reference.
    recentFiles_.ReadList(settings_);
    document_ = std::make_unique<CQvrnxDoc>();
    document_->SetSettings(ReadGuiSettings(settings_));
    document_->SetTemplateList(&templates_);
    frame_ = new CMainFrame(*this, *document_);
    // With WA_DeleteOnClose, closing the window deletes the frame, and the QPointer frame_ then
    // reads null.
    frame_->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program, viewer windows or not.
    connect(frame_, &QObject::destroyed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    document_->SetOwnerWindow(frame_);
    frame_->UpdateRecentFileMenu(recentFiles_.Files());
    // The splash shows only when the command line did not switch it off and the settings ask for
    // it; showedSplash_ records whether one was created.
    if (splashRequested_ && SplashWanted(settings_))
        splash_ = CSplashWnd::ShowSplashScreen(frame_);
    showedSplash_ = !splash_.isNull();
    // The placement is restored before the show below, so the window first appears at its saved
    // place.
    frame_->RestorePlacement();

    if (!files.isEmpty()) {
        // The first file is made absolute and remembered as the command-line file; the document
        // then treats it as started with this file and prepares it without a dialog.
        const QString path = ToQString(platform::MakeAbsolute(ToU16(files.front())));
        document_->SetCommandLineFile(path);
        // A command-line file that cannot be opened ends the start with 1; the frame is deleted
        // and the instance is released before the return.
        if (!OpenDocumentFile(path)) {
            delete frame_.data();
            instance_.reset();
            exitCode_ = kExitFailed;
            return false;
        }
    } else {
        // With no file to open, the views are still updated so that they show the empty document.
        document_->UpdateAllViews();
    }
    frame_->show();
    return true;
}

// The single instance is released first, so a later start can claim it; then the viewer windows
// close, and the splash and frame are deleted if they still exist.
void CQvrnxApp::ExitInstance() {
    if (instance_)
        instance_->Release();
    instance_.reset();
    templates_.CloseAll();
    // A program that ends within the splash's time ends the splash too.
    if (splash_)
        delete splash_.data();
    if (frame_)
        delete frame_.data();
}

// The recent list changes and is written to the settings only after a successful open, so a failed
// open leaves it as it was.
bool CQvrnxApp::OpenDocumentFile(const QString& path) {
    if (!document_->OnOpenDocument(path))
        return false;
    recentFiles_.Add(path);
    recentFiles_.WriteList(settings_);
    if (frame_)
        frame_->UpdateRecentFileMenu(recentFiles_.Files());
    return true;
}

void CQvrnxApp::OnFileOpen() {
    std::u16string folder;
    // The open dialog starts in the folder saved as CountLogFolder under the product key.
    settings_.ReadString(platform::kProductKey, {}, u"CountLogFolder", folder);
    CQVRNXFileDialog dialog(CQVRNXFileDialog::Mode::Open, gui_text::kFilterCountLog,
                            ResourceChain::Text(gui_text::kCountLogExtension), ToQString(folder),
                            ResourceChain::Text(gui_text::kCountLogPattern), frame_);
    if (dialog.DoModal())
        OpenDocumentFile(dialog.GetPathName());
}

void CQvrnxApp::OnOpenRecentFile(int index) {
    // An index outside the list is ignored.
    if (index < 0 || index >= recentFiles_.Files().size())
        return;
    const QString path = recentFiles_.Files()[index];
    // A recent entry that fails to open is removed, the shortened list is written back and the
    // menu is rebuilt.
    if (!OpenDocumentFile(path)) {
        recentFiles_.Remove(recentFiles_.Files().indexOf(path));
        recentFiles_.WriteList(settings_);
        if (frame_)
            frame_->UpdateRecentFileMenu(recentFiles_.Files());
    }
}

void CQvrnxApp::OnDropFiles(const QStringList& files) {
    if (files.isEmpty())
        return;
    // Only the first dropped name is used, cut to 260 characters, and its byte length is then
    // checked against kMaxNameBytes.
    const QString name = files.front().left(kMaxDroppedName);
    if (GetByteLength(ToU16(name)) > kMaxNameBytes) {
        ShowMessage(frame_, Message{msg::kFileNameTooLong, ToU16(name)},
                    gui_text::kCaptionOpenCountLog, BoxIcon::Warning);
        return;
    }
    // The window is activated before the open, so any message box about the file shows over it.
    if (frame_)
        frame_->activateWindow();
    OpenDocumentFile(name);
}

void CQvrnxApp::OnHelp() {
    // Help opens at the index topic, owned by the main window.
    CQVRNXHelp(frame_).ShowHelp(gui_text::kHelpIndex);
}

void CQvrnxApp::OnAppAbout() {
    CAboutDlg dialog(frame_);
    dialog.exec();
}

// This does nothing once the frame is gone; a minimized window is restored before it is shown,
// raised and activated.
void CQvrnxApp::RaiseMainWindow() {
    if (!frame_)
        return;
    if (frame_->isMinimized())
        frame_->showNormal();
    frame_->show();
    frame_->raise();
    frame_->activateWindow();
}

}  // namespace qvrnx
