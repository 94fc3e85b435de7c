// TableFiles.cpp - collects the files of a run and files sources and exclusion files by
// PROGRAM-ID.
#include "table/TableFiles.h"

#include <optional>
#include <string>

#include "core/countlog/CountLogNames.h"
#include "core/exclusion/ExclusionFile.h"
#include "core/messages/MessageIds.h"
#include "core/platform/PathRules.h"
#include "core/platform/SystemErrorText.h"
#include "table/FileFinder.h"
#include "table/SourceProgramId.h"
#include "table/TableMessageIds.h"
#include "table/TableNames.h"

namespace qvrnx {
namespace {

// Files without a PROGRAM-ID are left out silently. When the table is full, the file's path is
// reported and that file cannot be found by PROGRAM-ID.
void Enter(ProgramIdTable& table, std::u16string_view programId, std::u16string_view path,
           Reporter& reporter) {
    if (programId.empty()) {
        return;
    }
    if (table.Insert(programId, path) == ProgramIdTable::InsertResult::kFull) {
        reporter.Report(msg::kTableProgramTableFull, std::u16string(path));
    }
}

// The files found; each folder that could not be read is reported.
std::vector<std::u16string> FoundReporting(FoundFiles found, bool& complete, Reporter& reporter) {
    for (const UnreadableFolder& folder : found.unreadable) {
        reporter.Report(msg::kTableFolderUnreadable, folder.path,
                        platform::SystemErrorText(folder.error));
    }
    // The flag is assigned rather than and-ed, so it reflects only this one search.
    complete = found.unreadable.empty();
    return std::move(found.paths);
}

}  // namespace

bool CollectCountLogFiles(CVKTABData& data, Reporter& reporter) {
    CVKTABData::PathList& list = data.countLogFiles;
    list.clear();
    if (!data.IsFolderMode()) {
        // The given file is listed without an existence check; no folder was searched, so the
        // search counts as complete.
        list.push_back(data.inputFile);
        return true;
    }
    bool complete = true;
    for (std::u16string& path : FoundReporting(
             FindFilesByExtension(data.inputFolder, {CountLogExtension().substr(1)}, true),
             complete, reporter)) {
        // Companions are left out of the list so they are never processed as COUNTLOGs;
        // LoadCompanion loads them beside their COUNTLOG.
        if (!IsCompanionPath(path)) {
            list.push_back(std::move(path));
        }
    }
    return complete;
}

bool CollectSourceFiles(CVKTABData& data, ProgramIdTable& table, std::u16string_view workFolder,
                        Reporter& reporter) {
    CVKTABData::PathList& list = data.sourceFiles;
    list.clear();
    bool complete = true;
    // "/SF" takes precedence over "/SD".
    if (!data.sourceFile.empty()) {
        list.push_back(data.sourceFile);
    } else if (!data.sourceFolder.empty()) {
        list = FoundReporting(
            FindFilesByExtension(data.sourceFolder, {std::u16string(kSourceExtension)}, true),
            complete, reporter);
    }
    // In "/IF" mode the list is kept but the table stays empty, so FindSource falls back to the
    // name recorded in the COUNTLOG.
    if (!data.IsFolderMode()) {
        return complete;
    }
    for (const std::u16string& source : list) {
        const std::optional<std::u16string> programId =
            ReadFirstProgramId(source, data.sourceEncoding, workFolder, reporter);
        // A source whose PROGRAM-ID could not be read is neither entered nor looked up later.
        if (programId) {
            Enter(table, *programId, source, reporter);
        }
    }
    return complete;
}

bool CollectExclusionFiles(CVKTABData& data, ProgramIdTable& table, std::u16string_view workFolder,
                           Reporter& reporter) {
    CVKTABData::PathList& list = data.exclusionFiles;
    list.clear();
    const std::u16string_view folder = ExclusionFolder(data);
    if (folder.empty()) {
        return true;
    }
    bool complete = true;
    for (std::u16string& path :
         FoundReporting(FindFilesByExtension(folder, {std::u16string(kExclusionExtension)}, true),
                        complete, reporter)) {
        std::u16string programId;
        const int result =
            ReadExceptionProgramId(path, data.csvEncoding, workFolder, programId, reporter);
        // Result 0 is reported as not an exclusion file. Only result 1 enters the table and the
        // list; any other result drops the file without a message here.
        if (result == 0) {
            reporter.Report(msg::kNotAnExclusionFile);
        }
        if (result == 1) {
            Enter(table, programId, path, reporter);
            list.push_back(std::move(path));
        }
    }
    return complete;
}

std::u16string_view ExclusionFolder(const CVKTABData& data) {
    // Also used by FindExclusionFile to decide whether to consult the exclusion table.
    if (!data.exclusionInUse || !data.IsFolderMode()) {
        return {};
    }
    return data.exclusionPath;
}

}  // namespace qvrnx
