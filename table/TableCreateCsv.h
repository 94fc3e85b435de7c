// TableCreateCsv.h - CVKTABCreateCSV, the table command's batch: every COUNTLOG of the run
// paired with its source and exclusion file and written as CSV forms.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/csv/CreateCsvFile.h"
#include "core/figures/ExclusionMap.h"
#include "core/model/ProgramInf.h"
#include "table/ProgramIdTable.h"
#include "table/TableData.h"
#include "table/TableReporter.h"

namespace qvrnx {

class CVKTABCreateCSV {
  public:
    // `workFolder` receives the working files; `fileStamp` is the time stamp of the CSV file
    // names, taken once for the run; `useCopyWord` lists COPY phrases (the "UseCopyWord"
    // setting).
    CVKTABCreateCSV(CVKTABData& data, TableReporter& reporter, std::u16string workFolder,
                    std::u16string fileStamp, bool useCopyWord);

    // Collects the files and writes the forms of every COUNTLOG. Non-zero when the batch ran to
    // its end, 0 when it stopped (no COUNTLOG found, no output folder).
    int Run();

    // COUNTLOG files taken up, CSV files written, COUNTLOG files that gave all their CSV files.
    int32_t GetCountLogCount() const { return countLogs_; }
    int32_t GetCsvCount() const { return csvFiles_; }
    int32_t GetCompletedCount() const { return completed_; }
    // False when a folder of the run could not be read, so that some files were left out.
    bool GetSearchComplete() const { return searchComplete_; }

  private:
    struct LoadedCountLog {
        std::unique_ptr<CQVRNXProgramInf> main;
        std::unique_ptr<CQVRNXProgramInfCopyWord> copy;
    };
    // One CSV file to write: its path and, for the individual form, its test case. A name
    // from the COUNTLOG that cannot stand in a file name is kept in `unusableName` instead of
    // a path.
    struct CsvTarget {
        std::u16string path;
        std::u16string testCase;
        std::u16string unusableName;
    };

    bool PrepareOutputFolder();
    // Works on one COUNTLOG; true when every CSV file of it was written.
    bool ProcessCountLog(const std::u16string& path);
    std::optional<std::u16string> FindSource(const CQVRNXProgramInf& countLog,
                                             const std::u16string& path);
    // The exclusion file to use: a path, empty for none, or nothing when the COUNTLOG is to be
    // skipped.
    std::optional<std::u16string> FindExclusionFile(const CQVRNXProgramInf& countLog);
    bool LoadCompanion(const std::u16string& path, LoadedCountLog& loaded);
    std::vector<CsvTarget> TargetsFor(const CQVRNXProgramInf& countLog) const;
    // `path`, or a numbered form of it when a form of this run already took that name.
    std::u16string NameNotTakenInThisRun(const std::u16string& path);
    bool WriteForms(const LoadedCountLog& loaded, const std::u16string& sourcePath,
                    const std::u16string& exclusionPath, const ExclusionMap* exclusions);
    void LogEndLine();

    CVKTABData& data_;
    TableReporter& reporter_;
    std::u16string workFolder_;
    std::u16string fileStamp_;
    bool useCopyWord_;
    std::u16string outputFolder_;
    std::unique_ptr<ProgramIdTable> sources_;
    std::unique_ptr<ProgramIdTable> exclusions_;
    // Every CSV path this run has used: a later form never replaces an earlier one.
    std::set<std::u16string> takenNames_;
    int32_t countLogs_ = 0;
    int32_t csvFiles_ = 0;
    int32_t completed_ = 0;
    bool searchComplete_ = true;
};

}  // namespace qvrnx
