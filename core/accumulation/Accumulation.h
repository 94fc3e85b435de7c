// Accumulation.h - CQVRNXAccumulation, which files every program read from a COUNT file into
// its COUNTLOG file and COPY-phrase companion.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Reporter.h"
#include "core/model/ProgramInf.h"
#include "core/model/RecordModes.h"

namespace qvrnx {

class CQVRNXSysCount;

class CQVRNXAccumulation {
  public:
    // Works on the reader's program lists and COUNTLOG folder; messages go to `reporter`.
    CQVRNXAccumulation(CQVRNXSysCount& reader, Reporter& reporter);

    // Files every selected program of the reader, then every CopyWord program. Sets the
    // written and failed counters.
    void Run();
    void RunCopyWord();

    int32_t GetWritten() const { return written_; }
    int32_t GetFailed() const { return failed_; }
    // Number of the message that describes the last check failure; 0 = none.
    int32_t GetMessage() const { return message_; }

    // Update-mode filing of the new test case of one program: 1, or 0 with the message set.
    int MergeTestCase(CQVRNXProgramInf& program);
    int MergeTestCase(CQVRNXProgramInfCopyWord& program);

    // Merges the units of the new test case into those of the existing one: 1, or 0 with the
    // message set.
    int MergeUnits(CQVRNXTestCaseInf& newTestCase, CQVRNXTestCaseInf& existing,
                   AccumulationMode mode);
    int MergeUnits(CQVRNXTestCaseInfCopyWord& newTestCase, CQVRNXTestCaseInfCopyWord& existing,
                   AccumulationMode mode);

    // NONUMBER: the line structure must be identical; counts are summed. 1, or 0 with the
    // message set.
    int AddCountsStrict(CQVRNXInSideProgramInf& existing, CQVRNXInSideProgramInf& newUnit);
    int AddCountsStrict(CQVRNXInSideProgramInfCopyWord& existing,
                        CQVRNXInSideProgramInfCopyWord& newUnit);

    // NUMBER: the existing unit takes the new unit's line set, summing where a line existed.
    void MergeLinesByNumber(CQVRNXInSideProgramInf& newUnit, CQVRNXInSideProgramInf& existing,
                            int32_t& inserted, int32_t& deleted);
    void MergeLinesByNumber(CQVRNXInSideProgramInfCopyWord& newUnit,
                            CQVRNXInSideProgramInfCopyWord& existing, int32_t& inserted,
                            int32_t& deleted);

  private:
    // Files every selected program of one list.
    template <class Programs>
    void RunList(Programs& programs);
    // Merges (Update mode) or trims (New mode) one program and writes its COUNTLOG file; true
    // when the file was written.
    template <class Program>
    bool FileProgram(Program& program);
    template <class Program>
    bool WriteCountLog(const Program& program, const std::u16string& path);
    // Removes the companion file left by an earlier run once the program's new COUNTLOG is in
    // place, unless this run writes a new companion; a failure to remove it is ignored.
    void RemoveStaleCompanion(const CQVRNXProgramInf& program);
    void RemoveStaleCompanion(const CQVRNXProgramInfCopyWord&) {}
    // The COUNTLOG file of `programName` in the reader's COUNTLOG folder: the normal file,
    // or the COPY-phrase companion.
    std::u16string CountLogPath(std::u16string_view programName, bool companion) const;

    template <class Program>
    int MergeTestCaseOf(Program& program);
    template <class TestCase>
    int MergeUnitsOf(TestCase& newTestCase, TestCase& existing, AccumulationMode mode);
    template <class Unit>
    int AddCountsStrictOf(Unit& existing, Unit& newUnit);
    template <class Unit>
    void MergeLinesByNumberOf(Unit& newUnit, Unit& existing, int32_t& inserted, int32_t& deleted);
    // Sets the message and returns 0, the failure result of the merge steps.
    int Fail(int32_t messageId);

    int32_t written_ = 0;
    int32_t failed_ = 0;
    int32_t checkOnly_ = 0;
    int32_t message_ = 0;
    CQVRNXSysCount& reader_;
    Reporter& reporter_;
};

}  // namespace qvrnx
