// CsvTestSupport.h - what the CSV form tests share: a temporary folder with a work folder and
// an output folder, the installed catalogue, recording reporter and progress, and the
// COUNTLOG trees that go with the COBOL source fixtures.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/base/Progress.h"
#include "core/base/Reporter.h"
#include "core/csv/CreateCsvFile.h"
#include "core/messages/CatalogueParser.h"
#include "core/model/ProgramInf.h"
#include "tests/support/RecordingReporter.h"
#include "tests/support/ScratchFolder.h"

namespace qvrnx::testsupport {

// Installs one half of the real catalogue sources (the shared messages and the form texts),
// followed by the entries of `extraSource` in the same format.
void InstallFormCatalogue(CatalogueLanguage language, const std::string& extraSource = {});

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
std::vector<std::filesystem::path> FolderEntries(const std::filesystem::path& folder);

// The fixture file `name`, with every "@SOURCE@" replaced by `sourcePath`.
std::string ExpectedForm(const std::string& name, const std::filesystem::path& sourcePath);

std::filesystem::path FixturePath(const std::string& name);

// The label ids the table command hands over: its library numbers these two texts its own way.
inline constexpr CsvLabelIds kTableCommandLabels{61215, 20262};

// Accumulation modes of a COUNTLOG.
inline constexpr int32_t kNoNumber = 0;
inline constexpr int32_t kNumber = 1;

// The COUNTLOG of the source fixture MAIN_*.cbl (programs MAIN and SUB) with the test cases T1
// and T2, numbered by line (kNoNumber) or by sequence number (kNumber).
std::unique_ptr<CQVRNXProgramInf> MainCountLog(int32_t mode);

// Its COPY-phrase companion with the test cases T1 and T2.
std::unique_ptr<CQVRNXProgramInfCopyWord> CopyCountLog(int32_t mode);

// A fresh temporary folder with the subfolders "work" and "out"; the English catalogue is
// installed for each test.
class CsvFormTest : public ::testing::Test {
  protected:
    CsvFormTest();
    void SetUp() override;
    void TearDown() override;

    // A request for `formType` over `countLog` and the UTF-8 source fixture, written as UTF-8
    // to out/form.csv, with the English languages and a fixed creation time.
    CsvFormRequest Request(CsvFormType formType, const CQVRNXProgramInf& countLog) const;

    int Run(const CsvFormRequest& request);

    testsupport::ScratchFolder scratch_{"csv"};
    std::filesystem::path folder_;
    std::filesystem::path workFolder_;
    std::filesystem::path outFolder_;
    std::filesystem::path csvPath_;
    RecordingReporter reporter_;
    RecordingProgress progress_;
};

}  // namespace qvrnx::testsupport
