// ScreenshotTool.cpp - qvrnx_screenshots, the helper behind scripts/screenshots.sh and
// `scripts/demo.sh --gui`: records the source and exclusion file in a COUNTLOG as the Change
// dialog would, and renders the main window and a viewer window into PNG files.
//
//   qvrnx_screenshots record <countlog> <source> [<exclusion> [<test case name>]]
//   qvrnx_screenshots shoot <countlog> <folder> <suffix>
//   qvrnx_screenshots splash <file.png>
//   qvrnx_screenshots dialogs <countlog> <folder> <suffix>
//
// "dialogs" renders the About box, the Change dialog and the viewer dialog as they open on the
// COUNTLOG, for a look at their layout.
//
// "shoot" starts the program on the COUNTLOG (as `QVRNX64 <countlog>` does), shows the figures
// of all test cases and opens the viewer on them; it writes <folder>/main-<suffix>.png and
// <folder>/viewer-<suffix>.png.
#include <QApplication>
#include <QPixmap>
#include <QTreeWidget>
#include <cstdio>

#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"
#include "core/platform/Language.h"
#include "gui/AboutDialog.h"
#include "gui/CobolViewerCallDlg.h"
#include "gui/CreateViewer.h"
#include "gui/EditListView.h"
#include "gui/LeftView.h"
#include "gui/MainFrame.h"
#include "gui/QvrnxApp.h"
#include "gui/QvrnxDoc.h"
#include "gui/SplashWindow.h"
#include "viewer/CNewTreeListCtrl.h"
#include "viewer/CTreeListView.h"
#include "viewer/CViewerTreeDoc.h"
#include "viewer/CViewerTreeFrame.h"
#include "viewer/QtText.h"
#include "viewer/ResourceChain.h"

namespace {

using namespace qvrnx;

int Record(const QStringList& arguments) {
    if (arguments.size() < 2)
        return 2;
    const std::u16string path = ToU16(arguments[0]);
    auto program = LoadCountLog(path);
    program->SetSourceFileName(ToU16(arguments[1]));
    if (arguments.size() > 2)
        program->SetExclusionFileName(ToU16(arguments[2]));
    // The accumulation command files its test case without a name; the GUI's names it.
    auto position = program->GetHeadPosition();
    if (arguments.size() > 3 && !program->IsEnd(position))
        program->GetNext(position)->SetTestCaseName(ToU16(arguments[3]));
    StoreCountLog(path, *program);
    return 0;
}

void Settle() {
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

bool Save(QWidget* window, const QString& path) {
    Settle();
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toUtf8().constData());
    return saved;
}

int Shoot(const QStringList& arguments) {
    if (arguments.size() < 3)
        return 2;
    const QString folder = arguments[1];
    const QString suffix = arguments[2];
    CQvrnxApp app;
    if (!app.InitInstance({QStringLiteral("/nologo"), arguments[0]}))
        return 1;
    CMainFrame* frame = app.MainFrame();
    frame->setGeometry(0, 0, 1180, 700);
    frame->show();
    Settle();
    CLeftView* tree = frame->LeftView();
    if (tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(0));
    bool ok = Save(frame, folder + QStringLiteral("/main-") + suffix + QStringLiteral(".png"));

    CQvrnxDoc* document = app.Document();
    const CQVRNXProgramInf& program = document->GetProgram();
    CQVRNXCreateViewer::Request request;
    request.program = &program;
    request.sourcePath = ToQString(program.GetSourceFileName());
    request.exclusionPath = ToQString(program.GetExclusionFileName());
    request.testCase = QStringLiteral("*");
    request.workFolder = ToQString(document->Settings().workFolder);
    request.cobolCode = document->Settings().cobolCode;
    request.outputCode = document->Settings().outputCode;
    CQVRNXCreateViewer worker(request, &app.Templates(), frame);
    worker.exec();
    CViewerTreeDoc* viewer = worker.ViewerDocument();
    if (worker.Result() != 0 || viewer == nullptr || viewer->GetRowsView() == nullptr)
        return 1;
    QWidget* window = viewer->GetRowsView()->window();
    window->setGeometry(0, 0, 960, 600);
    Settle();
    // A row near the top is selected, as after going to a line.
    CNewTreeListCtrl* rows = viewer->GetRowsView()->GetTreeListCtl();
    rows->SelectItem(rows->GetTreeItem(3));
    ok = Save(window, folder + QStringLiteral("/viewer-") + suffix + QStringLiteral(".png")) && ok;
    return ok ? 0 : 1;
}

int Dialogs(const QStringList& arguments) {
    if (arguments.size() < 3)
        return 2;
    const QString prefix = arguments[1] + QStringLiteral("/");
    const QString suffix = QStringLiteral("-") + arguments[2] + QStringLiteral(".png");
    CQvrnxApp app;
    if (!app.InitInstance({QStringLiteral("/nologo"), arguments[0]}))
        return 1;
    const CQVRNXProgramInf& program = app.Document()->GetProgram();
    bool ok = true;
    {
        CAboutDlg about(app.MainFrame());
        about.show();
        ok = Save(&about, prefix + QStringLiteral("about") + suffix) && ok;
    }
    {
        CQvrnxEditListView change(app.MainFrame());
        change.SetKind(CQvrnxEditListView::kSourceFile);
        change.SetLabel(20281);
        change.SetFileName(ToQString(program.GetSourceFileName()));
        change.show();
        ok = Save(&change, prefix + QStringLiteral("change") + suffix) && ok;
    }
    {
        CQVRNXCobolViewerCallDlg::Setup setup;
        setup.program = &program;
        setup.sourceName = ToQString(program.GetSourceFileName());
        setup.exclusionName = ToQString(program.GetExclusionFileName());
        setup.countLogName = arguments[0];
        setup.useExclusion = true;
        CQVRNXCobolViewerCallDlg viewer(CQVRNXCobolViewerCallDlg::kViewerTemplate, setup,
                                        app.MainFrame());
        viewer.show();
        ok = Save(&viewer, prefix + QStringLiteral("viewer-dialog") + suffix) && ok;
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    if (arguments.isEmpty())
        return 2;
    const QString mode = arguments.takeFirst();
    if (mode == QStringLiteral("record"))
        return Record(arguments);
    if (mode == QStringLiteral("shoot"))
        return Shoot(arguments);
    if (mode == QStringLiteral("dialogs"))
        return Dialogs(arguments);
    if (mode == QStringLiteral("splash") && !arguments.isEmpty()) {
        ResourceChain::Load(platform::UiLanguage());
        return CSplashWnd::SplashPicture(1.0).save(arguments[0]) ? 0 : 1;
    }
    return 2;
}
