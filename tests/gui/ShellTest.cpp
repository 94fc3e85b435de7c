// ShellTest.cpp - the main window: menus, bars, status bar, enabling rules, context menus,
// placement, splash, dropped files, help, the About box and the settings it reads.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSplashScreen>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include "core/platform/FileSystem.h"
#include "core/platform/SettingsStore.h"
#include "gui/CommandIds.h"
#include "gui/CoverageInfoView.h"
#include "gui/GuiSettings.h"
#include "gui/LeftView.h"
#include "gui/MainFrame.h"
#include "gui/QvrnxDoc.h"
#include "gui/QvrnxView.h"
#include "gui/WindowPlacement.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/qt/QtTestSupport.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;
using guitest::GuiFixture;
using qttest::ModalWatcher;

// A menu as text: items by their texts, separators as "-".
QStringList Items(const QMenu* menu) {
    // Separators are listed even when hidden, but hidden items are skipped. This is how the
    // "Recent Files" item drops out once recent entries are shown.
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            items.append(u"-"_s);
        else if (action->isVisible())
            items.append(action->text());
    }
    return items;
}

// Unlike DocumentTest, these tests start the application themselves, so each can pass its own
// arguments.
class ShellTest : public ::testing::Test {
  protected:
    CMainFrame& Start(const QStringList& arguments = {u"/nologo"_s}) {
        app_ = &fixture_.StartApp(arguments);
        return *app_->MainFrame();
    }

    bool OpenCancellingSource(const QString& path) {
        ModalWatcher watcher;
        // The handler assumes that the only window appearing during the open is a dialog. Unlike
        // DocumentTest, the watcher's unexpected count is not checked here.
        watcher.Then([](QWidget* window) { qobject_cast<QDialog*>(window)->reject(); });
        return app_->OpenDocumentFile(path);
    }

    GuiFixture fixture_;
    CQvrnxApp* app_ = nullptr;
};

// Only the menu bar's top-level titles and the visible items of each popup are compared, in order.
TEST_F(ShellTest, MenusHoldEveryItemInOrder) {
    CMainFrame& frame = Start();
    QStringList popups;
    for (const QAction* action : frame.menuBar()->actions())
        popups.append(action->text());
    EXPECT_EQ(popups, QStringList({u"File(&F)"_s, u"Commands(&C)"_s, u"View(&V)"_s,
                                   u"Options(&O)"_s, u"Help(&H)"_s}));
    const QList<QAction*> menus = frame.menuBar()->actions();
    EXPECT_EQ(Items(menus[0]->menu()),
              QStringList({u"New COUNTLOG File(&N)..."_s, u"Open COUNTLOG File(&O)..."_s,
                           u"Open CSV File(&C)..."_s,
                           u"Open Exclusion Statement Number Direction File(&E)..."_s,
                           u"Save Location of COBOL Source File(&S)..."_s,
                           u"Output Destination of CSV File(&F)..."_s,
                           u"Save Location of Exclusion Statement Number Direction File(&B)..."_s,
                           u"-"_s, u"Recent Files"_s, u"-"_s, u"Exit LUMORAN QV-RUNTALLIX(&X)"_s}));
    EXPECT_EQ(Items(menus[1]->menu()),
              QStringList({u"Accumulate(&A)..."_s, u"Viewer(&V)..."_s, u"Form Output(&P)..."_s,
                           u"Exclusion Statement Number(&E)..."_s}));
    EXPECT_EQ(Items(menus[2]->menu()),
              QStringList({u"Toolbar(&T)"_s, u"Command Bar(&C)"_s, u"Status Bar(&S)"_s}));
    EXPECT_EQ(Items(menus[3]->menu()), QStringList({u"Settings(&S)"_s}));
    EXPECT_EQ(Items(menus[4]->menu()),
              QStringList({u"QV-RUNTALLIX Help(&H)"_s, u"-"_s, u"Version Information(&A)"_s}));
}

// One command id with its expected shortcut; an empty QKeySequence means the command has no
// shortcut.
struct AcceleratorCase {
    int command;
    QKeySequence keys;
};

TEST_F(ShellTest, AcceleratorsAndPromptsOfTheCommands) {
    CMainFrame& frame = Start();
    using namespace command;
    const AcceleratorCase cases[] = {
        {kNewCountLog, QKeySequence(u"Ctrl+N"_s)},
        {kOpenCountLog, QKeySequence(u"Ctrl+O"_s)},
        {kOpenCsv, QKeySequence(u"Ctrl+C"_s)},
        {kSourceLocation, QKeySequence(u"Ctrl+S"_s)},
        {kCsvDestination, QKeySequence(u"Ctrl+F"_s)},
        {kExclusionLocation, QKeySequence(u"Ctrl+B"_s)},
        {kAccumulate, QKeySequence(u"Ctrl+A"_s)},
        {kViewer, QKeySequence(u"Ctrl+V"_s)},
        {kFormOutput, QKeySequence(u"Ctrl+P"_s)},
        {kExclusionNumber, QKeySequence(u"Ctrl+E"_s)},
        {kOpenExclusion, QKeySequence()},
        {kHelpF1, QKeySequence(u"F1"_s)},
        {kNextPane, QKeySequence(u"F6"_s)},
        {kPreviousPane, QKeySequence(u"Shift+F6"_s)},
        {kEditCopy, QKeySequence(u"Ctrl+Ins"_s)},
    };
    // The command id is streamed with a failure, so a wrong shortcut names the command it belongs
    // to.
    for (const AcceleratorCase& c : cases)
        EXPECT_EQ(frame.Action(c.command)->shortcut(), c.keys) << c.command;
    // One command carries two prompt texts: the longer one as the status tip and the short one as
    // the tool tip.
    EXPECT_EQ(frame.Action(kNewCountLog)->statusTip(), u"New COUNTLOG File"_s);
    EXPECT_EQ(frame.Action(kNewCountLog)->toolTip(), u"New"_s);
    EXPECT_EQ(frame.Action(kSourceLocation)->statusTip(),
              u"Change the save location of the COBOL source file"_s);
}

TEST_F(ShellTest, ToolBarCommandBarAndStatusBar) {
    CMainFrame& frame = Start();
    QStringList tools;
    for (const QAction* action : frame.ToolBar()->actions())
        tools.append(action->isSeparator() ? u"-"_s : action->data().toString());
    // Tool bar actions are identified by the command id stored in their data as a string, and
    // separators by "-".
    EXPECT_EQ(tools, QStringList({u"32790"_s, u"57601"_s, u"-"_s, u"32781"_s, u"57664"_s}));
    for (const QAction* action : frame.ToolBar()->actions())
        EXPECT_TRUE(action->isSeparator() || !action->icon().isNull());
    // The command bar sits in the top area without a break before it, so it shares a row with the
    // tool bar.
    EXPECT_EQ(frame.toolBarArea(frame.CommandBar()), Qt::TopToolBarArea);
    EXPECT_FALSE(frame.toolBarBreak(frame.CommandBar()));

    QStringList buttons;
    for (const QPushButton* button : frame.CommandBar()->findChildren<QPushButton*>())
        buttons.append(button->text());
    EXPECT_EQ(buttons, QStringList({u"Accumulation(&A)"_s, u"Viewer(&V)"_s, u"Form Output(&P)"_s,
                                    u"Exclusion No.(&E)"_s}));

    QStringList indicators;
    for (const QLabel* label : frame.Indicators()) {
        indicators.append(label->text());
        // The keyboard indicators are all shown disabled when the window starts.
        EXPECT_FALSE(label->isEnabled());
    }
    EXPECT_EQ(indicators, QStringList({u"KANA"_s, u"CAP"_s, u"NUM"_s, u"SCRL"_s}));

    // Unchecking and rechecking the View action hides and shows the command bar directly.
    frame.Action(command::kCommandBar)->setChecked(false);
    EXPECT_FALSE(frame.CommandBar()->isVisible());
    frame.Action(command::kCommandBar)->setChecked(true);
    EXPECT_TRUE(frame.CommandBar()->isVisible());
}

TEST_F(ShellTest, CommandsFollowTheDocumentsState) {
    CMainFrame& frame = Start();
    using namespace command;
    // These commands are enabled only while a COUNTLOG is loaded.
    const int needCountLog[] = {kSourceLocation,  kCsvDestination, kExclusionLocation, kFormOutput,
                                kExclusionNumber, kViewer,         kTreeViewer};
    for (int id : needCountLog)
        EXPECT_FALSE(frame.Action(id)->isEnabled()) << id;
    EXPECT_FALSE(frame.Action(kOpenCsv)->isEnabled());
    // The command bar button is found by its object name, which is the command id as a string.
    EXPECT_FALSE(frame.CommandBar()->findChild<QPushButton*>(u"32791"_s)->isEnabled());

    auto countLog = guitest::PayCalcCountLog();
    // A CSV name is set so that Open CSV becomes enabled once the file is loaded.
    countLog->SetCsvFileName(u"/forms/MR.csv");
    ASSERT_TRUE(OpenCancellingSource(fixture_.WriteCountLog("PAYCALC.clg", *countLog)));
    for (int id : needCountLog)
        EXPECT_TRUE(frame.Action(id)->isEnabled()) << id;
    EXPECT_TRUE(frame.Action(kOpenCsv)->isEnabled());
    // No exclusion file is named yet.
    EXPECT_FALSE(frame.Action(kOpenExclusion)->isEnabled());
    EXPECT_TRUE(frame.CommandBar()->findChild<QPushButton*>(u"32791"_s)->isEnabled());
}

TEST_F(ShellTest, ContextMenusByPaneOnlyWithACountLog) {
    CMainFrame& frame = Start();
    const QPoint at(10, 10);
    // With no COUNTLOG loaded there is no context menu at all. After loading, the lower view still
    // has none.
    EXPECT_EQ(frame.ShowContextMenu(frame.LeftView(), &at), nullptr);
    ASSERT_TRUE(
        OpenCancellingSource(fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog())));
    QMenu* tree = frame.ShowContextMenu(frame.LeftView(), &at);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(Items(tree), QStringList({u"Viewer(&V)..."_s}));
    tree->close();
    EXPECT_EQ(frame.ShowContextMenu(frame.LowerView(), &at), nullptr);

    // A right click chooses the test case under the mouse; Shift+F10 opens the same menu.
    frame.show();
    QApplication::processEvents();
    CLeftView& leftView = *frame.LeftView();
    QTreeWidgetItem* t2 = leftView.topLevelItem(0)->child(0)->child(1);
    QTest::mouseClick(leftView.viewport(), Qt::RightButton, {},
                      leftView.visualItemRect(t2).center());
    EXPECT_EQ(leftView.currentItem(), t2);
    EXPECT_EQ(app_->Document()->GetSelectedTestCase(), u"T2");
    // Shift+F10 opens the tree's context menu for the current item, without a mouse position.
    QTest::keyClick(&leftView, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(frame.ContextMenu(151)->isVisible());
    frame.ContextMenu(151)->close();

    // The upper list: Change for the source and CSV rows, not for the exclusion row.
    CQvrnxView& list = *frame.UpperView();
    frame.show();
    QApplication::processEvents();
    // Rows 0 to 2 are the three locations and row 4 is the mode. Change is enabled only for rows 0
    // and 1. ChosenRow gives 0, 1 and 2 for the location rows, and -1 for row 4.
    for (int row : {0, 1, 2, 4}) {
        list.ChooseRowAt(list.visualItemRect(list.topLevelItem(row)).center());
        QMenu* menu = frame.ShowContextMenu(&list, nullptr);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Items(menu), QStringList({u"Change(&C)..."_s}));
        EXPECT_EQ(frame.Action(command::kChange)->isEnabled(), row < 2) << row;
        EXPECT_EQ(list.ChosenRow(), row < 3 ? row : -1);
        menu->close();
    }
}

// One saved placement, named for the test output, with whether it is expected to be used.
struct PlacementCase {
    const char* name;
    SavedPlacement saved;
    bool used;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, UsedOnlyWithinTheDesktop) {
    const PlacementCase& c = GetParam();
    // Against a 1024x768 desktop, every refused case holds a value of 769, 1025 or a negative
    // number, and an empty placement is refused too. The case whose second value is 5000 is still
    // used.
    const auto placement = UsablePlacement(c.saved, QSize(1024, 768));
    EXPECT_EQ(placement.has_value(), c.used);
    if (placement) {
        // A used placement is returned unchanged as a rectangle, with no clamping to the desktop.
        EXPECT_EQ(*placement, QRect(c.saved.left, c.saved.top, c.saved.width, c.saved.height));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementTest,
    ::testing::Values(PlacementCase{"Inside", {10, 20, 600, 800}, true},
                      PlacementCase{"LeftBeyondTheDesktopIsAccepted", {10, 5000, 600, 800}, true},
                      PlacementCase{"TopBeyondTheDesktop", {769, 0, 600, 800}, false},
                      PlacementCase{"TooHigh", {0, 0, 769, 800}, false},
                      PlacementCase{"TooWide", {0, 0, 600, 1025}, false},
                      PlacementCase{"NegativeTop", {-1, 0, 600, 800}, false},
                      PlacementCase{"NegativeLeft", {0, -1, 600, 800}, false},
                      PlacementCase{"NegativeHeight", {0, 0, -1, 800}, false},
                      PlacementCase{"NegativeWidth", {0, 0, 600, -1}, false},
                      PlacementCase{"NothingSaved", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, ThePlacementWrittenOnCloseIsUsedAtTheNextStart) {
    CMainFrame& frame = Start();
    frame.setGeometry(40, 30, 640, 480);
    // Closing the window writes its geometry to the settings, so the events are processed before
    // the store is read.
    frame.close();
    QApplication::processEvents();
    const SavedPlacement saved = ReadPlacement(platform::SettingsStore::ForCurrentUser());
    EXPECT_EQ(saved.left, 40);
    EXPECT_EQ(saved.top, 30);
    EXPECT_EQ(saved.width, 640);
    EXPECT_EQ(saved.height, 480);

    // Starting again replaces the first application through the fixture; the new frame reads the
    // saved rectangle.
    fixture_.StartApp({u"/nologo"_s});
    EXPECT_EQ(fixture_.App()->MainFrame()->geometry(), QRect(40, 30, 640, 480));
}

TEST_F(ShellTest, AnUnusablePlacementIsIgnored) {
    // The stored height, 0x2710, is the 10000 the check below expects not to see; the other values
    // fit a normal window.
    fixture_.WriteSettings(
        "[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32\\Window]\n\"Top\"=dword:00000032\n"
        "\"Left\"=dword:00000032\n\"Height\"=dword:00002710\n\"Width\"=dword:00000280\n");
    CMainFrame& frame = Start();
    EXPECT_NE(frame.geometry().height(), 10000);
}

TEST_F(ShellTest, TheSplashShowsAtStartUp) {
    // No arguments, so no "/nologo", and with no StartUPDisplay value set, the splash is shown.
    Start({});
    EXPECT_TRUE(app_->ShowedSplash());
    bool visible = false;
    for (QWidget* window : QApplication::topLevelWidgets())
        visible = visible || (qobject_cast<QSplashScreen*>(window) && window->isVisible());
    EXPECT_TRUE(visible);
}

TEST_F(ShellTest, StartUpDisplayOtherThanZeroOrTheSwitchKeepTheSplashAway) {
    // The switch is accepted in upper case. Separately, a StartUPDisplay value of 2 keeps the
    // splash away even without the switch.
    Start({u"/NOLOGO"_s});
    EXPECT_FALSE(app_->ShowedSplash());
    fixture_.WriteSettings(
        "[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32\\Window]\n\"StartUPDisplay\"=dword:"
        "00000002\n");
    Start({});
    EXPECT_FALSE(app_->ShowedSplash());
}

TEST_F(ShellTest, OnlyTheFirstDroppedFileIsOpened) {
    CMainFrame& frame = Start();
    const QString first = fixture_.WriteCountLog("FIRST.clg", *guitest::PayCalcCountLog());
    const QString second = fixture_.WriteCountLog("SECOND.clg", *guitest::PayCalcCountLog());
    // Three files are dropped. The third does not exist, so opening it would have raised an error
    // box that the watcher would count as unexpected.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second),
                  QUrl::fromLocalFile(fixture_.Path("third.clg"))});
    // As the window system delivers a drop: the drag enters the window, then drops.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame, &enter);
    // The drop is sent only after the enter event has been accepted, which is the order the window
    // system uses.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    ModalWatcher watcher;
    // The only modal window expected is the source dialog of the first file, which is rejected.
    watcher.Then([](QWidget* window) { qobject_cast<QDialog*>(window)->reject(); });
    QApplication::sendEvent(&frame, &drop);
    EXPECT_EQ(app_->Document()->GetCountLogPath(), first.toStdU16String());
    EXPECT_EQ(watcher.Unexpected(), 0);
}

TEST_F(ShellTest, ADroppedNameLongerThan255BytesIsRefusedWith10107) {
    CMainFrame& frame = Start();
    // In UTF-8 each of the 130 characters takes three bytes, so the name alone is 390 bytes, well
    // past 255.
    const QString name = u"/data/"_s + QString(130, QChar(0x65E5)) + u".clg"_s;
    ModalWatcher watcher;
    watcher.PressInBox();
    app_->OnDropFiles({name});
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text,
              u"10107:The length of the file name (%1) exceeds 255 bytes."_s.arg(name));
    EXPECT_EQ(watcher.Boxes()[0].caption, u"Open COUNTLOG File"_s);
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Warning);
    // The refusal loads nothing and leaves the window enabled.
    EXPECT_FALSE(app_->Document()->IsLoaded());
    EXPECT_TRUE(frame.isEnabled());
}

// Receives the help pages that the program asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT

  public:
    // Every URL passed to the handler, in the order it arrived.
    QList<QUrl> urls;

  public slots:
    // setUrlHandler calls this by its name "Open", so it must stay a slot with this exact name.
    void Open(const QUrl& url) { urls.append(url); }
};

TEST_F(ShellTest, HelpOpensTheIndexPageBesideTheProgram) {
    CMainFrame& frame = Start();
    OpenedUrls opened;
    // The handler catches file URLs so that no real browser is started. It is removed again before
    // the assertions run.
    QDesktopServices::setUrlHandler(u"file"_s, &opened, "Open");
    frame.Action(command::kHelp)->trigger();
    frame.Action(command::kHelpF1)->trigger();
    QDesktopServices::unsetUrlHandler(u"file"_s);
    ASSERT_EQ(opened.urls.size(), 2);
    // Both commands open a page; only the first is checked against the English index page beside
    // the program.
    EXPECT_EQ(opened.urls[0].toLocalFile(),
              QString::fromStdString(guitest::BuiltProgram("Help/en/index.html")));
}

TEST_F(ShellTest, TheAboutBoxShowsTitleAndVersion) {
    CMainFrame& frame = Start();
    QStringList texts;
    ModalWatcher watcher;
    // The labels are read while the dialog is still open, then the dialog is accepted so that
    // trigger returns.
    watcher.Then([&texts](QWidget* window) {
        for (const QLabel* label : window->findChildren<QLabel*>())
            texts.append(label->text());
        qobject_cast<QDialog*>(window)->accept();
    });
    frame.Action(command::kAbout)->trigger();
    EXPECT_TRUE(texts.contains(u"LUMORAN QV-RUNTALLIX"_s));
    EXPECT_TRUE(texts.contains(u"D70E12 (70.12.0.0)"_s));
    EXPECT_EQ(watcher.Dialogs(), QStringList({u"Version Information"_s}));
}

TEST_F(ShellTest, SettingsComeFromTheSettingsFileWithTheirDefaults) {
    // "SysCountCode" is written as a string, while countCode is read as a dword.
    fixture_.WriteSettings(
        "\"CsvDisplayPrg\"=\"/usr/bin/csvview\"\n\"CobolCode\"=dword:00000001\n"
        "\"SysCountCode\"=\"text\"\n");
    const GuiSettings settings = ReadGuiSettings(platform::SettingsStore::ForCurrentUser());
    EXPECT_EQ(settings.csvViewer, u"/usr/bin/csvview");
    EXPECT_TRUE(settings.exclusionEditor.empty());
    EXPECT_EQ(settings.cobolCode, 1);
    // A value of the other type counts as missing.
    EXPECT_EQ(settings.countCode, 0);
    EXPECT_EQ(settings.currentFolder, fixture_.Folder().Path16());
    EXPECT_EQ(settings.workFolder, fixture_.Folder().At16("work"));

    fixture_.WriteSettings("");
    // After the file is emptied, no key remains, so every value falls back to its default.
    testsupport::WriteFileBytes(fixture_.Folder().At("settings.reg"), "");
    const GuiSettings defaults = ReadGuiSettings(platform::SettingsStore::ForCurrentUser());
    EXPECT_FALSE(defaults.currentFolder.empty());
    EXPECT_EQ(defaults.currentFolder, defaults.defaultFolder);
    EXPECT_FALSE(defaults.workFolder.empty());
    // With no value set, the work folder defaults to the TEMP environment value.
    EXPECT_EQ(defaults.workFolder, platform::EnvironmentValue("TEMP"));
}

TEST_F(ShellTest, RecentFilesListTheLastFiveOpenedNewestFirst) {
    CMainFrame& frame = Start();
    QStringList paths;
    // Six files are opened, one more than the list holds, so the oldest, paths[0], falls out.
    for (int index = 0; index < 6; ++index) {
        paths.append(fixture_.WriteCountLog("P" + std::to_string(index) + ".clg",
                                            *guitest::PayCalcCountLog()));
        ASSERT_TRUE(OpenCancellingSource(paths.back()));
    }
    const QStringList items = Items(frame.FileMenu());
    const qsizetype first = items.indexOf(u"&1 %1"_s.arg(paths[5]));
    ASSERT_GE(first, 0);
    // Entry &1 is the newest, paths[5], and the entries go back to paths[1].
    EXPECT_EQ(items.mid(first, 5), QStringList({u"&1 %1"_s.arg(paths[5]), u"&2 %1"_s.arg(paths[4]),
                                                u"&3 %1"_s.arg(paths[3]), u"&4 %1"_s.arg(paths[2]),
                                                u"&5 %1"_s.arg(paths[1])}));
    EXPECT_FALSE(items.contains(u"Recent Files"_s));

    // A recent file that is gone leaves the list when chosen.
    std::remove(paths[4].toStdString().c_str());
    // The box about the missing file is pressed so that the open does not wait on it.
    ModalWatcher watcher;
    watcher.PressInBox();
    // Index 1 is the second entry, "&2", which is paths[4], the file just deleted. Choosing it
    // shrinks the list from five entries to four.
    app_->OnOpenRecentFile(1);
    EXPECT_EQ(app_->RecentFiles().Files().size(), 4);
    EXPECT_FALSE(app_->RecentFiles().Files().contains(paths[4]));
}

}  // namespace
}  // namespace qvrnx

#include "ShellTest.moc"
