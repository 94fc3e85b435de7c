// AccumulateTestSupport.h - a recording reporter, temporary folders and hex fixtures for the
// accumulation command's tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/Reporter.h"
#include "tests/support/RecordingReporter.h"

namespace qvrnx::testing {

using testsupport::RecordingReporter;

// A fresh folder below the system's temporary folder, removed with everything in it.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Creates (with the folders above it) and returns the subfolder `name`.
    std::filesystem::path MakeFolder(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

// The bytes spelled in a hex fixture: pairs of hex digits separated by white space; "#" starts
// a comment that runs to the end of the line.
std::string ReadHexFixture(const std::filesystem::path& path);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// The path of a fixture file.
std::filesystem::path FixturePath(const std::string& name);

}  // namespace qvrnx::testing
