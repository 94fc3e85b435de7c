// TableFiles.cpp - collects the files of a run and files sources and exclusion files by
// PROGRAM-ID.
#include "table/TableFiles.h"

#include <optional>
#include <string>

#include "core/countlog/CountLogNames.h"
#include "core/exclusion/ExclusionFile.h"
#include "core/messages/MessageIds.h"
#include "core/platform/PathRules.h"
#include "table/FileFinder.h"
#include "table/SourceProgramId.h"
#include "table/TableMessageIds.h"
#include "table/TableNames.h"

namespace qvrnx {
namespace {

void Enter(ProgramIdTable& table, std::u16string_view programId, std::u16string_view path,
           Reporter& reporter) {
    if (programId.empty()) {
        return;
    }
    if (table.Insert(programId, path) == ProgramIdTable::InsertResult::kFull) {
        reporter.Report(msg::kTableProgramTableFull, std::u16string(path));
    }
}

}  // namespace

void CollectCountLogFiles(CVKTABData& data) {
    CVKTABData::PathList& list = data.countLogFiles;
    list.clear();
    if (!data.IsFolderMode()) {
        list.push_back(data.inputFile);
        return;
    }
    for (std::u16string& path :
         FindFilesByExtension(data.inputFolder, {CountLogExtension().substr(1)}, true)) {
        if (!IsCompanionPath(path)) {
            list.push_back(std::move(path));
        }
    }
}

void CollectSourceFiles(CVKTABData& data, ProgramIdTable& table, std::u16string_view workFolder,
                        Reporter& reporter) {
    CVKTABData::PathList& list = data.sourceFiles;
    list.clear();
    if (!data.sourceFile.empty()) {
        list.push_back(data.sourceFile);
    } else if (!data.sourceFolder.empty()) {
        list = FindFilesByExtension(data.sourceFolder, {std::u16string(kSourceExtension)}, true);
    }
    if (!data.IsFolderMode()) {
        return;
    }
    for (const std::u16string& source : list) {
        const std::optional<std::u16string> programId =
            ReadFirstProgramId(source, data.sourceEncoding, workFolder, reporter);
        if (programId) {
            Enter(table, *programId, source, reporter);
        }
    }
}

void CollectExclusionFiles(CVKTABData& data, ProgramIdTable& table, std::u16string_view workFolder,
                           Reporter& reporter) {
    CVKTABData::PathList& list = data.exclusionFiles;
    list.clear();
    const std::u16string_view folder = ExclusionFolder(data);
    if (folder.empty()) {
        return;
    }
    for (std::u16string& path :
         FindFilesByExtension(folder, {std::u16string(kExclusionExtension)}, true)) {
        std::u16string programId;
        const int result =
            ReadExceptionProgramId(path, data.csvEncoding, workFolder, programId, reporter);
        if (result == 0) {
            reporter.Report(msg::kNotAnExclusionFile);
        }
        if (result == 1) {
            Enter(table, programId, path, reporter);
            list.push_back(std::move(path));
        }
    }
}

std::u16string_view ExclusionFolder(const CVKTABData& data) {
    if (!data.exclusionInUse || !data.IsFolderMode()) {
        return {};
    }
    return data.exclusionPath;
}

}  // namespace qvrnx
