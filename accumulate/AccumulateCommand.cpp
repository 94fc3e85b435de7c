// AccumulateCommand.cpp - the run of the accumulation command once its messages are loaded.
#include "accumulate/AccumulateCommand.h"

#include <optional>

#include "accumulate/AccumulateMessageIds.h"
#include "accumulate/CommandLine.h"
#include "accumulate/CountFileSelection.h"
#include "accumulate/FolderCheck.h"
#include "accumulate/QvrnxcmdAccu.h"
#include "accumulate/Usage.h"
#include "cli/CopyWordSetting.h"
#include "core/messages/MessageIds.h"
#include "core/platform/Console.h"
#include "core/platform/FileSystem.h"
#include "core/platform/SettingsStore.h"

namespace qvrnx {
namespace {

constexpr int kExitFailure = 1;

int UsageFailure(Reporter& reporter) {
    PrintUsage(reporter);
    return kExitFailure;
}

// The message of a required part that is missing (10109, 10110), or 0.
int MissingRequiredPart(const CommandLine& commandLine) {
    if (commandLine.options.countLogFolder.empty()) {
        return msg::kNoCountLogFolderGiven;
    }
    if (commandLine.countFileNames.empty()) {
        return msg::kNoCountFileGiven;
    }
    return 0;
}

int ProcessCountFile(CQvrnData& options, const std::u16string& path, Reporter& reporter) {
    options.countFile = path;
    const int32_t copyWordMode = ReadUseCopyWord(platform::SettingsStore::ForCurrentUser()) ? 1 : 0;
    CQvrnxcmdAccu driver(options, reporter);
    return driver.Process(path, copyWordMode);
}

}  // namespace

int RunAccumulateCommand(const std::vector<std::u16string>& arguments, Reporter& reporter) {
    platform::WriteOutputLine(u"");
    reporter.Report(msg::kAccumulationBanner);
    if (arguments.empty()) {
        return UsageFailure(reporter);
    }
    CommandLine commandLine;
    commandLine.options.workFolder = platform::TemporaryFolder();
    if (ParseCommandLine(arguments, commandLine, reporter) != ParseResult::kOk) {
        return UsageFailure(reporter);
    }
    if (const int missing = MissingRequiredPart(commandLine); missing != 0) {
        reporter.Report(missing);
        return UsageFailure(reporter);
    }
    if (CheckFolders(commandLine.options, reporter) != 0) {
        return UsageFailure(reporter);
    }
    // Every run files the COUNT data as a new, unnamed test case.
    commandLine.options.testCaseName.clear();
    const std::optional<std::u16string> path =
        SelectCountFile(commandLine.countFileNames, reporter);
    if (!path) {
        // Nothing matched, or every match was too long: nothing was accumulated.
        return kExitFailure;
    }
    return ProcessCountFile(commandLine.options, *path, reporter);
}

}  // namespace qvrnx
