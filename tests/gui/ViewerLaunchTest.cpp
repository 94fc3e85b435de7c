// ViewerLaunchTest.cpp - the Viewer command: the dialog, the viewer window's title and its rows
// with their columns, kinds, images and bold for executed, unexecuted, excluded and other lines.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "gui/CobolViewerCallDlg.h"
#include "gui/MainFrame.h"
#include "gui/QvrnxDoc.h"
#include "gui/ViewerRows.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/qt/QtTestSupport.h"
#include "viewer/CNewTreeListCtrl.h"
#include "viewer/CTreeListView.h"
#include "viewer/CViewerDocTemplate.h"
#include "viewer/CViewerTreeDoc.h"
#include "viewer/CViewerTreeFrame.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;
using guitest::GuiFixture;
using qttest::ModalWatcher;

// A row as the viewer holds it.
struct Row {
    // The four strings are tree columns 0 to 3 in order: line number, source text, count and
    // reason.
    QString number;
    QString text;
    QString count;
    QString reason;
    // kind comes from the item data, bold from the control item and image from the row itself, as
    // Rows() reads them.
    int kind;
    bool bold;
    int image;

    // Defaulted equality compares all seven fields, so EXPECT_EQ on vectors of Row checks whole
    // rows in order.
    friend bool operator==(const Row&, const Row&) = default;
    // Lets gtest print a mismatching row as readable text instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << row.number.toStdString() << "|" << row.text.toStdString() << "|"
                   << row.count.toStdString() << "|" << row.reason.toStdString() << "|kind "
                   << row.kind << (row.bold ? " bold" : "") << " image " << row.image;
    }
};

class ViewerLaunchTest : public ::testing::Test {
  protected:
    // Both fixtures are copied per test; the dialogs are given these copied paths.
    void SetUp() override {
        source_ = fixture_.CopyFixture("PAYCALC.cbl");
        exclusion_ = fixture_.CopyFixture("PAYCALC.end");
    }

    // Opens the COUNTLOG (confirming the source) and runs the Viewer command; `choose` acts on
    // the viewer dialog before it is accepted.
    CViewerTreeFrame* View(const CQVRNXProgramInf& countLog,
                           const std::function<void(CQVRNXCobolViewerCallDlg&)>& choose) {
        // The two handlers take the modal windows in order: the first confirms the source while
        // the COUNTLOG opens, the second is the Viewer dialog raised by OnViewer.
        ModalWatcher watcher;
        watcher
            .Then([&](QWidget* window) {
                auto* dialog = qobject_cast<CQVRNXCobolViewerCallDlg*>(window);
                dialog->SourceEdit()->setText(source_);
                dialog->accept();
            })
            .Then([&](QWidget* window) {
                auto* dialog = qobject_cast<CQVRNXCobolViewerCallDlg*>(window);
                EXPECT_EQ(dialog->windowTitle(), u"Viewer"_s);
                // Cleared so that only the latest Viewer dialog's list is recorded when View runs
                // more than once.
                dialogTestCases_.clear();
                for (int index = 0; index < dialog->TestCaseList()->count(); ++index)
                    dialogTestCases_.append(dialog->TestCaseList()->itemText(index));
                // choose runs before accept, so whatever it sets is what the viewer is built from.
                choose(*dialog);
                dialog->accept();
            });
        EXPECT_TRUE(app_->OpenDocumentFile(fixture_.WriteCountLog("PAYCALC.clg", countLog)));
        app_->Document()->OnViewer();
        // Must stay zero: any modal window beyond the two handled ones is counted here.
        EXPECT_EQ(watcher.Unexpected(), 0);
        // Returns null instead of indexing an empty template or frame list; every caller asserts
        // the result is non-null.
        if (app_->Templates().Count() == 0 || app_->Templates().At(0)->Frames().empty())
            return nullptr;
        // The first viewer opens under template 0; later viewers get further templates, as the
        // multi-window test checks with At(1).
        return app_->Templates().At(0)->Frames()[0];
    }

    static std::vector<Row> Rows(CViewerTreeFrame& frame) {
        CNewTreeListCtrl& tree = *frame.GetView()->GetTreeListCtl();
        std::vector<Row> rows;
        // Walks only the root and its siblings, so any child items would not be collected.
        for (HTLITEM row = tree.GetRootItem(); row != nullptr; row = tree.GetNextSiblingItem(row)) {
            rows.push_back(Row{tree.GetItemText(row, 0), tree.GetItemText(row, 1),
                               tree.GetItemText(row, 2), tree.GetItemText(row, 3),
                               tree.GetItemData(row)->kind, tree.GetCTLItem(row)->IsBold(),
                               row->image});
        }
        return rows;
    }

    GuiFixture fixture_;
    // fixture_ is declared before app_, so it is constructed first and StartApp can run in this
    // initializer.
    CQvrnxApp* app_ = &fixture_.StartApp();
    QString source_;
    QString exclusion_;
    QStringList dialogTestCases_;
};

TEST_F(ViewerLaunchTest, RowsShowEveryLineWithItsCountColourAndReason) {
    CViewerTreeFrame* frame =
        View(*guitest::PayCalcCountLog(), [&](CQVRNXCobolViewerCallDlg& dialog) {
            dialog.UseExclusionBox()->setChecked(true);
            dialog.ExclusionEdit()->setText(exclusion_);
        });
    ASSERT_NE(frame, nullptr);
    // "*" comes first, followed by the test case names from the COUNTLOG in order.
    EXPECT_EQ(dialogTestCases_, QStringList({u"*"_s, u"T1"_s, u"T2"_s}));
    const std::vector<Row> expected = {
        {u"6"_s, u"PROCEDURE DIVISION PAYCALC"_s, u"3"_s, {}, kKindOther, false, kImageLine},
        {u"7"_s, u"     MOVE 1 TO WS-A."_s, u"3"_s, {}, kKindExecuted, true, kImageExecuted},
        {u"8"_s, u"*    支払額の計算"_s, {}, {}, kKindOther, false, kImageLine},
        {u"9"_s, u"     IF WS-A = 1"_s, u"3"_s, {}, kKindExecuted, true, kImageExecuted},
        {u"10"_s, u"         DISPLAY \"ONE\""_s, u"1"_s, {}, kKindExecuted, true, kImageExecuted},
        {u"11"_s, u"     ELSE"_s, {}, {}, kKindOther, false, kImageLine},
        {u"12"_s, u"         DISPLAY \"OTHER\""_s, u"0"_s,
         u"Excluded: reached only with bad data"_s, kKindExcluded, true, kImageUnexecuted},
        {u"13"_s, u"     END-IF."_s, {}, {}, kKindOther, false, kImageLine},
        {u"14"_s, u"     STOP RUN."_s, u"1"_s, {}, kKindExecuted, true, kImageExecuted},
    };
    EXPECT_EQ(Rows(*frame), expected);
    // Choosing "*" gives the title Select All, followed by the source path in parentheses.
    EXPECT_EQ(frame->GetDocument()->GetTitle(), u"Test Case Name:Select All(%1)"_s.arg(source_));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->GetDocument()->CanGoLine());
}

TEST_F(ViewerLaunchTest, OneTestCaseShowsItsOwnCountsAndUnexecutedStatements) {
    CViewerTreeFrame* frame =
        View(*guitest::PayCalcCountLog(), [](CQVRNXCobolViewerCallDlg& dialog) {
            // Index 2 of ["*", "T1", "T2"] selects T2, with exclusions off.
            dialog.TestCaseList()->setCurrentIndex(2);
            dialog.UseExclusionBox()->setChecked(false);
        });
    ASSERT_NE(frame, nullptr);
    const std::vector<Row> rows = Rows(*frame);
    // A single test case still lists all 9 lines.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[4], (Row{u"10"_s,
                            u"         DISPLAY \"ONE\""_s,
                            u"0"_s,
                            {},
                            kKindUnexecuted,
                            true,
                            kImageUnexecuted}));
    EXPECT_EQ(rows[6].kind, kKindUnexecuted);
    EXPECT_EQ(rows[6].reason, QString());
    EXPECT_EQ(rows[8].count, u"0"_s);
    EXPECT_EQ(frame->GetDocument()->GetTitle(), u"Test Case Name:T2(%1)"_s.arg(source_));
}

TEST_F(ViewerLaunchTest, TestCasesWithoutNamesOfferOnlyNoneWhichShowsThemAll) {
    CViewerTreeFrame* frame =
        View(*guitest::PayCalcCountLog(true), [](CQVRNXCobolViewerCallDlg&) {});
    ASSERT_NE(frame, nullptr);
    // Without test case names the dialog offers only None, which shows every test case and gives
    // the title Test Case Name:None.
    EXPECT_EQ(dialogTestCases_, QStringList({u"None"_s}));
    EXPECT_EQ(frame->GetDocument()->GetTitle(), u"Test Case Name:None(%1)"_s.arg(source_));
    EXPECT_EQ(Rows(*frame)[1].count, u"1"_s);
}

TEST_F(ViewerLaunchTest, SeveralViewerWindowsAtOnceClosedWithTheProgram) {
    ASSERT_NE(View(*guitest::PayCalcCountLog(), [](CQVRNXCobolViewerCallDlg&) {}), nullptr);
    ModalWatcher watcher;
    // The document is already open, so only the Viewer dialog appears this time.
    watcher.Then([](QWidget* window) { qobject_cast<QDialog*>(window)->accept(); });
    app_->Document()->OnViewer();
    // Each viewer gets its own template, so the second viewer sits alone under template 1.
    EXPECT_EQ(app_->Templates().Count(), 2u);
    EXPECT_EQ(app_->Templates().At(1)->Frames().size(), 1u);
    app_->ExitInstance();
    // ExitInstance removes every template, closing both viewers with the program.
    EXPECT_EQ(app_->Templates().Count(), 0u);
}

}  // namespace
}  // namespace qvrnx
