// ExclusionTestSupport.h - what the exclusion file tests share: a scratch folder, a reporter
// and a progress receiver that record what they get, and the installed catalogue.
#pragma once

#include <string>
#include <vector>

#include "core/base/Progress.h"
#include "core/base/Reporter.h"
#include "core/messages/CatalogueParser.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::testsupport {

// A fixture file's path.
std::string FixturePath(const std::string& name);

// Installs the shared and the exclusion catalogue sources in one language, as the message
// libraries hold them; removes the catalogue again when it ends.
class InstalledTestCatalogue {
  public:
    explicit InstalledTestCatalogue(CatalogueLanguage language);
    ~InstalledTestCatalogue();
    InstalledTestCatalogue(const InstalledTestCatalogue&) = delete;
    InstalledTestCatalogue& operator=(const InstalledTestCatalogue&) = delete;
};

const char* LanguageName(CatalogueLanguage language);

}  // namespace qvrnx::testsupport
