// DocumentTest.cpp - opening, holding, titling, saving and closing a COUNTLOG in the document,
// with the tree and the upper list that show it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QProcess>

#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"
#include "gui/CoverageInfoView.h"
#include "gui/GuiTextIds.h"
#include "gui/LeftView.h"
#include "gui/MainFrame.h"
#include "gui/QvrnxDoc.h"
#include "gui/QvrnxView.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/support/ProcessRunner.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;
using guitest::GuiFixture;
using qttest::ModalWatcher;
using qttest::Text;

// The "Open COUNTLOG File" dialog that follows every interactive open is cancelled.
void CancelDialog(QWidget* window) {
    // qobject_cast yields null for any window that is not a QDialog, so such a window is left as
    // it is and only a dialog is rejected.
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
}

// Each test gets its own GuiFixture, with a fresh scratch folder and settings file, and an
// application started in SetUp. The fixture owns the application, and app_ only points at it.
class DocumentTest : public ::testing::Test {
  protected:
    // StartApp passes its default "/nologo" argument, so no splash comes up before the test body
    // runs.
    void SetUp() override { app_ = &fixture_.StartApp(); }

    // Both accessors dereference what the application returns, so they are meant for use only
    // after SetUp has started it.
    CQvrnxDoc& Document() { return *app_->Document(); }
    CMainFrame& Frame() { return *app_->MainFrame(); }

    // Opens `path` as File Open does, cancelling the source dialog.
    bool OpenCancellingSource(const QString& path) {
        // The watcher is set up before the open because the source dialog appears while
        // OpenDocumentFile is still running.
        ModalWatcher watcher;
        watcher.Then(CancelDialog);
        const bool opened = app_->OpenDocumentFile(path);
        // Anything the watcher counts as unexpected, such as an error box during the open, fails
        // the test even when the open itself succeeds.
        EXPECT_EQ(watcher.Unexpected(), 0);
        return opened;
    }

    // What another process gets when it tries to lock `path` for writing.
    int TryWriteLock(const QString& path) {
        // The lock is tried from a separate helper process so that a lock held by this process is
        // seen from outside it.
        testsupport::ProcessRequest request;
        request.program = guitest::BuiltProgram("CountLogLockHolder");
        request.arguments = {"try-write", path.toStdString()};
        // The tests read 0 as the write lock having been taken, and 1 as refused while the
        // document still holds the file.
        return testsupport::RunProcess(request).exitCode;
    }

    GuiFixture fixture_;
    CQvrnxApp* app_ = nullptr;
};

// The tree has three levels: the program, one heading, and the test cases beneath the heading. The
// program and the heading both start expanded.
TEST_F(DocumentTest, TheTreeShowsTheProgramTheHeadingAndEachTestCase) {
    ASSERT_TRUE(
        OpenCancellingSource(fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog())));
    CLeftView& tree = *Frame().LeftView();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QTreeWidgetItem* program = tree.topLevelItem(0);
    EXPECT_EQ(program->text(0), u"PAYCALC"_s);
    EXPECT_EQ(CLeftView::ImageOf(program), CLeftView::kProgramImage);
    EXPECT_TRUE(program->isExpanded());
    ASSERT_EQ(program->childCount(), 1);
    QTreeWidgetItem* heading = program->child(0);
    EXPECT_EQ(heading->text(0), u"Test Case Name"_s);
    EXPECT_EQ(CLeftView::ImageOf(heading), CLeftView::kHeadingImage);
    EXPECT_TRUE(heading->isExpanded());
    ASSERT_EQ(heading->childCount(), 2);
    EXPECT_EQ(heading->child(0)->text(0), u"T1"_s);
    EXPECT_EQ(heading->child(1)->text(0), u"T2"_s);
    EXPECT_EQ(CLeftView::ImageOf(heading->child(1)), CLeftView::kTestCaseImage);
    // T2 was built with the date "2015/07/02" and a first time of "09:00:00". The tree shows that
    // as "07-02-2015 09:00:00", with the date reordered to month, day and year.
    EXPECT_EQ(CLeftView::FirstDateTimeOf(heading->child(1)), u"07-02-2015 09:00:00"_s);
}

TEST_F(DocumentTest, ATestCaseWithoutANameIsListedAsNone) {
    // PayCalcCountLog(true) builds a single test case whose name is the empty string.
    ASSERT_TRUE(OpenCancellingSource(
        fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog(true))));
    QTreeWidgetItem* heading = Frame().LeftView()->topLevelItem(0)->child(0);
    ASSERT_EQ(heading->childCount(), 1);
    EXPECT_EQ(heading->child(0)->text(0), u"None"_s);
}

// The rows are checked in order: three locations, the type, the mode and the two dates.
TEST_F(DocumentTest, TheUpperListShowsLocationsTypeModeAndDates) {
    auto countLog = guitest::PayCalcCountLog();
    countLog->SetSourceFileName(u"/src/PAYCALC.cbl");
    countLog->SetCsvFileName(u"/forms/MR_PAYCALC.csv");
    // No exclusion file name is set, so the third row's value is expected to be empty.
    ASSERT_TRUE(OpenCancellingSource(fixture_.WriteCountLog("PAYCALC.clg", *countLog)));
    CQvrnxView& list = *Frame().UpperView();
    const std::vector<std::pair<QString, QString>> expected = {
        {u"The save location of the COBOL source file"_s, u"/src/PAYCALC.cbl"_s},
        {u"The output destination of the CSV file"_s, u"/forms/MR_PAYCALC.csv"_s},
        {u"The save location of the exclusion statement number direction file"_s, QString()},
        {u"Type"_s, u"COBOL"_s},
        {u"Accumulation Mode"_s, u"NONUMBER"_s},
        {u"First date and time of accumulated COUNT information file"_s, u"06-30-2015 09:00:00"_s},
        {u"Last date and time of accumulated COUNT information file"_s, u"07-02-2015 17:30:00"_s},
    };
    // The row count is asserted first so that the loop below cannot index past the end of
    // expected.
    ASSERT_EQ(list.topLevelItemCount(), static_cast<int>(expected.size()));
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        EXPECT_EQ(list.topLevelItem(row)->text(0), expected[row].first) << row;
        EXPECT_EQ(list.topLevelItem(row)->text(1), expected[row].second) << row;
    }
    EXPECT_EQ(list.headerItem()->text(0), u"Item"_s);
    // The item column starts 180 wide and grows until every label is shown whole.
    EXPECT_GE(list.columnWidth(0), 180);
    // expected[2], the exclusion-location label, is the label this check requires to fit within
    // the item column.
    EXPECT_GE(list.columnWidth(0), list.fontMetrics().horizontalAdvance(expected[2].first));

    // Choosing a test case in the tree shows its own dates in the last two rows.
    QTreeWidgetItem* t2 = Frame().LeftView()->topLevelItem(0)->child(0)->child(1);
    // The program spans 2015/06/30 to 2015/07/02, but T2 starts on 2015/07/02 at 09:00:00, so row
    // 5 changes to "07-02-2015 09:00:00".
    Frame().LeftView()->setCurrentItem(t2);
    EXPECT_EQ(list.topLevelItem(5)->text(1), u"07-02-2015 09:00:00"_s);
    EXPECT_EQ(Document().GetSelectedTestCase(), u"T2");
    // Choosing the program row brings back the program's own first date and leaves no test case
    // selected.
    Frame().LeftView()->setCurrentItem(Frame().LeftView()->topLevelItem(0));
    EXPECT_EQ(list.topLevelItem(5)->text(1), u"06-30-2015 09:00:00"_s);
    EXPECT_TRUE(Document().GetSelectedTestCase().empty());
}

TEST_F(DocumentTest, AFileNamedWithTwoDotsIsTitledUpToTheFirst) {
    // With the name "a.b.clg", the title keeps only "a", the part before the first dot. The window
    // title is that title followed by " - " and the product caption.
    ASSERT_TRUE(
        OpenCancellingSource(fixture_.WriteCountLog("a.b.clg", *guitest::PayCalcCountLog())));
    EXPECT_EQ(Document().GetTitle(), u"a"_s);
    EXPECT_EQ(Frame().windowTitle(), u"a - LUMORAN QV-RUNTALLIX"_s);
}

// The box is pressed as soon as it appears, so the refused open returns instead of waiting on a
// modal box.
TEST_F(DocumentTest, AnUnsupportedFormatIsRefusedWith10500AndLeavesTheDocumentEmpty) {
    auto countLog = guitest::PayCalcCountLog();
    // The format word is set to 1, which gives a file whose format the document refuses.
    countLog->SetFormatWord(1);
    const QString path = fixture_.WriteCountLog("PROJECT.clg", *countLog);
    ModalWatcher watcher;
    watcher.PressInBox();
    EXPECT_FALSE(app_->OpenDocumentFile(path));
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text,
              u"10500:The format of the COUNTLOG file is not supported."_s);
    EXPECT_EQ(watcher.Boxes()[0].caption, u"LUMORAN QV-RUNTALLIX"_s);
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Critical);
    // After the refusal nothing is loaded or held, the tree is empty, and the title falls back to
    // "No Title".
    EXPECT_FALSE(Document().IsLoaded());
    EXPECT_FALSE(Document().HoldsCountLog());
    EXPECT_EQ(Frame().LeftView()->topLevelItemCount(), 0);
    EXPECT_EQ(Document().GetTitle(), u"No Title"_s);
    // A refused file is released: another program may write it.
    EXPECT_EQ(TryWriteLock(path), 0);
}

// A second process holds the file while this process tries to open it.
TEST_F(DocumentTest, ACountLogThatAnotherProcessWritesGives10015) {
    const QString path = fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog());
    QProcess holder;
    holder.start(QString::fromStdString(guitest::BuiltProgram("CountLogLockHolder")),
                 {u"hold"_s, path});
    // Reading the holder's "locked" line first makes sure the lock is in place before
    // OpenDocumentFile runs; the wait gives up after 10 seconds.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine(), QByteArray("locked\n"));

    ModalWatcher watcher;
    watcher.PressInBox();
    EXPECT_FALSE(app_->OpenDocumentFile(path));
    // Closing the holder's input channel and waiting up to 10 seconds lets the holder end before
    // the box is checked.
    holder.closeWriteChannel();
    holder.waitForFinished(10000);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    // The message names the file through %1, filled with path, and carries the lower-level detail
    // "11011:Sharing violation".
    EXPECT_EQ(watcher.Boxes()[0].text,
              u"10015:An error occurred when opening the COUNTLOG file.\nCOUNTLOG file name:(%1)\n"
              u"Details:(11011:Sharing violation)"_s.arg(path));
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(Document().IsLoaded());
}

// While the document shows the file, the helper's try-write exits with 1. Once OnFileNew closes
// the document, the same try exits with 0.
TEST_F(DocumentTest, TheCountLogShownIsHeldAgainstWritersUntilClosed) {
    const QString path = fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog());
    ASSERT_TRUE(OpenCancellingSource(path));
    EXPECT_TRUE(Document().HoldsCountLog());
    EXPECT_EQ(TryWriteLock(path), 1);

    ModalWatcher watcher;
    // Answering "Yes" to the close question is what lets OnFileNew go on and return true.
    watcher.PressInBox(u"Yes(&Y)"_s);
    EXPECT_TRUE(Document().OnFileNew());
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, Text(gui_text::kAskCloseForNew));
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Question);
    EXPECT_FALSE(Document().IsLoaded());
    EXPECT_EQ(TryWriteLock(path), 0);
}

// Answering "No" makes OnAccumulate return false. The document then stays loaded and the tree
// keeps its program row.
TEST_F(DocumentTest, DecliningToCloseForAccumulationKeepsTheCountLog) {
    ASSERT_TRUE(
        OpenCancellingSource(fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog())));
    ModalWatcher watcher;
    watcher.PressInBox(u"No(&N)"_s);
    EXPECT_FALSE(Document().OnAccumulate());
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text,
              u"Close the information on the screen, and then perform the transaction of "
              u"accumulation?"_s);
    EXPECT_EQ(watcher.Boxes()[0].buttons, QStringList({u"Yes(&Y)"_s, u"No(&N)"_s}));
    EXPECT_TRUE(Document().IsLoaded());
    EXPECT_EQ(Frame().LeftView()->topLevelItemCount(), 1);
}

TEST_F(DocumentTest, AChangedLocationIsSavedIntoTheCountLogOnClose) {
    const QString path = fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog());
    const QString source = fixture_.CopyFixture("PAYCALC.cbl");
    ASSERT_TRUE(OpenCancellingSource(path));
    // Index 1 changes the source location, which is why row 0 of the upper list shows the new path
    // at once and the document counts as modified.
    Document().StoreChangedName(1, source);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(Frame().UpperView()->topLevelItem(0)->text(1), source);

    ModalWatcher watcher;
    watcher.PressInBox(u"Yes(&Y)"_s);
    // Closing a modified document asks to save, naming the document by its title "PAYCALC".
    // Answering "Yes" writes the file before the close.
    EXPECT_TRUE(Document().CloseCurrent(CQvrnxDoc::kCloseForNew));
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, u"Save changes to PAYCALC?"_s);
    // Reloading from disk shows the new source name and both test cases kept, so saving rewrote
    // the whole COUNTLOG and not only the changed name.
    const auto saved = LoadCountLog(Utf8ToUtf16(path.toStdString()));
    EXPECT_EQ(saved->GetSourceFileName(), Utf8ToUtf16(source.toStdString()));
    EXPECT_EQ(saved->GetTestCaseCount(), 2);
    EXPECT_FALSE(Document().IsLoaded());
}

TEST_F(DocumentTest, CancellingTheSavePromptKeepsTheChangedCountLog) {
    const QString path = fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog());
    ASSERT_TRUE(OpenCancellingSource(path));
    // Index 2 changes the CSV destination, which leaves the document modified.
    Document().StoreChangedName(2, fixture_.Path("MR.csv"));
    ModalWatcher watcher;
    watcher.PressInBox(u"Cancel"_s);
    // Cancelling the save question stops the new document: OnFileNew returns false, and the
    // changed document stays loaded, modified and locked.
    EXPECT_FALSE(Document().OnFileNew());
    EXPECT_TRUE(Document().IsLoaded());
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(TryWriteLock(path), 1);
    // (Reading the file in this process ends the lock that the process holds on it.)
    EXPECT_TRUE(LoadCountLog(Utf8ToUtf16(path.toStdString()))->GetCsvFileName().empty());
}

}  // namespace
}  // namespace qvrnx
