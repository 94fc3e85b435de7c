// Accumulation.cpp - CQVRNXAccumulation: New and Update filing of every program read from a
// COUNT file, and the merge rules for test cases, program units and lines.
//
// Each rule is written once as a template over the record flavour; the line-level rules live
// in LineMerge.cpp, and the flavours differ here only in the name of the file they are
// written to.
#include "core/accumulation/Accumulation.h"

#include <exception>
#include <new>
#include <type_traits>

#include "core/base/CoreErrors.h"
#include "core/countfile/SysCount.h"
#include "core/countlog/CountLogFile.h"
#include "core/countlog/CountLogMessages.h"
#include "core/countlog/CountLogNames.h"
#include "core/merge/LineMerge.h"
#include "core/merge/UnitMerge.h"
#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageIds.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"

namespace qvrnx {
namespace {

// --- Programs.

// New mode: the program keeps only its first new test case, filed under the current test case
// name, and takes that test case's dates; the file names of earlier reports are dropped.
template <class Program>
void KeepOnlyNewTestCase(Program& program) {
    // The three report file names are cleared before the walk, so they are dropped even when no
    // test case carries a new mark and every test case is then removed.
    program.SetCsvFileName(u"");
    program.SetExclusionFileName(u"");
    program.SetSourceFileName(u"");
    // Only the first test case with a non-zero new mark survives; a later new-marked one is
    // removed like an old one, so marks 0,1,0,1 leave just the second test case.
    bool kept = false;
    // The position moves either by the increment on a kept test case or by taking what
    // RemoveTestCaseAt returns, so the loop never steps from a removed entry.
    for (auto position = program.GetHeadPosition(); !program.IsEnd(position);) {
        auto& testCase = **position;
        if (!kept && testCase.GetNewMark() != 0) {
            kept = true;
            testCase.SetTestCaseName(program.GetCurrentTestCaseName());
            program.SetFirstDate(testCase.GetFirstDate());
            program.SetFirstTime(testCase.GetFirstTime());
            program.SetLastDate(testCase.GetLastDate());
            program.SetLastTime(testCase.GetLastTime());
            ++position;
        } else {
            position = program.RemoveTestCaseAt(position);
        }
    }
}

// Picks the COPY-phrase companion path for the CopyWord flavour when FileProgram builds the
// COUNTLOG path.
template <class Program>
constexpr bool kIsCompanion = std::is_same_v<Program, CQVRNXProgramInfCopyWord>;

}  // namespace

CQVRNXAccumulation::CQVRNXAccumulation(CQVRNXSysCount& reader, Reporter& reporter)
    : reader_(reader), reporter_(reporter) {}

// The counters are reset only here, so a call to RunCopyWord on its own adds to whatever the last
// Run left; CopyWord programs are filed after the normal ones, which RemoveStaleCompanion relies
// on.
void CQVRNXAccumulation::Run() {
    written_ = 0;
    failed_ = 0;
    RunList(reader_.GetPrograms());
    RunCopyWord();
}

void CQVRNXAccumulation::RunCopyWord() {
    RunList(reader_.GetCopyWordPrograms());
}

int CQVRNXAccumulation::MergeTestCase(CQVRNXProgramInf& program) {
    return MergeTestCaseOf(program);
}

int CQVRNXAccumulation::MergeTestCase(CQVRNXProgramInfCopyWord& program) {
    return MergeTestCaseOf(program);
}

int CQVRNXAccumulation::MergeUnits(CQVRNXTestCaseInf& newTestCase, CQVRNXTestCaseInf& existing,
                                   AccumulationMode mode) {
    return MergeUnitsOf(newTestCase, existing, mode);
}

int CQVRNXAccumulation::MergeUnits(CQVRNXTestCaseInfCopyWord& newTestCase,
                                   CQVRNXTestCaseInfCopyWord& existing, AccumulationMode mode) {
    return MergeUnitsOf(newTestCase, existing, mode);
}

int CQVRNXAccumulation::AddCountsStrict(CQVRNXInSideProgramInf& existing,
                                        CQVRNXInSideProgramInf& newUnit) {
    return AddCountsStrictOf(existing, newUnit);
}

int CQVRNXAccumulation::AddCountsStrict(CQVRNXInSideProgramInfCopyWord& existing,
                                        CQVRNXInSideProgramInfCopyWord& newUnit) {
    return AddCountsStrictOf(existing, newUnit);
}

void CQVRNXAccumulation::MergeLinesByNumber(CQVRNXInSideProgramInf& newUnit,
                                            CQVRNXInSideProgramInf& existing, int32_t& inserted,
                                            int32_t& deleted) {
    MergeLinesByNumberOf(newUnit, existing, inserted, deleted);
}

void CQVRNXAccumulation::MergeLinesByNumber(CQVRNXInSideProgramInfCopyWord& newUnit,
                                            CQVRNXInSideProgramInfCopyWord& existing,
                                            int32_t& inserted, int32_t& deleted) {
    MergeLinesByNumberOf(newUnit, existing, inserted, deleted);
}

template <class Programs>
void CQVRNXAccumulation::RunList(Programs& programs) {
    for (auto& program : programs) {
        // Null entries and unselected programs are skipped without counting as failed.
        if (!program || program->GetSelected() == 0) {
            continue;
        }
        // A name read from the COUNT file never leads the COUNTLOG out of its folder.
        if (!platform::IsUsableInFileName(program->GetProgramName())) {
            ++failed_;
            reporter_.Report(msg::kNameNotUsableInFileName, program->GetProgramName());
            continue;
        }
        // A memory failure is caught per program, so the rest of the list is still filed; message_
        // is cleared so a half-set check message does not reach the next program.
        try {
            if (FileProgram(*program)) {
                // The old companion is removed only after the new COUNTLOG was written; a failed
                // merge or write leaves it in place.
                RemoveStaleCompanion(*program);
            }
        } catch (const std::bad_alloc&) {
            ++failed_;
            message_ = 0;
            reporter_.Report(Message{msg::kCountLogWriteMemory, {}, {}, program->GetProgramName()});
        }
    }
}

template <class Program>
bool CQVRNXAccumulation::FileProgram(Program& program) {
    // New mode trims without any compatibility check; every other create mode must merge first,
    // and a refused merge writes nothing.
    if (CreateModeOf(program.GetCreateMode()) == CreateMode::New) {
        KeepOnlyNewTestCase(program);
    } else if (MergeTestCaseOf(program) == 0) {
        // The check message is reported with the program name in front, then cleared so the next
        // program starts without it.
        if (message_ != 0) {
            reporter_.Report(Message{message_, {}, {}, program.GetProgramName()});
        }
        ++failed_;
        message_ = 0;
        return false;
    }
    return WriteCountLog(program, CountLogPath(program.GetProgramName(), kIsCompanion<Program>));
}

template <class Program>
bool CQVRNXAccumulation::WriteCountLog(const Program& program, const std::u16string& path) {
    // Only file, archive and memory errors become a reported failure here; any other exception
    // leaves this method. The exception_ptr lets one message builder describe all three kinds.
    std::exception_ptr failure;
    try {
        StoreCountLog(path, program);
    } catch (const FileError&) {
        failure = std::current_exception();
    } catch (const ArchiveError&) {
        failure = std::current_exception();
    } catch (const std::bad_alloc&) {
        failure = std::current_exception();
    }
    if (!failure) {
        ++written_;
        return true;
    }
    ++failed_;
    // The message names the file, so it stands without the program name in front.
    reporter_.Report(CountLogFailureMessage(CountLogAccess::Writing, path, failure));
    return false;
}

void CQVRNXAccumulation::RemoveStaleCompanion(const CQVRNXProgramInf& program) {
    const CQVRNXProgramInfCopyWord* copyWord =
        reader_.FindCopyWordProgram(program.GetProgramName());
    // A selected CopyWord program of the same name writes its own companion later in the run, so
    // that file is left for it.
    if (copyWord != nullptr && copyWord->GetSelected() != 0) {
        return;
    }
    platform::RemoveFile(CountLogPath(program.GetProgramName(), true));
}

std::u16string CQVRNXAccumulation::CountLogPath(std::u16string_view programName,
                                                bool companion) const {
    const std::u16string& folder = reader_.GetCountLogFolder();
    return companion ? CompanionPath(folder, programName)
                     : qvrnx::CountLogPath(folder, programName);
}

template <class Program>
int CQVRNXAccumulation::MergeTestCaseOf(Program& program) {
    using TestCase = typename Program::TestCase;
    // Each program starts as a full merge with no message set.
    checkOnly_ = 0;
    message_ = 0;
    const std::u16string name = program.GetCurrentTestCaseName();

    TestCase* newTestCase = nullptr;
    typename Program::Position newPosition{};
    TestCase* sameName = nullptr;
    // The scan stops at the first new-marked test case, so sameName is only ever a test case
    // before it; with names A, B and then a new one, and the current name A, the new counts go
    // into A.
    for (auto position = program.GetHeadPosition(); !program.IsEnd(position);) {
        const auto current = position;
        TestCase* testCase = program.GetNext(position);
        if (testCase->GetNewMark() != 0) {
            newTestCase = testCase;
            newPosition = current;
            program.SetLastDate(testCase->GetLastDate());
            program.SetLastTime(testCase->GetLastTime());
            break;
        }
        if (testCase->GetTestCaseName() == name) {
            sameName = testCase;
        }
    }
    if (newTestCase == nullptr) {
        // Nothing was read for this program: there is nothing to file.
        return Fail(msg::kInternalError);
    }

    const AccumulationMode mode = AccumulationModeOf(program.GetAccumulationMode());
    // When a test case of the current name exists, the new counts are added into it and the new
    // test case is removed, so the COUNTLOG holds one test case per name; the unit counts must
    // match first.
    if (sameName != nullptr) {
        if (sameName->GetProgramUnitCount() != newTestCase->GetProgramUnitCount()) {
            return Fail(msg::kProgramCountMismatch);
        }
        if (MergeUnitsOf(*newTestCase, *sameName, mode) == 0) {
            return 0;
        }
        // The new test case is removed only after the merge succeeded; on failure it stays in the
        // list and 0 is returned.
        program.RemoveTestCaseAt(newPosition);
        return 1;
    }

    // Without a same-named test case the new one is kept on its own, but it must still fit the
    // first test case; when that first one is the new one itself there is nothing to check.
    TestCase& first = *program.GetTestCases().front();
    if (first.GetNewMark() == 0) {
        if (first.GetProgramUnitCount() != newTestCase->GetProgramUnitCount()) {
            return Fail(msg::kProgramCountMismatch);
        }
        // checkOnly_ makes MergeUnitsOf and AddCountsStrictOf check the structure without changing
        // counts; it is reset before the result is looked at, so a refusal also leaves later
        // merges adding counts.
        checkOnly_ = 1;
        const int compatible = MergeUnitsOf(*newTestCase, first, mode);
        checkOnly_ = 0;
        if (compatible == 0) {
            return 0;
        }
    }
    // The first date and time come from the program's last date and time, which the scan above
    // took from the new test case.
    newTestCase->SetTestCaseName(name);
    newTestCase->SetFirstDate(program.GetLastDate());
    newTestCase->SetFirstTime(program.GetLastTime());
    if (newTestCase->GetLastDate().empty()) {
        newTestCase->SetLastDate(program.GetLastDate());
        newTestCase->SetLastTime(program.GetLastTime());
    }
    return 1;
}

template <class TestCase>
int CQVRNXAccumulation::MergeUnitsOf(TestCase& newTestCase, TestCase& existing,
                                     AccumulationMode mode) {
    // The step follows checkOnly_, so the same merge code serves both the compatibility check and
    // the real addition.
    const MergeStep step = checkOnly_ != 0 ? MergeStep::CheckOnly : MergeStep::AddCounts;
    // MergeTestCaseInto gives 0 on success or a message number, turned here into the 1 or 0 of the
    // merge steps.
    const int messageId = MergeTestCaseInto(existing, newTestCase, mode, step);
    return messageId == 0 ? 1 : Fail(messageId);
}

template <class Unit>
int CQVRNXAccumulation::AddCountsStrictOf(Unit& existing, Unit& newUnit) {
    const int messageId = qvrnx::AddCountsStrict(existing, newUnit, checkOnly_ != 0);
    return messageId == 0 ? 1 : Fail(messageId);
}

template <class Unit>
void CQVRNXAccumulation::MergeLinesByNumberOf(Unit& newUnit, Unit& existing, int32_t& inserted,
                                              int32_t& deleted) {
    qvrnx::MergeLinesByNumber(newUnit, existing, inserted, deleted);
}

// Every merge step fails through here, so message_ always holds the reason of the latest refusal
// until FileProgram or MergeTestCaseOf clears it.
int CQVRNXAccumulation::Fail(int32_t messageId) {
    message_ = messageId;
    return 0;
}

}  // namespace qvrnx
