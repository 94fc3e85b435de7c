// CountLogRecords.h - the record layouts of a COUNTLOG file, written and read once for both
// record flavours.
//
// Each record writes its class marker, its stored fields and then its children in list order.
// Reading makes each child as its record arrives and appends it without counting it again;
// lists never grow ahead of the input, and a negative stored count reads no children.
#pragma once

#include <cstdint>
#include <memory>

#include "core/countlog/ArchiveReader.h"
#include "core/countlog/ArchiveWriter.h"
#include "core/model/ProgramInf.h"

namespace qvrnx {

// The first marker of a class in a stream writes its full header (name and schema); later markers
// write only its index.
template <class Record>
void WriteMarker(ArchiveWriter& archive) {
    archive.WriteClassMarker(Record::kClassName, Record::kSchema);
}

// The count written is the number of records that follow, so the file always reads back.
template <class List>
void WriteCount(ArchiveWriter& archive, const List& children) {
    // The reader takes this count as the number of child records to read, so it must equal the
    // number written after it.
    archive.WriteInt32(static_cast<int32_t>(children.size()));
}

// The field order must match ReadLineFields exactly. All three fields are Int32, so a swap would
// still read back without any error, just into the wrong fields.
inline void WriteLineFields(ArchiveWriter& archive, const CQVRNXLineInf& line) {
    archive.WriteInt32(line.GetLineNumber());
    archive.WriteInt32(line.GetRunCount());
    archive.WriteInt32(line.GetThirdWord());
}

inline void WriteLineFields(ArchiveWriter& archive, const CQVRNXLineInfCopyWord& line) {
    archive.WriteText(line.GetLineKey());
    archive.WriteText(line.GetStatementText());
    archive.WriteInt32(line.GetRunCount());
    archive.WriteInt32(line.GetFourthWord());
}

// Fields are read in the order WriteLineFields wrote them, straight into the setters.
inline void ReadLineFields(ArchiveReader& archive, CQVRNXLineInf& line) {
    line.SetLineNumber(archive.ReadInt32());
    line.SetRunCount(archive.ReadInt32());
    line.SetThirdWord(archive.ReadInt32());
}

// The copy-word line carries two texts ahead of its numbers; the narrow or Unicode form of each is
// resolved by ReadText.
inline void ReadLineFields(ArchiveReader& archive, CQVRNXLineInfCopyWord& line) {
    line.SetLineKey(archive.ReadText());
    line.SetStatementText(archive.ReadText());
    line.SetRunCount(archive.ReadInt32());
    line.SetFourthWord(archive.ReadInt32());
}

template <class Line>
void WriteLine(ArchiveWriter& archive, const Line& line) {
    WriteMarker<Line>(archive);
    WriteLineFields(archive, line);
}

// The line count sits before the procedure-division line while the lines follow both, and
// ReadProgramUnit reads the same sequence.
template <class Unit>
void WriteProgramUnit(ArchiveWriter& archive, const Unit& unit) {
    WriteMarker<Unit>(archive);
    archive.WriteText(unit.GetUnitName());
    WriteCount(archive, unit.GetLines());
    archive.WriteInt32(unit.GetProcedureDivisionLine());
    for (const auto& line : unit.GetLines()) {
        WriteLine(archive, line);
    }
}

// Dates and times come after the unit count but before the units themselves, and ReadTestCase
// mirrors this order.
template <class TestCase>
void WriteTestCase(ArchiveWriter& archive, const TestCase& testCase) {
    WriteMarker<TestCase>(archive);
    archive.WriteText(testCase.GetTestCaseName());
    archive.WriteInt32(testCase.GetWord8());
    archive.WriteInt32(testCase.GetInsertedLines());
    archive.WriteInt32(testCase.GetDeletedLines());
    WriteCount(archive, testCase.GetProgramUnits());
    archive.WriteText(testCase.GetFirstDate());
    archive.WriteText(testCase.GetFirstTime());
    archive.WriteText(testCase.GetLastDate());
    archive.WriteText(testCase.GetLastTime());
    for (const auto& unit : testCase.GetProgramUnits()) {
        WriteProgramUnit(archive, *unit);
    }
}

// The program record opens the file, so its marker is the first class the reader meets, and the
// reader checks it against Program::kClassName.
template <class Program>
void WriteProgram(ArchiveWriter& archive, const Program& program) {
    WriteMarker<Program>(archive);
    archive.WriteText(program.GetProgramName());
    archive.WriteText(program.GetSourceFileName());
    archive.WriteText(program.GetCsvFileName());
    archive.WriteText(program.GetExclusionFileName());
    archive.WriteInt32(program.GetAccumulationMode());
    archive.WriteInt32(program.GetFormatWord());
    WriteCount(archive, program.GetTestCases());
    archive.WriteText(program.GetFirstDate());
    archive.WriteText(program.GetFirstTime());
    archive.WriteText(program.GetLastDate());
    archive.WriteText(program.GetLastTime());
    archive.WriteText(program.GetCurrentTestCaseName());
    archive.WriteInt32(program.GetTrailingWord());
    for (const auto& testCase : program.GetTestCases()) {
        WriteTestCase(archive, *testCase);
    }
}

// Reads `count` records with `readChild` and hands each to `add` as it arrives.
template <class ReadChild, class Add>
void ReadChildren(int32_t count, ReadChild readChild, Add add) {
    // A zero or negative count runs no iterations. Children are added one at a time, so a count
    // larger than the input fails with EndOfFile when the records run out, not through an upfront
    // reservation.
    for (int32_t i = 0; i < count; ++i) {
        add(readChild());
    }
}

template <class Line>
Line ReadLine(ArchiveReader& archive) {
    // The marker is checked before the line is built, so a record of the wrong class is refused
    // before any of its fields are read.
    archive.ReadClassMarker(Line::kClassName);
    Line line;
    ReadLineFields(archive, line);
    return line;
}

template <class Unit>
std::unique_ptr<Unit> ReadProgramUnit(ArchiveReader& archive) {
    archive.ReadClassMarker(Unit::kClassName);
    auto unit = Unit::Create();
    unit->SetUnitName(archive.ReadText());
    // The loop bound below comes from GetLineCount after this set, so the stored count decides how
    // many line records are read.
    unit->SetLineCount(archive.ReadInt32());
    unit->SetProcedureDivisionLine(archive.ReadInt32());
    ReadChildren(
        unit->GetLineCount(), [&] { return ReadLine<typename Unit::Line>(archive); },
        [&](auto line) { unit->AddLine(std::move(line), true); });
    return unit;
}

template <class TestCase>
std::unique_ptr<TestCase> ReadTestCase(ArchiveReader& archive) {
    archive.ReadClassMarker(TestCase::kClassName);
    auto testCase = TestCase::Create();
    testCase->SetTestCaseName(archive.ReadText());
    testCase->SetWord8(archive.ReadInt32());
    testCase->SetInsertedLines(archive.ReadInt32());
    testCase->SetDeletedLines(archive.ReadInt32());
    // This stored count bounds the unit loop below and is read before the four date and time
    // texts.
    testCase->SetProgramUnitCount(archive.ReadInt32());
    testCase->SetFirstDate(archive.ReadText());
    testCase->SetFirstTime(archive.ReadText());
    testCase->SetLastDate(archive.ReadText());
    testCase->SetLastTime(archive.ReadText());
    ReadChildren(
        testCase->GetProgramUnitCount(),
        [&] { return ReadProgramUnit<typename TestCase::ProgramUnit>(archive); },
        [&](auto unit) { testCase->AddProgramUnit(std::move(unit), true); });
    return testCase;
}

template <class Program>
std::unique_ptr<Program> ReadProgram(ArchiveReader& archive) {
    // If any marker or read below throws, the partly built tree is released by its unique_ptr as
    // the exception unwinds.
    archive.ReadClassMarker(Program::kClassName);
    auto program = Program::Create();
    program->SetProgramName(archive.ReadText());
    program->SetSourceFileName(archive.ReadText());
    program->SetCsvFileName(archive.ReadText());
    program->SetExclusionFileName(archive.ReadText());
    program->SetAccumulationMode(archive.ReadInt32());
    program->SetFormatWord(archive.ReadInt32());
    program->SetTestCaseCount(archive.ReadInt32());
    program->SetFirstDate(archive.ReadText());
    program->SetFirstTime(archive.ReadText());
    program->SetLastDate(archive.ReadText());
    program->SetLastTime(archive.ReadText());
    program->SetCurrentTestCaseName(archive.ReadText());
    // The trailing word comes after all the texts and before the test-case records, matching
    // WriteProgram.
    program->SetTrailingWord(archive.ReadInt32());
    ReadChildren(
        program->GetTestCaseCount(),
        [&] { return ReadTestCase<typename Program::TestCase>(archive); },
        [&](auto testCase) { program->AddTestCase(std::move(testCase), true); });
    return program;
}

}  // namespace qvrnx
