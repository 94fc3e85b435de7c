// TableCreateCsv.cpp - CVKTABCreateCSV, the table command's batch.
#include "table/TableCreateCsv.h"

#include "core/countlog/CountLogMessages.h"
#include "core/countlog/CountLogNames.h"
#include "core/exclusion/ExclusionFile.h"
#include "core/messages/MessageIds.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/text/ByteLength.h"
#include "table/CsvFileNames.h"
#include "table/TableFiles.h"
#include "table/TableMessageIds.h"
#include "table/TableNames.h"

namespace qvrnx {
namespace {

// Cumulative, and any value the switch does not name, falls through to the cumulative "written"
// text.
int WrittenMessage(CsvFormType formType) {
    switch (formType) {
        case CsvFormType::Individual:
            return msg::kTableIndividualWritten;
        case CsvFormType::TestCaseList:
            return msg::kTableTestCaseListWritten;
        case CsvFormType::Cumulative:
            break;
    }
    return msg::kTableCumulativeWritten;
}

}  // namespace

// Both PROGRAM-ID tables start empty and are filled by Run before any COUNTLOG is processed.
// `data` and `reporter` are held by reference, so they must outlive the batch.
CVKTABCreateCSV::CVKTABCreateCSV(CVKTABData& data, TableReporter& reporter,
                                 std::u16string workFolder, std::u16string fileStamp,
                                 bool useCopyWord)
    : data_(data),
      reporter_(reporter),
      workFolder_(std::move(workFolder)),
      fileStamp_(std::move(fileStamp)),
      useCopyWord_(useCopyWord),
      sources_(std::make_unique<ProgramIdTable>()),
      exclusions_(std::make_unique<ProgramIdTable>()) {}

// The order matters. The COUNTLOG list decides whether anything else runs. The output folder must
// be set before TargetsFor builds paths from outputFolder_. Both tables must be filled before the
// loop looks sources and exclusion files up.
int CVKTABCreateCSV::Run() {
    searchComplete_ = CollectCountLogFiles(data_, reporter_);
    // With no COUNTLOG, neither the source search nor the exclusion search runs.
    if (data_.countLogFiles.empty()) {
        reporter_.Report(msg::kTableNoCountLogFound, data_.inputFolder);
        return 0;
    }
    if (!PrepareOutputFolder()) {
        return 0;
    }
    // The &= keeps searchComplete_ false once any of the three searches missed a folder, while
    // both later searches still run.
    searchComplete_ &= CollectSourceFiles(data_, *sources_, workFolder_, reporter_);
    searchComplete_ &= CollectExclusionFiles(data_, *exclusions_, workFolder_, reporter_);
    // Each COUNTLOG is handled on its own. One that fails is counted in countLogs_ but not in
    // completed_, and the loop goes on.
    for (const std::u16string& path : data_.countLogFiles) {
        if (ProcessCountLog(path)) {
            ++completed_;
        }
    }
    // Returns 1 even when every COUNTLOG failed; the per-file outcome is only in the counters.
    return 1;
}

// Without "/OF" and "/OD" the CSV files go to the current folder; a missing "/OD" folder is
// made.
bool CVKTABCreateCSV::PrepareOutputFolder() {
    // With "/OF" the CSV path is given whole, so outputFolder_ stays empty and no folder is made.
    if (!data_.csvFile.empty()) {
        return true;
    }
    outputFolder_ = data_.outputFolder.empty() ? platform::CurrentFolder() : data_.outputFolder;
    if (platform::CreateFolderChain(outputFolder_) != 0) {
        reporter_.Report(msg::kTableBadOutputFolder, outputFolder_);
        return false;
    }
    return true;
}

bool CVKTABCreateCSV::ProcessCountLog(const std::u16string& path) {
    // Counted before any check, so COUNTLOGs skipped for a long name or a failed load still appear
    // in GetCountLogCount.
    ++countLogs_;
    if (ExceedsNameLimit(path)) {
        reporter_.Report(msg::kFileNameTooLong, path);
        return false;
    }
    reporter_.Report(msg::kTableProcessingCountLog, path);
    LogEndLine();
    LoadedCountLog loaded;
    loaded.main = LoadCountLogReporting(path, reporter_);
    // The load reports its own failure; here the COUNTLOG is only skipped.
    if (!loaded.main) {
        return false;
    }
    const std::optional<std::u16string> source = FindSource(*loaded.main, path);
    if (!source) {
        return false;
    }
    // nullopt skips the COUNTLOG. An empty string means no exclusion file, and the forms are still
    // written.
    const std::optional<std::u16string> exclusionPath = FindExclusionFile(*loaded.main);
    if (!exclusionPath) {
        return false;
    }
    ExclusionMap exclusions;
    // The map is loaded only for a non-empty path, and a non-zero result from LoadExceptionMap
    // skips the COUNTLOG.
    if (!exclusionPath->empty() &&
        LoadExceptionMap(*exclusionPath, data_.csvEncoding, workFolder_, exclusions,
                         ExclusionReasonStyle::Hash, reporter_) != 0) {
        return false;
    }
    if (useCopyWord_ && !LoadCompanion(path, loaded)) {
        return false;
    }
    // Null rather than the empty map is passed when no exclusion file is used.
    return WriteForms(loaded, *source, *exclusionPath,
                      exclusionPath->empty() ? nullptr : &exclusions);
}

// "/SF" wins. Otherwise the PROGRAM-ID table is used, else the source name recorded in the
// COUNTLOG. In "/IF" mode the table stays empty, so the recorded name is used.
std::optional<std::u16string> CVKTABCreateCSV::FindSource(const CQVRNXProgramInf& countLog,
                                                          const std::u16string& path) {
    std::u16string source = data_.sourceFile;
    if (source.empty()) {
        const ProgramIdTable::Slot* slot = sources_->Find(countLog.GetProgramName());
        // A slot with a non-empty status is reported as ambiguous, and the COUNTLOG is skipped
        // rather than one source being picked.
        if (slot != nullptr && !slot->status.empty()) {
            reporter_.Report(msg::kTableProgramIdAmbiguous, countLog.GetProgramName(), path);
            return std::nullopt;
        }
        source = slot != nullptr ? slot->path : countLog.GetSourceFileName();
    }
    if (source.empty()) {
        reporter_.Report(msg::kTableNoSourceFile, path);
        return std::nullopt;
    }
    // A path that exists but is not a regular file is reported the same way as a missing one.
    if (!platform::IsRegularFile(source)) {
        reporter_.Report(msg::kTableSourceMissing, source);
        return std::nullopt;
    }
    return source;
}

// One file given: that file. A folder: the file filed under the program's PROGRAM-ID. When
// neither names one, the exclusion file recorded in the COUNTLOG.
std::optional<std::u16string> CVKTABCreateCSV::FindExclusionFile(const CQVRNXProgramInf& countLog) {
    // Without "/EX", an empty string means no exclusion file and no message is given.
    if (!data_.exclusionInUse) {
        return std::u16string();
    }
    // In "/IF" mode the "/EX" value is the file itself. In folder mode it is a folder, so the
    // lookup starts empty and goes through the table.
    std::u16string path = data_.IsFolderMode() ? std::u16string() : data_.exclusionPath;
    if (path.empty() && !ExclusionFolder(data_).empty()) {
        const ProgramIdTable::Slot* slot = exclusions_->Find(countLog.GetProgramName());
        if (slot != nullptr && !slot->status.empty()) {
            reporter_.Report(msg::kTableExclusionAmbiguous, countLog.GetProgramName());
            return std::nullopt;
        }
        if (slot != nullptr) {
            path = slot->path;
        }
    }
    if (path.empty()) {
        path = countLog.GetExclusionFileName();
    }
    // No exclusion file is reported, but an empty path is returned, not nullopt, so the COUNTLOG
    // is still written without exclusions.
    if (path.empty()) {
        reporter_.Report(msg::kTableNoExclusionFile, countLog.GetProgramName());
        return path;
    }
    if (!platform::IsRegularFile(path)) {
        reporter_.Report(msg::kTableExclusionFileNotFound, path);
        return std::nullopt;
    }
    return path;
}

bool CVKTABCreateCSV::LoadCompanion(const std::u16string& path, LoadedCountLog& loaded) {
    const std::u16string companion = CompanionPathOf(path);
    // The length check comes before the existence check, so an over-long companion name skips the
    // COUNTLOG even when no companion exists.
    if (ExceedsNameLimit(companion)) {
        reporter_.Report(msg::kFileNameTooLong, companion);
        return false;
    }
    // With no companion file the result is true and loaded.copy stays null.
    if (!platform::IsRegularFile(companion)) {
        return true;
    }
    loaded.copy = LoadCountLogCopyWordReporting(companion, reporter_);
    return loaded.copy != nullptr;
}

// Names read from the COUNTLOG (or given with "/MK") become part of the CSV file names; one
// that would lead out of the output folder gives no path.
std::vector<CVKTABCreateCSV::CsvTarget> CVKTABCreateCSV::TargetsFor(
    const CQVRNXProgramInf& countLog) const {
    const std::u16string& program = countLog.GetProgramName();
    const std::u16string& given = data_.csvFile;
    // When "/OF" is given, its path is used and the program name never enters a file name, so the
    // name is only checked when it would.
    const bool programInName = given.empty();
    const std::u16string badProgram =
        programInName && !platform::IsUsableInFileName(program) ? program : std::u16string();
    switch (data_.formType) {
        case CsvFormType::TestCaseList:
            if (!badProgram.empty()) {
                // A single target that carries only unusableName. WriteForms reports it and counts
                // the COUNTLOG as not fully written.
                return {{{}, {}, badProgram}};
            }
            return {
                {programInName ? TestCaseListCsvName(outputFolder_, program, fileStamp_) : given,
                 {},
                 {}}};
        // The individual form gives one target per test case, built below.
        case CsvFormType::Individual:
            break;
        case CsvFormType::Cumulative:
            if (!badProgram.empty()) {
                return {{{}, {}, badProgram}};
            }
            return {{programInName ? CumulativeCsvName(outputFolder_, program, fileStamp_) : given,
                     {},
                     {}}};
    }
    std::vector<std::u16string> names;
    // A "/MK" name picks that one test case; otherwise every test case of the COUNTLOG gets a
    // file.
    if (!data_.testCaseName.empty()) {
        names.push_back(data_.testCaseName);
    } else {
        for (const auto& testCase : countLog.GetTestCases()) {
            names.push_back(testCase->GetTestCaseName());
        }
    }
    const bool oneNamed = !data_.testCaseName.empty();
    // Example: "/OF out.csv" with "/MK T1" writes "out.csv" as given, and T1 is not checked. "/OF
    // out.csv" without a name builds each file name from the "/OF" parts plus the test case name,
    // so each name is checked.
    const bool testCaseInName = programInName || !oneNamed;
    std::vector<CsvTarget> targets;
    const auto pathFor = [&](const std::u16string& name) {
        if (programInName) {
            return IndividualCsvName(outputFolder_, program, name, fileStamp_);
        }
        return oneNamed ? given
                        : IndividualCsvNameFromGiven(data_.csvDrive, data_.csvFolder, data_.csvName,
                                                     name);
    };
    for (const std::u16string& name : names) {
        // badProgram is copied into every target, so each test case is reported and none gets a
        // path.
        CsvTarget target{{}, name, badProgram};
        if (target.unusableName.empty() && testCaseInName && !platform::IsUsableInFileName(name)) {
            target.unusableName = name;
        }
        if (target.unusableName.empty()) {
            target.path = pathFor(name);
        }
        targets.push_back(std::move(target));
    }
    return targets;
}

std::u16string CVKTABCreateCSV::NameNotTakenInThisRun(const std::u16string& path) {
    std::u16string name = path;
    // Example: if "a.csv" was already used this run, it tries NumberedCsvName(path, 2), then 3,
    // and so on, always numbering from the original path. Only takenNames_ is consulted, not files
    // on disk.
    for (int number = 2; takenNames_.count(name) != 0; ++number) {
        name = NumberedCsvName(path, number);
    }
    // The name is reserved before the writer runs, so a name whose write fails is not reused
    // either.
    takenNames_.insert(name);
    return name;
}

bool CVKTABCreateCSV::WriteForms(const LoadedCountLog& loaded, const std::u16string& sourcePath,
                                 const std::u16string& exclusionPath,
                                 const ExclusionMap* exclusions) {
    // The request is filled once; only csvPath and testCaseName change per target.
    CsvFormRequest request;
    request.formType = data_.formType;
    request.countLog = loaded.main.get();
    request.copyCountLog = loaded.copy.get();
    request.sourcePath = sourcePath;
    request.workFolder = workFolder_;
    request.sourceEncoding = data_.sourceEncoding;
    request.csvEncoding = data_.csvEncoding;
    request.exclusions = exclusions;
    request.exclusionPath = exclusionPath;
    request.labels = {msg::kTableCsvCreationTimeLabel, msg::kTableCsvNoneValue};
    bool allWritten = true;
    for (const CsvTarget& target : TargetsFor(*loaded.main)) {
        if (!target.unusableName.empty()) {
            allWritten = false;
            reporter_.Report(msg::kNameNotUsableInFileName, target.unusableName);
            LogEndLine();
            continue;
        }
        request.csvPath = NameNotTakenInThisRun(target.path);
        request.testCaseName = target.testCase;
        CQVRNXCreateCSVFile writer(reporter_);
        // A fresh writer is made for each file, and 0 means the file was written.
        if (writer.Run(request) == 0) {
            ++csvFiles_;
            reporter_.Report(WrittenMessage(data_.formType), request.csvPath);
        } else {
            allWritten = false;
            reporter_.Report(msg::kTableCsvFailed, request.csvPath);
        }
        // Each target's message is closed by its own end line, stamped by the reporter.
        LogEndLine();
    }
    return allWritten;
}

void CVKTABCreateCSV::LogEndLine() {
    reporter_.Report(msg::kTableEndLine, reporter_.Stamp());
}

}  // namespace qvrnx
