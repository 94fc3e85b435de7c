// GuiTestSupport.cpp - the scratch folder, fixtures and application of the GUI tests.
#include "tests/gui/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/base/Unicode.h"
#include "core/countlog/CountLogFile.h"

namespace qvrnx::guitest {
namespace {

// One statement's number and run count. A run count of 0 marks a statement that the test case did
// not run.
struct LineCount {
    int32_t number;
    int32_t runCount;
};

// Builds one test case whose first and last dates are the same day, from 09:00:00 to 17:30:00. It
// holds a single PAYCALC program unit with one line entry for each LineCount, in the given order.
std::unique_ptr<CQVRNXTestCaseInf> MakeTestCase(const std::u16string& name,
                                                const std::u16string& date,
                                                const std::vector<LineCount>& lines) {
    auto testCase = CQVRNXTestCaseInf::Create();
    testCase->SetTestCaseName(name);
    testCase->SetFirstDate(date);
    testCase->SetFirstTime(u"09:00:00");
    testCase->SetLastDate(date);
    testCase->SetLastTime(u"17:30:00");
    auto unit = std::make_unique<CQVRNXInSideProgramInf>(u"PAYCALC", 6);
    for (const LineCount& line : lines)
        unit->AddLine(CQVRNXLineInf(line.number, line.runCount, 0));
    testCase->AddProgramUnit(std::move(unit));
    return testCase;
}

}  // namespace

// Accumulation mode 0 is the mode that the upper list shows as "NONUMBER". The program's span runs
// from T1's first day to T2's last day.
std::unique_ptr<CQVRNXProgramInf> PayCalcCountLog(bool unnamed) {
    auto program = CQVRNXProgramInf::Create();
    program->SetProgramName(u"PAYCALC");
    program->SetAccumulationMode(0);
    program->SetFirstDate(u"2015/06/30");
    program->SetFirstTime(u"09:00:00");
    program->SetLastDate(u"2015/07/02");
    program->SetLastTime(u"17:30:00");
    // The unnamed variant has a single test case with the same line counts as T1, and returns
    // early so that T1 and T2 are not added.
    if (unnamed) {
        program->AddTestCase(
            MakeTestCase(u"", u"2015/06/30", {{6, 1}, {7, 1}, {9, 1}, {10, 1}, {12, 0}, {14, 1}}));
        return program;
    }
    // T1 runs the IF's first branch, T2 its second one; line 12 (DISPLAY "OTHER") only in T2.
    program->AddTestCase(
        MakeTestCase(u"T1", u"2015/06/30", {{6, 1}, {7, 1}, {9, 1}, {10, 1}, {12, 0}, {14, 1}}));
    program->AddTestCase(
        MakeTestCase(u"T2", u"2015/07/02", {{6, 2}, {7, 2}, {9, 2}, {10, 0}, {12, 0}, {14, 0}}));
    return program;
}

// settingsPath_ is built from folder_ in the initializer list, which depends on folder_ being
// declared first. The environment variable points the application at this test's own settings file
// before any application starts.
GuiFixture::GuiFixture() : folder_("gui"), settingsPath_(folder_.At("settings.reg")) {
    setenv("QVRNX_SETTINGS_FILE", settingsPath_.c_str(), 1);
    std::filesystem::create_directories(folder_.At("work"));
    // An empty values string still writes the product key with the code values and both folders,
    // so every test starts from the same settings.
    WriteSettings("");
}

GuiFixture::~GuiFixture() {
    // Resetting app_ here ends the application before the scratch folder it uses is destroyed.
    app_.reset();
}

QString GuiFixture::Path(const std::string& name) const {
    return QString::fromStdString(folder_.At(name));
}

// Each call replaces the whole file. values is appended after the folder lines, so it can add
// values under the product key or begin further sections.
void GuiFixture::WriteSettings(const std::string& values) {
    // The sources of the tests are UTF-8; the work folder is the scratch folder's.
    testsupport::WriteFileBytes(settingsPath_,
                                "[Software\\Meridax\\LUMORAN\\QV-RUNTALLIX_32]\n"
                                "\"CobolCode\"=dword:00000001\n"
                                "\"RuntallixCode\"=dword:00000001\n"
                                "\"CurrentFolder\"=\"" +
                                    folder_.Path() + "\"\n\"WorkFolder\"=\"" + folder_.At("work") +
                                    "\"\n" + values);
}

QString GuiFixture::CopyFixture(const std::string& name, const std::string& as) {
    // With as empty, the copy keeps the fixture's own name.
    const std::string target = folder_.At(as.empty() ? name : as);
    testsupport::WriteFileBytes(
        target, testsupport::ReadFileBytes(std::string(QVRNX_TEST_FIXTURES) + "/" + name));
    return QString::fromStdString(target);
}

// The COUNTLOG is written through the same StoreCountLog used for real files, and its path is
// returned in the form the GUI calls expect.
QString GuiFixture::WriteCountLog(const std::string& name, const CQVRNXProgramInf& program) {
    const std::string path = folder_.At(name);
    StoreCountLog(Utf8ToUtf16(path), program);
    return QString::fromStdString(path);
}

CQvrnxApp& GuiFixture::StartApp(const QStringList& arguments) {
    // One copy runs at a time: the earlier one ends first.
    app_.reset();
    app_ = std::make_unique<CQvrnxApp>();
    CQvrnxApp::StartOptions options;
    options.resourceFolder = Utf8ToUtf16(QVRNX_BIN_DIR);
    // A failed InitInstance is recorded as a test failure, but the application is still returned,
    // so the caller goes on with it.
    EXPECT_TRUE(app_->InitInstance(arguments, options));
    return *app_;
}

// Paths are formed by plain joining, so name may include subfolders, as in "Help/en/index.html".
std::string BuiltProgram(const std::string& name) {
    return std::string(QVRNX_BIN_DIR) + "/" + name;
}

}  // namespace qvrnx::guitest
