// GuiTestSupport.h - what the GUI tests share: a scratch folder with the test's own settings
// file, the PAYCALC COUNTLOG and its source and exclusion files, and the running application.
#pragma once

#include <QString>
#include <memory>
#include <string>

#include "core/model/ProgramInf.h"
#include "gui/QvrnxApp.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::guitest {

// The PAYCALC COUNTLOG (NONUMBER): test cases "T1" and "T2" over the statements of
// fixtures/PAYCALC.cbl; with `unnamed`, a single test case without a name.
std::unique_ptr<CQVRNXProgramInf> PayCalcCountLog(bool unnamed = false);

class GuiFixture {
  public:
    GuiFixture();
    ~GuiFixture();

    testsupport::ScratchFolder& Folder() { return folder_; }
    QString Path(const std::string& name) const;
    // Writes the settings file (registry syntax lines after the product key).
    void WriteSettings(const std::string& values);
    // Copies a file of tests/gui/fixtures into the scratch folder.
    QString CopyFixture(const std::string& name, const std::string& as = {});
    // Stores `program` as a COUNTLOG in the scratch folder.
    QString WriteCountLog(const std::string& name, const CQVRNXProgramInf& program);

    // Starts the application (resources from the test program's folder).
    CQvrnxApp& StartApp(const QStringList& arguments = {QStringLiteral("/nologo")});
    CQvrnxApp* App() const { return app_.get(); }

  private:
    testsupport::ScratchFolder folder_;
    std::string settingsPath_;
    std::unique_ptr<CQvrnxApp> app_;
};

// The program in the test's folder: QVRNX64 and the helpers built beside it.
std::string BuiltProgram(const std::string& name);

}  // namespace qvrnx::guitest
