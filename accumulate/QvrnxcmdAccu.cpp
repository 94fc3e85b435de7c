// QvrnxcmdAccu.cpp - CQvrnxcmdAccu, which accumulates one COUNT information file into COUNTLOG
// files for the command.
#include "accumulate/QvrnxcmdAccu.h"

#include <string>

#include "accumulate/AccumulateMessageIds.h"
#include "core/accumulation/Accumulation.h"
#include "core/base/CoreErrors.h"
#include "core/messages/ExceptionMsg.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageFormat.h"
#include "core/messages/MessageIds.h"
#include "core/platform/Console.h"

namespace qvrnx {
namespace {

// The mark that tells the accumulation engine a test case is new.
constexpr int32_t kNewMark = 1;

// The test case just read takes the program's dates and times as read from the COUNT file.
template <class Program>
void PrepareNewTestCases(Program& program) {
    // Every test case that the program holds receives the program's first and last dates and
    // times.
    for (const auto& testCase : program.GetTestCases()) {
        testCase->SetNewMark(kNewMark);
        testCase->SetFirstDate(program.GetFirstDate());
        testCase->SetFirstTime(program.GetFirstTime());
        testCase->SetLastDate(program.GetLastDate());
        testCase->SetLastTime(program.GetLastTime());
    }
}

template <class Program>
void PrepareProgram(Program& program, const CQvrnData& options) {
    // Every program is filed as newly created; `options.newFlag` is not consulted here.
    program.SetCreateMode(StoredWord(CreateMode::New));
    program.SetAccumulationMode(StoredWord(options.accumulationMode));
    program.SetFormatWord(options.formatWord);
    // RunAccumulateCommand clears the name before processing, so programs get an empty test case
    // name.
    program.SetCurrentTestCaseName(options.testCaseName);
}

template <class Programs>
void PrepareAll(Programs& programs, const CQvrnData& options) {
    for (const auto& program : programs) {
        PrepareNewTestCases(*program);
        PrepareProgram(*program, options);
    }
}

}  // namespace

CQvrnxcmdAccu::CQvrnxcmdAccu(const CQvrnData& options, Reporter& reporter)
    : options_(options), reporter_(reporter), reader_(reporter) {}

CQvrnxcmdAccu::~CQvrnxcmdAccu() {
    // The reader's lists are also cleared when the driver is destroyed, whatever path Process
    // took.
    reader_.RemoveAll();
}

int CQvrnxcmdAccu::Process(std::u16string_view path, int32_t copyWordMode) {
    reporter_.Report(msg::kProcessingCountFile, std::u16string(path));
    ConfigureReader(copyWordMode);
    // Starts as failure, so an unusable file gives exit code 1.
    int result = 1;
    if (ReadCountData(path)) {
        PrepareForAccumulation();
        // Any failed program makes the exit code 1; a failed count of 0 gives 0.
        result = Accumulate() != 0 ? 1 : 0;
        reader_.RemoveAll();
    } else {
        reporter_.Report(msg::kCountFileNotUsable);
    }
    // One of the two outcome messages is printed on every path.
    reporter_.Report(result == 0 ? msg::kProcessingSucceeded : msg::kProcessingFailed);
    return result;
}

void CQvrnxcmdAccu::ConfigureReader(int32_t copyWordMode) {
    reader_.SetCountLogFolder(options_.countLogFolder);
    reader_.SetCopyWordMode(copyWordMode);
    reader_.SetWorkFolder(options_.workFolder);
    reader_.SetSourceEncoding(options_.countFileEncoding);
}

bool CQvrnxcmdAccu::ReadCountData(std::u16string_view path) {
    // A result of 0 means the file is not a COUNT file, and it is rejected before any reading.
    if (reader_.IsCountFile(path) == 0) {
        reporter_.Report(msg::kNotACountFile);
        return false;
    }
    // Cleared first so that data from an earlier read cannot mix with this file's programs.
    reader_.RemoveAll();
    if (!ParseCountFile(path)) {
        reader_.RemoveAll();
        return false;
    }
    // The file name is recorded only after a successful parse.
    reader_.SetCountFileName(path);
    // A non-zero result is a failure; the lists are emptied so that nothing half-merged is
    // accumulated.
    if (reader_.MergeRepeatedPrograms() != 0) {
        reader_.RemoveAll();
        return false;
    }
    return true;
}

bool CQvrnxcmdAccu::ParseCountFile(std::u16string_view path) {
    int result = CQVRNXSysCount::kReadOk;
    try {
        result = reader_.ReadCountFile(path);
    } catch (const FileError& error) {
        reporter_.Report(msg::kCountFileReadFileError, std::u16string(path),
                         FileCauseText(error.Cause()));
        return false;
    }
    // A parse failure is reported without the path.
    if (result != CQVRNXSysCount::kReadOk) {
        reporter_.Report(msg::kCountFileParseError);
        return false;
    }
    return true;
}

void CQvrnxcmdAccu::PrepareForAccumulation() {
    PrepareAll(reader_.GetPrograms(), options_);
    // COPY-phrase programs get the same preparation as ordinary programs.
    PrepareAll(reader_.GetCopyWordPrograms(), options_);
}

int32_t CQvrnxcmdAccu::Accumulate() {
    CQVRNXAccumulation accumulation(reader_, reporter_);
    accumulation.Run();
    // Text 12013 takes two "%d": written first, failed second.
    platform::WriteOutputLine(
        FormatIntegers(Catalogue().Text(msg::kAccumulationResult),
                       {accumulation.GetWritten(), accumulation.GetFailed()}));
    // Process turns any non-zero failed count into exit code 1.
    return accumulation.GetFailed();
}

}  // namespace qvrnx
