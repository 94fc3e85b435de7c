// TableCommand.cpp - one run of the table command: options, batch, closing messages, log.
#include "table/TableCommand.h"

#include <optional>

#include "cli/CopyWordSetting.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageFormat.h"
#include "core/messages/MessageIds.h"
#include "core/platform/Clock.h"
#include "core/platform/FileSystem.h"
#include "core/platform/SettingsStore.h"
#include "core/platform/SystemErrorText.h"
#include "table/TableCreateCsv.h"
#include "table/TableData.h"
#include "table/TableLog.h"
#include "table/TableMessageIds.h"
#include "table/TableOptions.h"
#include "table/TableReporter.h"
#include "table/TimeStamps.h"
#include "table/Usage.h"

namespace qvrnx {
namespace {

// Sets the log file's path, unless "/NOLOG" is given. False when a log is wanted but its
// temporary folder cannot be made (reported on the console).
bool PrepareLog(const std::vector<std::u16string>& arguments, const std::u16string& temporaryFolder,
                CVKTABLog& log, TableReporter& reporter) {
    if (HasNoLogOption(arguments)) {
        return true;
    }
    const std::u16string path = PrepareLogPath(temporaryFolder);
    if (path.empty()) {
        reporter.Print(Catalogue().Format(msg::kTableLogFolderFailed, temporaryFolder));
        return false;
    }
    log.SetPath(path);
    return true;
}

// Adds the closing log line and writes the log. False when the log could not be written
// (reported on the console).
bool CloseLog(CVKTABLog& log, TableReporter& reporter, bool succeeded) {
    const int id = succeeded ? msg::kTableLogClosingSucceeded : msg::kTableLogClosingFailed;
    log.AddLine(Catalogue().Format(id, reporter.Stamp()));
    if (const int error = log.WriteFile(); error != 0) {
        reporter.Print(Catalogue().Format(msg::kTableLogWriteFailed, log.Path(),
                                          platform::SystemErrorText(error)));
        return false;
    }
    return true;
}

int FailOnOption(const Message& error, CVKTABLog& log, TableReporter& reporter) {
    reporter.Report(error);
    PrintUsage(reporter);
    CloseLog(log, reporter, false);
    return 1;
}

// 30036 when the batch stopped or wrote nothing, 30038 when every COUNTLOG gave its CSV
// files and no folder of the run was left unread, 30037 otherwise.
int ClosingMessage(int runResult, const CVKTABCreateCSV& batch) {
    if (runResult == 0 || batch.GetCsvCount() == 0) {
        return msg::kTableRunFailed;
    }
    return batch.GetCompletedCount() == batch.GetCountLogCount() && batch.GetSearchComplete()
               ? msg::kTableAllWritten
               : msg::kTableSomeFailed;
}

}  // namespace

int RunTableCommand(const std::vector<std::u16string>& arguments) {
    CVKTABData data;
    CVKTABLog log;
    TableReporter reporter(log);
    const std::u16string temporaryFolder = platform::TemporaryFolder();
    const bool logReady = PrepareLog(arguments, temporaryFolder, log, reporter);
    if (std::optional<Message> error = ParseTableOptions(arguments, data)) {
        return FailOnOption(*error, log, reporter);
    }
    if (std::optional<Message> error = ValidateTableOptions(data)) {
        return FailOnOption(*error, log, reporter);
    }
    const std::u16string fileStamp =
        FileNameTimeStamp(platform::CurrentLocalTime(), StampLanguages::Current());
    CVKTABCreateCSV batch(data, reporter, temporaryFolder, fileStamp,
                          ReadUseCopyWord(platform::SettingsStore::ForCurrentUser()));
    const int runResult = batch.Run();
    const std::u16string summary = FormatIntegers(Catalogue().Text(msg::kTableSummary),
                                                  {batch.GetCountLogCount(), batch.GetCsvCount()});
    reporter.Print(summary);
    reporter.Log(summary);
    reporter.Report(msg::kTableEndLine, reporter.Stamp());
    const int closing = ClosingMessage(runResult, batch);
    reporter.Report(closing);
    const bool succeeded = closing == msg::kTableAllWritten;
    const bool logged = CloseLog(log, reporter, succeeded);
    return succeeded && logReady && logged ? 0 : 1;
}

}  // namespace qvrnx
