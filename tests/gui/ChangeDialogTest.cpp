// ChangeDialogTest.cpp - the Change dialog's checks of a new file name, and the file-name checks
// of CQVRNXCheckFile that it uses.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <filesystem>

#include "core/base/Unicode.h"
#include "gui/CheckFile.h"
#include "gui/EditListView.h"
#include "gui/GuiReporter.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/qt/QtTestSupport.h"
#include "tests/support/RecordingReporter.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;
using guitest::GuiFixture;
using qttest::ModalWatcher;

// kind selects the file the dialog edits: 1 for the COBOL source, 2 for the CSV, 3 for the
// exclusion file. icon is the icon the refusal box must carry.
struct ChangeCase {
    const char* name;
    int kind;
    std::string typed;  // "@" stands for the scratch folder
    int refusal;        // message id, 0 when the name is taken
    QMessageBox::Icon icon;
};

class ChangeDialogTest : public ::testing::TestWithParam<ChangeCase> {
  protected:
    GuiFixture fixture_;
};

TEST_P(ChangeDialogTest, RefusesWithTheKindsMessageOrTakesTheCompletedName) {
    const ChangeCase& c = GetParam();
    // Gives each kind an existing file to accept: the source, the exclusion file, and a CSV
    // holding one quoted field.
    fixture_.CopyFixture("PAYCALC.cbl");
    fixture_.CopyFixture("PAYCALC.end");
    testsupport::WriteFileBytes(fixture_.Folder().At("MR_PAYCALC.csv"), "\"x\"\r\n");
    std::string typed = c.typed;
    // Only the first "@" is replaced; for example "@/PAYCALC.end" becomes "<scratch
    // folder>/PAYCALC.end".
    if (const size_t at = typed.find('@'); at != std::string::npos)
        typed.replace(at, 1, fixture_.Folder().Path());

    CQvrnxEditListView dialog;
    dialog.SetKind(c.kind);
    // The same label is used for every case, so only kind decides which checks run.
    dialog.SetLabel(20281);
    dialog.SetCurrentFolder(QString::fromStdString(fixture_.Folder().Path()));
    dialog.NameEdit()->setText(QString::fromStdString(typed));
    dialog.show();
    ModalWatcher watcher;
    // The watcher presses a button in the next message box, so accept() returns instead of waiting
    // on a modal box, and the box's text, caption and icon are recorded.
    watcher.PressInBox();
    dialog.accept();
    // An accepted name raises no box and is completed to an existing file under the current
    // folder. For example, "work/../MR_PAYCALC.csv" must start with the scratch folder and exist.
    if (c.refusal == 0) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(watcher.Boxes().empty());
        EXPECT_TRUE(
            dialog.GetFileName().startsWith(QString::fromStdString(fixture_.Folder().Path())));
        EXPECT_TRUE(std::filesystem::exists(dialog.GetFileName().toStdString()));
        return;
    }
    // A refusal leaves the dialog open, and its single box starts with the message id.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_TRUE(watcher.Boxes()[0].text.startsWith(QString::number(c.refusal)))
        << watcher.Boxes()[0].text.toStdString();
    EXPECT_EQ(watcher.Boxes()[0].caption, u"Change"_s);
    EXPECT_EQ(watcher.Boxes()[0].icon, c.icon);
}

// A name of 304 characters that each kind refuses with its own id: 10102 for a source, 10105 for a
// CSV, 10104 for an exclusion file.
const std::string kLongName = std::string(300, 'a') + ".cbl";

// A missing file directly under the root is refused with 12011 and a Critical box, while the
// missing CSV one folder deeper gets 10403 and a Warning box.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeDialogTest,
    ::testing::Values(
        ChangeCase{"EmptySource", 1, "", 12012, QMessageBox::Warning},
        ChangeCase{"EmptyCsv", 2, "  ", 12011, QMessageBox::Warning},
        ChangeCase{"EmptyExclusion", 3, "", 12009, QMessageBox::Warning},
        ChangeCase{"LongSource", 1, kLongName, 10102, QMessageBox::Critical},
        ChangeCase{"LongCsv", 2, kLongName, 10105, QMessageBox::Critical},
        ChangeCase{"LongExclusion", 3, kLongName, 10104, QMessageBox::Critical},
        ChangeCase{"AFolder", 1, "work", 10401, QMessageBox::Critical},
        ChangeCase{"TheRoot", 2, "/", 10401, QMessageBox::Critical},
        ChangeCase{"ANameUnderTheRootThatIsMissing", 2, "/qvrnx-no-such-form.csv", 12011,
                   QMessageBox::Critical},
        ChangeCase{"ForbiddenCharacter", 1, "PAY*CALC.cbl", 10401, QMessageBox::Critical},
        ChangeCase{"TrailingSeparator", 1, "gone/", 10401, QMessageBox::Critical},
        // The CSV and exclusion names are checked as paths first.
        ChangeCase{"ExclusionEndingInASeparator", 3, "gone/", 12009, QMessageBox::Critical},
        ChangeCase{"MissingSource", 1, "MISSING.cbl", 10403, QMessageBox::Warning},
        ChangeCase{"MissingCsv", 2, "@/forms/MR.csv", 10403, QMessageBox::Warning},
        ChangeCase{"RelativeSource", 1, "PAYCALC.cbl", 0, QMessageBox::NoIcon},
        ChangeCase{"DottedCsv", 2, "work/../MR_PAYCALC.csv", 0, QMessageBox::NoIcon},
        ChangeCase{"AbsoluteExclusion", 3, "@/PAYCALC.end", 0, QMessageBox::NoIcon}),
    [](const auto& info) { return std::string(info.param.name); });

// SetLabel takes a message id whose text becomes the label; the title stays "Change" whichever id
// is set.
TEST(ChangeDialogLabelTest, TheLabelIsTheKindFollowedByTheEditsMark) {
    CQvrnxEditListView dialog;
    dialog.SetLabel(20281);
    EXPECT_EQ(dialog.Label()->text(), u"COBOL Source File(&F):"_s);
    dialog.SetLabel(20251);
    EXPECT_EQ(dialog.Label()->text(), u"Exclusion Statement Number Direction File(&F):"_s);
    EXPECT_EQ(dialog.windowTitle(), u"Change"_s);
}

// ---- CQVRNXCheckFile ------------------------------------------------------------------------

struct CheckCase {
    // required and missingAccepted are passed straight to CheckPath, and refusal is the one
    // message id expected (0 when the path is accepted).
    const char* name;
    std::u16string path;
    bool required;
    bool missingAccepted;
    int refusal;  // 0 when accepted
};

class CheckPathTest : public ::testing::TestWithParam<CheckCase> {};

// Every case passes 12011 as the message id for CheckPath. A refusal must report exactly one
// message carrying the checked path as insert1.
TEST_P(CheckPathTest, AcceptsOrRefusesWithTheRightMessage) {
    const CheckCase& c = GetParam();
    testsupport::RecordingReporter reporter;
    const bool accepted =
        CQVRNXCheckFile().CheckPath(c.path, 12011, c.required, c.missingAccepted, reporter);
    EXPECT_EQ(accepted, c.refusal == 0);
    if (c.refusal == 0) {
        EXPECT_TRUE(reporter.messages.empty());
    } else {
        ASSERT_EQ(reporter.messages.size(), 1u);
        EXPECT_EQ(reporter.messages[0].id, c.refusal);
        EXPECT_EQ(reporter.messages[0].insert1, c.path);
    }
}

// A missing file directly under the root is refused with 12011 when required, is accepted when
// missingAccepted is set, and is otherwise refused with 10404. A missing file deeper down is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckPathTest,
    ::testing::Values(
        CheckCase{"TheRoot", u"/", true, true, 10404},
        CheckCase{"EmptyRequired", u"", true, false, 12011},
        CheckCase{"EmptyOptional", u"", false, false, 0},
        CheckCase{"BareName", u"form.csv", true, false, 0},
        CheckCase{"RelativeFolderRequired", u"forms/form.csv", true, false, 12011},
        CheckCase{"RelativeFolderOptional", u"forms/form.csv", false, false, 0},
        CheckCase{"AFolderUnderTheRoot", u"/tmp", true, false, 0},
        CheckCase{"MissingUnderTheRootRequired", u"/qvrnx-none.csv", true, false, 12011},
        CheckCase{"MissingUnderTheRootAccepted", u"/qvrnx-none.csv", false, true, 0},
        CheckCase{"MissingUnderTheRootOtherwise", u"/qvrnx-none.csv", false, false, 10404},
        CheckCase{"Deeper", u"/no/such/form.csv", true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct InitialNameCase {
    const char* name;
    std::u16string path;
    std::u16string folder;
    std::u16string expected;
};

class InitialFileNameTest : public ::testing::TestWithParam<InitialNameCase> {};

TEST_P(InitialFileNameTest, BuildsTheDialogsStartingName) {
    const InitialNameCase& c = GetParam();
    // A bare name is joined to the default folder. An empty, wildcard or bad-extension name
    // becomes "*.*" in the path's folder, and a bad folder is replaced by the default. In the last
    // case, a 204-character name under a 61-character default folder keeps only the folder, plus
    // "*.*".
    EXPECT_EQ(CQVRNXCheckFile().InitialFileName(c.path, c.folder), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InitialFileNameTest,
    ::testing::Values(
        InitialNameCase{"KeepsAUsablePath", u"/data/MR.csv", u"/home", u"/data/MR.csv"},
        InitialNameCase{"BareNameGoesToTheDefaultFolder", u"MR.csv", u"/home", u"/home/MR.csv"},
        InitialNameCase{"EmptyNameBecomesAnyFile", u"/data/", u"/home", u"/data/*.*"},
        InitialNameCase{"WildcardNameBecomesAnyFile", u"/data/*.csv", u"/home", u"/data/*.*"},
        InitialNameCase{"BadFolderIsDropped", u"/da|ta/MR.csv", u"/home", u"/home/MR.csv"},
        InitialNameCase{"BadExtension", u"/data/MR.c?v", u"/home", u"/data/*.*"},
        InitialNameCase{"TooLongWithTheDefaultFolder", std::u16string(200, u'n') + u".csv",
                        u"/" + std::u16string(60, u'f'),
                        u"/" + std::u16string(60, u'f') + u"/*.*"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckFileSplitTest, SplitsIntoFolderAndFile) {
    CQVRNXCheckFile check;
    check.SplitPath(u"/data/forms/MR.csv");
    // The folder keeps its trailing separator, so joining it with GetFile() rebuilds the path.
    EXPECT_EQ(check.GetFolder(), u"/data/forms/");
    EXPECT_EQ(check.GetFile(), u"MR.csv");
}

}  // namespace
}  // namespace qvrnx
