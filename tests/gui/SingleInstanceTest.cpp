// SingleInstanceTest.cpp - one copy per user: a second start raises the first and ends; the
// notice without the resource library.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSignalSpy>

#include "gui/MainFrame.h"
#include "gui/MissingResourceNotice.h"
#include "gui/SingleInstance.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/qt/QtTestSupport.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;
using guitest::GuiFixture;
using qttest::ModalWatcher;

// Starts QVRNX64 as a second process and waits for it to end; its exit code.
int RunSecondCopy(const QStringList& arguments) {
    QProcess second;
    second.setProgram(QString::fromStdString(guitest::BuiltProgram("QVRNX64")));
    second.setArguments(arguments);
    second.start();
    // The 30000 ms limit keeps a hung second copy from stalling the suite; on timeout it is killed
    // and reaped before returning -1, so the caller's expectation of 0 fails.
    if (!second.waitForFinished(30000)) {
        second.kill();
        second.waitForFinished();
        return -1;
    }
    // A crash gives -1 rather than whatever exitCode() holds, so only a normal exit with code 0
    // satisfies the test.
    return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
}

TEST(SingleInstanceTest, ASecondStartRaisesTheRunningProgramAndEnds) {
    GuiFixture fixture;
    CQvrnxApp& first = fixture.StartApp();
    // Asserting first stops the test before QSignalSpy is built on a null sender.
    ASSERT_NE(first.SingleInstance(), nullptr);
    QSignalSpy raised(first.SingleInstance(), &CSingleInstance::raiseRequested);
    // The second copy, started with /nologo, must find the running program and end with code 0
    // instead of opening its own window.
    EXPECT_EQ(RunSecondCopy({u"/nologo"_s}), 0);
    // The count check covers a signal already recorded before wait() is called, where wait() would
    // time out without a new emission.
    EXPECT_TRUE(raised.wait(10000) || raised.count() > 0);
    // Exactly one raise is expected for one second start; a duplicate emission fails here.
    EXPECT_EQ(raised.count(), 1);
    EXPECT_TRUE(first.MainFrame()->isVisible());
}

TEST(SingleInstanceTest, ASocketLeftBehindIsTakenOver) {
    CSingleInstance leftover(u"LUMORAN QV-RUNTALLIX"_s);
    // An ordinary file at the server name stands in for a socket left by an earlier run, which
    // Claim must take over.
    QFile stale(leftover.ServerName());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_EQ(leftover.Claim(), CSingleInstance::Role::First);
    CSingleInstance second(u"LUMORAN QV-RUNTALLIX"_s);
    // While leftover holds the name, a new claimant gets Second.
    EXPECT_EQ(second.Claim(), CSingleInstance::Role::Second);
    leftover.Release();
    CSingleInstance third(u"LUMORAN QV-RUNTALLIX"_s);
    // After Release frees the name, the next claimant becomes First again.
    EXPECT_EQ(third.Claim(), CSingleInstance::Role::First);
}

struct NoticeCase {
    const char* name;
    const char* locale;
    QString text;  // empty: no box
};

class MissingResourceNoticeTest : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(MissingResourceNoticeTest, InTheUsersLanguageOrNotAtAll) {
    const NoticeCase& c = GetParam();
    // LC_ALL picks the language of the notice and is restored to C.UTF-8 before any expectation,
    // so a failing check cannot leave the locale set for later tests.
    setenv("LC_ALL", c.locale, 1);
    ModalWatcher watcher;
    watcher.PressInBox();
    const bool shown = ShowMissingResourceNotice("QVK7TRC1.so");
    setenv("LC_ALL", "C.UTF-8", 1);
    // The return value reports whether a box appeared, so it must be false exactly when the case
    // text is empty.
    EXPECT_EQ(shown, !c.text.isEmpty());
    if (c.text.isEmpty()) {
        EXPECT_TRUE(watcher.Boxes().empty());
        return;
    }
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, c.text);
    // Caption and icon are the same in every language; only the text changes.
    EXPECT_EQ(watcher.Boxes()[0].caption, u"LUMORAN QV-RUNTALLIX"_s);
    EXPECT_EQ(watcher.Boxes()[0].icon, QMessageBox::Critical);
}

// German has empty text, so a locale without a translation must show no box and return false; the
// name lambda turns each case name into the test suffix, such as
// Languages/MissingResourceNoticeTest.InTheUsersLanguageOrNotAtAll/Japanese.
INSTANTIATE_TEST_SUITE_P(Languages, MissingResourceNoticeTest,
                         ::testing::Values(NoticeCase{"English", "en_US.UTF-8",
                                                      u"QVK7TRC1.so not found!"_s},
                                           NoticeCase{"Japanese", "ja_JP.UTF-8",
                                                      u"ファイル(QVK7TRC1.so)が見つかりません。"_s},
                                           NoticeCase{"German", "de_DE.UTF-8", QString()}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qvrnx
