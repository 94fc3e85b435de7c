// CoverageTest.cpp - the source confirmed when a COUNTLOG opens, and the coverage figures of the
// lower list for all test cases, for one, with an exclusion file used or refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include "gui/CobolViewerCallDlg.h"
#include "gui/CoverageInfoView.h"
#include "gui/LeftView.h"
#include "gui/MainFrame.h"
#include "gui/QvrnxDoc.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/qt/QtTestSupport.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;
using guitest::GuiFixture;
using qttest::ModalWatcher;

using Rows = std::vector<std::pair<QString, QString>>;

class CoverageTest : public ::testing::Test {
  protected:
    // Opens the COUNTLOG and confirms `source` (and `exclusion`, when given) in the dialog.
    bool OpenWith(const QString& countLog, const QString& source, const QString& exclusion = {}) {
        // Answers the Open COUNTLOG dialog: it fills in the source and ticks the exclusion box
        // only when an exclusion file is given.
        ModalWatcher watcher;
        watcher.Then([&](QWidget* window) {
            auto* dialog = qobject_cast<CQVRNXCobolViewerCallDlg*>(window);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), u"Open COUNTLOG File"_s);
            dialog->SourceEdit()->setText(source);
            dialog->UseExclusionBox()->setChecked(!exclusion.isEmpty());
            dialog->ExclusionEdit()->setText(exclusion);
            dialog->accept();
        });
        const bool opened = app_->OpenDocumentFile(countLog);
        // Any modal window the watcher did not handle, such as a message box, counts as unexpected
        // and fails the test.
        EXPECT_EQ(watcher.Unexpected(), 0);
        return opened;
    }

    // Reads columns 0 and 1 of each top-level row of the lower list.
    Rows Figures() {
        Rows rows;
        CQvrnxCoverageInfoView& view = *app_->MainFrame()->LowerView();
        for (int row = 0; row < view.topLevelItemCount(); ++row)
            rows.emplace_back(view.topLevelItem(row)->text(0), view.topLevelItem(row)->text(1));
        return rows;
    }

    static Rows Expected(const QString& label, const QString& name, const char16_t* coverage,
                         const char16_t* unexecuted, const char16_t* executed,
                         const char16_t* total, const char16_t* exclusion) {
        // The six rows in their shown order: the heading, coverage, unexecuted count, executed
        // count, total, and whether the exclusion file is used.
        return {
            {label, name},
            {u"Instruction execution coverage"_s, QString::fromUtf16(coverage)},
            {u"Number of unexecuted instructions"_s, QString::fromUtf16(unexecuted)},
            {u"Number of execution instructions"_s, QString::fromUtf16(executed)},
            {u"Total number of instructions"_s, QString::fromUtf16(total)},
            {u"Use exclusion statement number direction file"_s, QString::fromUtf16(exclusion)}};
    }

    void ChooseTreeItem(int testCase) {
        CLeftView& tree = *app_->MainFrame()->LeftView();
        QTreeWidgetItem* program = tree.topLevelItem(0);
        // A negative value picks the program item; otherwise the call picks the testCase-th child
        // of the program's first child, the item that heads all test cases.
        tree.setCurrentItem(testCase < 0 ? program : program->child(0)->child(testCase));
    }

    GuiFixture fixture_;
    // Declared after fixture_, so the fixture exists before StartApp is called on it.
    CQvrnxApp* app_ = &fixture_.StartApp();
};

TEST_F(CoverageTest, FiguresForAllTestCasesAndForTheOneChosen) {
    const QString source = fixture_.CopyFixture("PAYCALC.cbl");
    ASSERT_TRUE(
        OpenWith(fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog()), source));
    // The figures below depend on the source having been prepared.
    EXPECT_EQ(app_->Document()->GetSourcePrepared(), 1);
    // Line 12 ran in neither test case; every other statement in one of them.
    EXPECT_EQ(Figures(),
              Expected(u"Program name"_s, u"PAYCALC"_s, u"83.3%", u"1", u"5", u"6", u"No"));
    ChooseTreeItem(1);
    EXPECT_EQ(Figures(), Expected(u"Test Case Name"_s, u"T2"_s, u"50.0%", u"3", u"3", u"6", u"No"));
    ChooseTreeItem(0);
    EXPECT_EQ(Figures(), Expected(u"Test Case Name"_s, u"T1"_s, u"83.3%", u"1", u"5", u"6", u"No"));
    // The heading shows all test cases again.
    CLeftView& tree = *app_->MainFrame()->LeftView();
    tree.setCurrentItem(tree.topLevelItem(0)->child(0));
    EXPECT_EQ(Figures()[0], std::make_pair(u"Program name"_s, u"PAYCALC"_s));
    EXPECT_EQ(Figures()[1].second, u"83.3%"_s);
    // The source's name was stored in the COUNTLOG.
    EXPECT_EQ(app_->Document()->GetProgram().GetSourceFileName(), source.toStdU16String());
    // Storing the confirmed source name counts as a change to the COUNTLOG.
    EXPECT_TRUE(app_->Document()->IsModified());
}

TEST_F(CoverageTest, ATestCaseWithoutANameIsShownAsNone) {
    ASSERT_TRUE(OpenWith(fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog(true)),
                         fixture_.CopyFixture("PAYCALC.cbl")));
    ChooseTreeItem(0);
    EXPECT_EQ(Figures(),
              Expected(u"Test Case Name"_s, u"None"_s, u"83.3%", u"1", u"5", u"6", u"No"));
}

TEST_F(CoverageTest, AnExclusionFileTakesItsStatementsOut) {
    ASSERT_TRUE(OpenWith(fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog()),
                         fixture_.CopyFixture("PAYCALC.cbl"), fixture_.CopyFixture("PAYCALC.end")));
    EXPECT_EQ(Figures(),
              Expected(u"Program name"_s, u"PAYCALC"_s, u"100.0%", u"0", u"5", u"5", u"Yes"));
    ChooseTreeItem(1);
    EXPECT_EQ(Figures(),
              Expected(u"Test Case Name"_s, u"T2"_s, u"60.0%", u"2", u"3", u"5", u"Yes"));
}

TEST_F(CoverageTest, AnExclusionFileWhoseProgramDiffersOnlyInCaseIsAccepted) {
    // (A message box would count as unexpected in OpenWith.)
    ASSERT_TRUE(OpenWith(fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog()),
                         fixture_.CopyFixture("PAYCALC.cbl"),
                         fixture_.CopyFixture("paycalc_lower.end")));
    // Row 5 is the exclusion row of Expected.
    EXPECT_EQ(Figures()[5].second, u"Yes"_s);
    EXPECT_EQ(app_->Document()->GetUseExclusion(), 1);
}

TEST_F(CoverageTest, AFileThatIsNoExclusionFileIsRefusedWith10062AndNotUsed) {
    ASSERT_TRUE(OpenWith(fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog()),
                         fixture_.CopyFixture("PAYCALC.cbl"), fixture_.CopyFixture("PAYCALC.end")));
    ModalWatcher watcher;
    watcher.PressInBox();
    // Kind 3 is the exclusion file. The refused file leaves the figures at their values without an
    // exclusion, and GetUseExclusion returns 0.
    app_->Document()->StoreChangedName(3, fixture_.CopyFixture("not_exclusion.end"));
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text,
              u"10062:The specified file was not an exclusion statement number direction file."_s);
    EXPECT_EQ(watcher.Boxes()[0].caption, u"Open COUNTLOG File"_s);
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(Figures(),
              Expected(u"Program name"_s, u"PAYCALC"_s, u"83.3%", u"1", u"5", u"6", u"No"));
    EXPECT_EQ(app_->Document()->GetUseExclusion(), 0);
}

TEST_F(CoverageTest, AnExclusionFileOfAnotherProgramIsRefusedWith10064AndNotUsed) {
    auto countLog = guitest::PayCalcCountLog();
    countLog->SetSourceFileName(fixture_.CopyFixture("PAYCALC.cbl").toStdU16String());
    countLog->SetExclusionFileName(fixture_.CopyFixture("OTHERPGM.end").toStdU16String());
    const QString path = fixture_.WriteCountLog("PAYCALC.clg", *countLog);
    ModalWatcher watcher;
    watcher.PressInBox();
    // Named on the command line, the COUNTLOG opens with the files recorded in it.
    fixture_.StartApp({u"/nologo"_s, path});
    // StartApp builds a new application, so app_ has to be fetched again.
    app_ = fixture_.App();
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text,
              u"10064:There is a difference between the PROGRAM-ID of the COUNTLOG file and the "
              u"exclusion statement number direction file.\nCOUNTLOG file PROGRAM-ID:(PAYCALC)\n"
              u"Exclusion statement number direction file PROGRAM-ID:(OTHERPGM)\nPlease specify "
              u"the correct exclusion statement number direction file."_s);
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Critical);
    // No Open COUNTLOG dialog appears, because the files come from the COUNTLOG itself.
    EXPECT_EQ(watcher.Dialogs().size(), 0);
    EXPECT_EQ(Figures(),
              Expected(u"Program name"_s, u"PAYCALC"_s, u"83.3%", u"1", u"5", u"6", u"No"));
}

TEST_F(CoverageTest, NamedOnTheCommandLineAMissingSourceIsANameToCorrect) {
    auto countLog = guitest::PayCalcCountLog();
    countLog->SetSourceFileName(fixture_.Path("gone/PAYCALC.cbl").toStdU16String());
    const QString path = fixture_.WriteCountLog("PAYCALC.clg", *countLog);
    ModalWatcher watcher;
    watcher.PressInBox();
    fixture_.StartApp({u"/nologo"_s, path});
    app_ = fixture_.App();
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_TRUE(watcher.Boxes()[0].text.startsWith(u"10405:The COBOL source file ("_s +
                                                   fixture_.Path("gone/PAYCALC.cbl") + u")"_s));
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(watcher.Boxes()[0].caption, u"Open COUNTLOG File"_s);
    // The COUNTLOG is shown; its figures wait for a source.
    EXPECT_TRUE(app_->Document()->IsLoaded());
    // The missing source leaves the document loaded but unprepared, so the coverage cell is empty.
    EXPECT_EQ(app_->Document()->GetSourcePrepared(), 0);
    EXPECT_EQ(Figures()[1].second, QString());
}

TEST_F(CoverageTest, ASourceThatDoesNotFitOffersToChooseAgain) {
    // The source of another program.
    testsupport::WriteFileBytes(fixture_.Folder().At("OTHER.cbl"),
                                "000100 IDENTIFICATION DIVISION.\n000200 PROGRAM-ID. OTHER.\n"
                                "000300 PROCEDURE DIVISION.\n000400     STOP RUN.\n");
    const QString countLog = fixture_.WriteCountLog("PAYCALC.clg", *guitest::PayCalcCountLog());
    ModalWatcher watcher;
    // Four steps in order: the dialog is given the wrong source, the 10035 box is pressed,
    // "Yes(&Y)" is pressed in the 13002 box, and the dialog is then given the right source.
    watcher
        .Then([&](QWidget* window) {
            auto* dialog = qobject_cast<CQVRNXCobolViewerCallDlg*>(window);
            dialog->SourceEdit()->setText(fixture_.Path("OTHER.cbl"));
            dialog->accept();
        })
        .PressInBox()
        .PressInBox(u"Yes(&Y)"_s)
        .Then([&](QWidget* window) {
            auto* dialog = qobject_cast<CQVRNXCobolViewerCallDlg*>(window);
            dialog->SourceEdit()->setText(fixture_.CopyFixture("PAYCALC.cbl"));
            dialog->accept();
        });
    ASSERT_TRUE(app_->OpenDocumentFile(countLog));
    ASSERT_EQ(watcher.Boxes().size(), 2u);
    EXPECT_TRUE(watcher.Boxes()[0].text.startsWith(u"10035:"_s))
        << watcher.Boxes()[0].text.toStdString();
    EXPECT_EQ(watcher.Boxes()[1].text,
              u"13002:An error occurred. Please select the correct file."_s);
    EXPECT_EQ(watcher.Boxes()[1].icon, QMessageBox::Question);
    // Fails if any of the four steps went unused.
    EXPECT_TRUE(watcher.AllStepsTaken());
    EXPECT_EQ(app_->Document()->GetSourcePrepared(), 1);
    EXPECT_EQ(Figures()[1].second, u"83.3%"_s);
}

TEST_F(CoverageTest, ACountLogWithoutTestCasesShowsNoFigures) {
    auto countLog = guitest::PayCalcCountLog();
    countLog->RemoveAllTestCases();
    countLog->SetTestCaseCount(0);
    ModalWatcher watcher;
    // Rejects whatever dialog opens. The COUNTLOG still opens, and with no test cases the lower
    // list has no rows.
    watcher.Then([](QWidget* window) { qobject_cast<QDialog*>(window)->reject(); });
    ASSERT_TRUE(app_->OpenDocumentFile(fixture_.WriteCountLog("EMPTY.clg", *countLog)));
    EXPECT_TRUE(Figures().empty());
}

}  // namespace
}  // namespace qvrnx
