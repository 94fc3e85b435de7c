// OutsideProgramTest.cpp - starting the CSV viewer and the exclusion editor: the file reaches
// the program as one argument, and every refusal has its message.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <cstdlib>
#include <filesystem>

#include "gui/OutsidePrograms.h"
#include "tests/gui/GuiTestSupport.h"
#include "tests/qt/QtTestSupport.h"

namespace qvrnx {
namespace {

using namespace Qt::Literals::StringLiterals;
using guitest::GuiFixture;
using qttest::ModalWatcher;

// These tests call StartOutsideProgram with a null parent and without starting the application;
// only the scratch folder is used.
class OutsideProgramTest : public ::testing::Test {
  protected:
    // A program that writes its arguments, one a line, to args.txt.
    QString RecordingProgram() {
        const std::string script = fixture_.Folder().At("viewer.sh");
        // printf writes each argument on its own line, so the number of lines in args.txt equals
        // the number of arguments received.
        testsupport::WriteFileBytes(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" +
                                                fixture_.Folder().At("args.txt") + "'\n");
        // owner_all includes execute, without which the script could not be started.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return QString::fromStdString(script);
    }

    std::string WaitForArguments() {
        const std::string path = fixture_.Folder().At("args.txt");
        QElapsedTimer timer;
        timer.start();
        // Polls every 10 ms and gives up after 10 seconds; ReadFileBytes then reads whatever is
        // there.
        while (!std::filesystem::exists(path) && timer.elapsed() < 10000)
            QThread::msleep(10);
        // The file can exist before the script has finished writing to it, so the test waits a
        // further 50 ms before reading.
        QThread::msleep(50);
        return testsupport::ReadFileBytes(path);
    }

    // The one message of a refused start.
    QString Refusal(const OutsideProgramRequest& request, QMessageBox::Icon icon) {
        ModalWatcher watcher;
        watcher.PressInBox();
        // A null parent is enough here, because the watcher catches the box wherever it appears.
        EXPECT_FALSE(StartOutsideProgram(nullptr, request));
        EXPECT_EQ(watcher.Boxes().size(), 1u);
        // Returning early when no box was caught keeps the index below from reading an empty list.
        if (watcher.Boxes().empty())
            return {};
        EXPECT_EQ(watcher.Boxes()[0].icon, icon);
        EXPECT_EQ(watcher.Boxes()[0].caption, u"LUMORAN QV-RUNTALLIX"_s);
        return watcher.Boxes()[0].text;
    }

    GuiFixture fixture_;
};

TEST_F(OutsideProgramTest, AFileNameWithABlankArrivesAsOneArgument) {
    OutsideProgramRequest request;
    request.countLogLoaded = true;
    request.file = u"/data/monthly forms/MR_PAYCALC.csv"_s;
    request.configuredProgram = RecordingProgram();
    EXPECT_TRUE(StartOutsideProgram(nullptr, request));
    // The path contains a blank and arrives as a single line, so it reached the script as one
    // argument and was not split.
    EXPECT_EQ(WaitForArguments(), "/data/monthly forms/MR_PAYCALC.csv\n");
}

TEST_F(OutsideProgramTest, TheExclusionEditorGetsTheExclusionFile) {
    OutsideProgramRequest request;
    request.kind = OutsideProgram::ExclusionEditor;
    request.countLogLoaded = true;
    request.file = u"/data/PAYCALC.end"_s;
    request.configuredProgram = RecordingProgram();
    EXPECT_TRUE(StartOutsideProgram(nullptr, request));
    EXPECT_EQ(WaitForArguments(), "/data/PAYCALC.end\n");
}

TEST_F(OutsideProgramTest, RefusalsHaveTheirMessages) {
    OutsideProgramRequest request;
    // Each step fills in one more field, moving the refusal to the next check. No COUNTLOG gives
    // the warning 10031; a loaded COUNTLOG without a CSV name gives 10037.
    EXPECT_EQ(Refusal(request, QMessageBox::Warning), u"10031:No COUNTLOG file is selected."_s);
    request.countLogLoaded = true;
    EXPECT_EQ(Refusal(request, QMessageBox::Critical), u"10037:The CSV file is not specified."_s);
    // For the exclusion editor, a missing file gives 10039. Once a file is set, a configured
    // program that does not exist gives 10041, which names that program.
    request.kind = OutsideProgram::ExclusionEditor;
    EXPECT_EQ(Refusal(request, QMessageBox::Critical),
              u"10039:The exclusion statement number direction file is not specified."_s);
    request.file = u"/data/PAYCALC.end"_s;
    request.configuredProgram = fixture_.Path("no-such-editor");
    EXPECT_EQ(Refusal(request, QMessageBox::Critical),
              u"10041:Failed to start %1."_s.arg(fixture_.Path("no-such-editor")));
}

TEST_F(OutsideProgramTest, WithoutASettingAndWithoutTheDefaultProgram) {
    // The old PATH is kept because PATH is replaced for the test and put back at the end.
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    // PATH is pointed at the scratch folder, where no viewer or editor exists, so neither a
    // configured nor a default program is available.
    setenv("PATH", fixture_.Folder().Path().c_str(), 1);
    OutsideProgramRequest request;
    request.countLogLoaded = true;
    request.file = u"/data/MR.csv"_s;
    // With no configured program, the CSV viewer is refused with 10038 and the exclusion editor
    // with 10040.
    EXPECT_EQ(Refusal(request, QMessageBox::Critical),
              u"10038:The program for viewing CSV files is not specified."_s);
    request.kind = OutsideProgram::ExclusionEditor;
    EXPECT_EQ(Refusal(request, QMessageBox::Critical),
              u"10040:The program for editing exclusion statement number direction files is "
              u"not specified."_s);
    setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace qvrnx
