// ViewerDocumentTest.cpp - the viewer's template, document, frame and view: loading rows, tab
// replacement, view modes, going to a line, the font, help and closing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <fstream>
#include <regex>

#include "tests/qt/QtTestSupport.h"
#include "tests/support/ScratchFolder.h"
#include "viewer/CNewHeaderCtrl.h"
#include "viewer/CNewTreeListCtrl.h"
#include "viewer/CTreeListView.h"
#include "viewer/CViewerDocTemplate.h"
#include "viewer/CViewerTreeDoc.h"
#include "viewer/CViewerTreeFrame.h"
#include "viewer/GoToLineDialog.h"
#include "viewer/HelpPages.h"
#include "viewer/RowPrinter.h"
#include "viewer/ViewerFontDialog.h"
#include "viewer/ViewerTextIds.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;
using qttest::ModalWatcher;
using qttest::Text;

// template_ comes from InitViewerDll, and view_ stays null until Open has built a frame.
class ViewerDocumentTest : public ::testing::Test {
  protected:
    // A document with its frame, rows loaded from `lines`.
    CViewerTreeDoc* Open(const QStringList& lines, int viewMode = 0) {
        // The view mode is set before the frame is made, because the mode decides which columns
        // the view gets, as ViewModeTest shows. Rows are loaded only once the view exists, and
        // events are processed last.
        CViewerTreeDoc* document = template_->CreateNewDocument();
        document->SetViewMode(viewMode);
        CViewerTreeFrame* frame = ViewViewerTreeFrame(document, template_.get());
        view_ = frame->GetView();
        view_->OnInsertJavaSource(lines);
        QApplication::processEvents();
        return document;
    }

    CNewTreeListCtrl& Tree() { return *view_->GetTreeListCtl(); }

    // Walks the top-level rows in sibling order, collecting each row's column 0.
    QStringList Numbers() {
        QStringList numbers;
        for (HTLITEM row = Tree().GetRootItem(); row != nullptr;
             row = Tree().GetNextSiblingItem(row)) {
            numbers.append(Tree().GetItemText(row, 0));
        }
        return numbers;
    }

    std::unique_ptr<CViewerDocTemplate> template_ = InitViewerDll();
    CTreeListView* view_ = nullptr;
};

// Rows are numbered from 1. An empty line gives an empty source column. The first row gets a
// record of kind 2 and is not bold.
TEST_F(ViewerDocumentTest, ThreeLinesGiveRowsOneToThreeAnEmptyLineAnEmptyColumn) {
    Open({u"LINE A"_s, QString(), u"LINE C"_s});
    EXPECT_EQ(Numbers(), QStringList({u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(Tree().GetItemText(0, 1), u"LINE A"_s);
    EXPECT_EQ(Tree().GetItemText(1, 1), QString());
    const CTLItemCtl* record = Tree().GetItemData(Tree().GetRootItem());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->kind, 2);
    EXPECT_FALSE(Tree().GetCTLItem(Tree().GetRootItem())->IsBold());
}

// The default tab replacement is four blanks. SetTabSpace(1) makes it eight, and SetTabSpace(0)
// returns it to four. Tabs are replaced when rows are loaded, so each setting is followed by a
// reload.
TEST_F(ViewerDocumentTest, TabsBecomeFourBlanksOrEightAfterSetTabSpace) {
    Open({u"A\tB"_s});
    EXPECT_EQ(Tree().GetItemText(0, 1), u"A    B"_s);
    view_->SetTabSpace(1);
    view_->OnInsertJavaSource({u"A\tB"_s});
    EXPECT_EQ(Tree().GetItemText(0, 1), u"A        B"_s);
    view_->SetTabSpace(0);
    view_->OnInsertJavaSource({u"A\tB"_s});
    EXPECT_EQ(Tree().GetItemText(0, 1), u"A    B"_s);
}

struct ModeCase {
    int mode;
    QStringList headings;
};

class ViewModeTest : public ViewerDocumentTest, public ::testing::WithParamInterface<ModeCase> {};

// In every mode, column 0 is 80 pixels wide and right aligned, and column 1 is 527 pixels wide and
// left aligned. Only the headings depend on the mode.
TEST_P(ViewModeTest, ModeTwoShowsTwoColumnsTheOthersFour) {
    Open({u"X"_s}, GetParam().mode);
    QStringList headings;
    for (int column = 0; column < Tree().GetColumnsNum(); ++column)
        headings.append(Tree().Header()->ColumnHeading(column));
    EXPECT_EQ(headings, GetParam().headings);
    EXPECT_EQ(Tree().GetColumnWidth(0), 80);
    EXPECT_EQ(Tree().GetColumnAlign(0), CNewHeaderCtrl::kFormatRight);
    EXPECT_EQ(Tree().GetColumnWidth(1), 527);
    EXPECT_EQ(Tree().GetColumnAlign(1), CNewHeaderCtrl::kFormatLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ViewModeTest,
    ::testing::Values(
        ModeCase{0, {u"Line"_s, u"Source Code"_s, u"Run Count"_s, u"Exclusion Reason"_s}},
        ModeCase{1, {u"Line"_s, u"Source Code"_s, u"Run Count"_s, u"Remarks"_s}},
        ModeCase{2, {u"Line"_s, u"Source Code"_s}}));

TEST_F(ViewerDocumentTest, GoLineWrapsFromTheLastRowToTheTop) {
    CViewerTreeDoc* document = Open({u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    Tree().SelectItem(Tree().GetTreeItem(3));
    EXPECT_TRUE(document->GoLine(1));
    EXPECT_EQ(Tree().GetSelectedItem(), Tree().GetTreeItem(0));
    EXPECT_EQ(Tree().GetFirstVisibleItem(), Tree().GetTreeItem(0));
    // From the second row, going to the first goes round the end.
    Tree().SelectItem(Tree().GetTreeItem(1));
    EXPECT_TRUE(document->GoLine(1));
    EXPECT_EQ(Tree().GetSelectedItem(), Tree().GetTreeItem(0));
}

// When the target is the selected row itself, GoLine still finds it and returns true.
TEST_F(ViewerDocumentTest, GoLineFindsTheSelectedRowItself) {
    CViewerTreeDoc* document = Open({u"A"_s, u"B"_s, u"C"_s});
    Tree().SelectItem(Tree().GetTreeItem(1));
    EXPECT_TRUE(document->GoLine(2));
    EXPECT_EQ(Tree().GetSelectedItem(), Tree().GetTreeItem(1));
}

TEST_F(ViewerDocumentTest, GoLineScrollsTheRowToTheTop) {
    QStringList lines;
    for (int line = 1; line <= 500; ++line)
        lines.append(u"LINE %1"_s.arg(line));
    CViewerTreeDoc* document = Open(lines);
    EXPECT_TRUE(document->GoLine(250));
    EXPECT_EQ(Tree().GetFirstVisibleItem(), Tree().GetTreeItem(249));
    EXPECT_EQ(Tree().GetSelectedItem(), Tree().GetTreeItem(249));
}

// The watcher is armed before GoLine, which shows the box. Exactly one critical box must appear,
// GoLine must return false, and the earlier selection must stay in place.
TEST_F(ViewerDocumentTest, AMissingLineShowsTheNotFoundBoxAndKeepsTheSelection) {
    CViewerTreeDoc* document = Open({u"A"_s, u"B"_s});
    Tree().SelectItem(Tree().GetTreeItem(1));
    ModalWatcher watcher;
    watcher.PressInBox();
    EXPECT_FALSE(document->GoLine(7));
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, Text(viewer_text::kLineNotFound));
    EXPECT_EQ(watcher.Boxes()[0].caption, Text(viewer_text::kLineNotFoundCaption));
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Tree().GetSelectedItem(), Tree().GetTreeItem(1));
}

// The dialog opens holding 1. Each Go selects the line without closing the dialog: 30 selects
// index 29 and 12 selects index 11. reject() then closes the dialog, so OnEditGo can return.
TEST_F(ViewerDocumentTest, GoToLineDialogStaysOpenAfterEachGo) {
    QStringList lines;
    for (int line = 1; line <= 50; ++line)
        lines.append(u"L"_s);
    CViewerTreeDoc* document = Open(lines);
    int selectedAfterFirst = -1;
    int selectedAfterSecond = -1;
    bool stillOpen = false;
    ModalWatcher watcher;
    watcher.Then([&](QWidget* window) {
        auto* dialog = qobject_cast<CGoToLineDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->NumberEdit()->text(), u"1"_s);
        dialog->NumberEdit()->setText(u"30"_s);
        dialog->GoButton()->click();
        selectedAfterFirst = Tree().GetListItem(Tree().GetSelectedItem());
        dialog->NumberEdit()->setText(u"12"_s);
        dialog->GoButton()->click();
        selectedAfterSecond = Tree().GetListItem(Tree().GetSelectedItem());
        stillOpen = dialog->isVisible();
        dialog->reject();
    });
    document->OnEditGo();
    EXPECT_EQ(selectedAfterFirst, 29);
    EXPECT_EQ(selectedAfterSecond, 11);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(watcher.Unexpected(), 0);
}

// Size 14 from the dialog reaches both the view's font and the tree's font. SetLineColour then
// changes kind2 in the working colours, in the copy and in the tree.
TEST_F(ViewerDocumentTest, FontDialogSetsTheFontAndTheColourOfOrdinaryLines) {
    Open({u"A"_s});
    ModalWatcher watcher;
    watcher.Then([](QWidget* window) {
        auto* dialog = qobject_cast<CViewerFontDialog*>(window);
        ASSERT_NE(dialog, nullptr);
        dialog->SizeBox()->setValue(14);
        dialog->accept();
    });
    view_->OnOptionsFont();
    EXPECT_DOUBLE_EQ(view_->ViewFont().pointSizeF(), 14.0);
    EXPECT_DOUBLE_EQ(Tree().font().pointSizeF(), 14.0);
    EXPECT_EQ(watcher.Unexpected(), 0);

    view_->SetLineColour(0x00FF00);
    EXPECT_EQ(view_->WorkingColours().kind2, 0x00FF00u);
    EXPECT_EQ(view_->ColoursCopy().kind2, 0x00FF00u);
    EXPECT_EQ(Tree().GetKindColours().kind2, 0x00FF00u);
}

// The Go to line command stays disabled while the view has no rows, and becomes enabled after one
// line is loaded.
TEST_F(ViewerDocumentTest, GoToLineIsEnabledOnceRowsAreLoaded) {
    CViewerTreeDoc* document = template_->CreateNewDocument();
    CViewerTreeFrame* frame = ViewViewerTreeFrame(document, template_.get());
    EXPECT_FALSE(frame->Action(viewer_text::kCommandGoToLine)->isEnabled());
    frame->GetView()->OnInsertJavaSource({u"A"_s});
    EXPECT_TRUE(frame->Action(viewer_text::kCommandGoToLine)->isEnabled());
}

// CRLF and LF endings and a last line without a newline all give three rows, and the leading tab
// becomes four blanks. Opening a missing file returns null and adds no frame.
TEST_F(ViewerDocumentTest, OpensATextFileAndTitlesTheWindow) {
    testsupport::ScratchFolder folder("viewer");
    testsupport::WriteFileBytes(folder.At("three.txt"), "first\r\n\tsecond\nthird");
    CViewerTreeDoc* document =
        template_->OpenDocumentFile(QString::fromStdString(folder.At("three.txt")));
    ASSERT_NE(document, nullptr);
    CTreeListView* view = document->GetRowsView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTreeListCtl()->GetItemCount(), 3);
    EXPECT_EQ(view->GetTreeListCtl()->GetItemText(1, 1), u"    second"_s);
    ASSERT_EQ(template_->Frames().size(), 1u);
    EXPECT_TRUE(template_->Frames()[0]->windowTitle().startsWith(
        QString::fromStdString(folder.At("three.txt"))));
    EXPECT_EQ(template_->OpenDocumentFile(QString::fromStdString(folder.At("missing.txt"))),
              nullptr);
    EXPECT_EQ(template_->Frames().size(), 1u);
}

// Each Open adds one frame. CloseAllDocuments must remove both frames.
TEST_F(ViewerDocumentTest, ClosingTheTemplateClosesItsWindows) {
    Open({u"A"_s});
    Open({u"B"_s});
    EXPECT_EQ(template_->Frames().size(), 2u);
    template_->CloseAllDocuments();
    EXPECT_TRUE(template_->Frames().empty());
}

TEST(HelpPagesTest, AMissingPageShowsTheFailedHelpMessageWithItsPath) {
    // Catalogue text 20273 ("*.*") names no page beside the program.
    ModalWatcher watcher;
    // The box is expected before the call, and OpenHelpPage with no parent must return false. The
    // box's text embeds the path HelpPagePath gives for the same number.
    watcher.PressInBox();
    EXPECT_FALSE(OpenHelpPage(nullptr, 20273));
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text,
              u"10042:Failed to start Help.(%1)"_s.arg(HelpPagePath(20273)));
    EXPECT_EQ(watcher.Boxes()[0].caption, u"LUMORAN QV-RUNTALLIX"_s);
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Critical);
}

}  // namespace
}  // namespace qvrnx

namespace qvrnx {
namespace {

// Printing 400 rows must take more than one page, and printing two rows exactly one. Each writer
// lives in its own block, so it is destroyed before its file is read back below.
TEST_F(ViewerDocumentTest, PrintsEveryRowOnAsManyPagesAsItNeeds) {
    QStringList lines;
    for (int line = 1; line <= 400; ++line)
        lines.append(u"       MOVE %1 TO WS-COUNT."_s.arg(line));
    Open(lines);
    testsupport::ScratchFolder folder("print");
    const QString one = QString::fromStdString(folder.At("one.pdf"));
    const QString many = QString::fromStdString(folder.At("many.pdf"));
    int pagesOfMany = 0;
    {
        QPdfWriter writer(many);
        pagesOfMany = PrintTreeListRows(Tree(), view_->ViewFont(), writer);
    }
    // This second Open replaces view_, so Tree() now refers to the two-row view.
    Open({u"A"_s, u"B"_s});
    int pagesOfOne = 0;
    {
        QPdfWriter writer(one);
        pagesOfOne = PrintTreeListRows(Tree(), view_->ViewFont(), writer);
    }
    EXPECT_EQ(pagesOfOne, 1);
    EXPECT_GT(pagesOfMany, 1);
    // Each file holds the pages reported.
    for (const auto& [path, pages] : {std::pair{many, pagesOfMany}, std::pair{one, pagesOfOne}}) {
        const std::string bytes = testsupport::ReadFileBytes(path.toStdString());
        EXPECT_EQ(bytes.substr(0, 4), "%PDF");
        // The pattern counts page objects. The trailing [^s] keeps "/Type /Pages" nodes out of the
        // count.
        const std::regex page(R"(/Type\s*/Page[^s])");
        EXPECT_EQ(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page),
                                std::sregex_iterator()),
                  pages)
            << path.toStdString();
    }
}

}  // namespace
}  // namespace qvrnx
