// AccumulateTestSupport.h - a recording reporter, hex fixtures and file helpers for the
// accumulation command's tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/Reporter.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::testsupport {

// The bytes spelled in a hex fixture: pairs of hex digits separated by white space; "#" starts
// a comment that runs to the end of the line.
std::string ReadHexFixture(const std::filesystem::path& path);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);

// The path of a fixture file.
std::filesystem::path FixturePath(const std::string& name);

}  // namespace qvrnx::testsupport
