// CountFileTestSupport.h - temporary folders, a recording reporter and progress sink, and
// readable descriptions of program trees for the COUNT reader tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/Reporter.h"
#include "core/model/ProgramInf.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::testsupport {

// A fresh folder below the system's temporary folder with an empty "work" folder inside,
// removed with everything in it.
class CountFileTest : public ::testing::Test {
  protected:
    CountFileTest();

    std::filesystem::path PathOf(const std::string& name) const { return folder_ / name; }
    std::u16string WorkFolder() const { return workFolder_.u16string(); }
    std::vector<std::filesystem::path> WorkFolderEntries() const;

    testsupport::ScratchFolder scratch_{"countfile"};
    std::filesystem::path folder_;
    std::filesystem::path workFolder_;
    RecordingReporter reporter_;
};

// The path of a fixture file as UTF-16.
std::u16string FixturePath(const std::string& name);

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// One program as text, UTF-8:
//   NAME first-date first-time / last-date last-time
//    UNIT@pd: 100=-1 110=5 ...
// CopyWord lines read KEY"statement"=count. Checks on the way that every stored count equals
// the number of children held.
std::string Describe(const CQVRNXProgramInf& program);
std::string Describe(const CQVRNXProgramInfCopyWord& program);

template <class Programs>
std::string DescribeAll(const Programs& programs) {
    std::string text;
    for (const auto& program : programs) {
        text += Describe(*program);
    }
    return text;
}

}  // namespace qvrnx::testsupport
