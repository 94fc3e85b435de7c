// ExclusionTestSupport.h - what the exclusion file tests share: a scratch folder, a reporter
// and a progress receiver that record what they get, and the installed catalogue.
#pragma once

#include <string>
#include <vector>

#include "core/base/Progress.h"
#include "core/base/Reporter.h"
#include "core/messages/CatalogueParser.h"
#include "tests/support/RecordingReporter.h"

namespace qvrnx::test {

using RecordingReporter = ::qvrnx::testsupport::RecordingReporter;
using RecordingProgress = ::qvrnx::testsupport::RecordingProgress;

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::u16string Path16() const;
    // `name` inside the folder.
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    std::u16string File16(const std::string& name) const;
    // Names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const;

  private:
    std::string path_;
};

// Whole contents of a file, or empty when it cannot be read.
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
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

}  // namespace qvrnx::test
