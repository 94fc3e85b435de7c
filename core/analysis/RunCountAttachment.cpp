// RunCountAttachment.cpp - CQVRNXAnalyzeCobol::AttachRunCounts: checks the analysed programs
// against one COUNTLOG test case and copies its run counts onto the source lines.
#include "core/analysis/AnalyzeCobol.h"

#include <cstdint>

#include "core/base/AsciiCase.h"
#include "core/base/DecimalText.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {
namespace {

// "%s %d": a program name and a line or sequence number.
std::u16string NameAndNumber(std::u16string_view name, int32_t number) {
    return std::u16string(name) + u" " + DecimalText(number);
}

// The number by which a source line is matched: its sequence number when the COUNTLOG holds
// sequence numbers, else its physical line number.
int32_t MatchNumber(const CQVRNXCobolLineInf& line, AccumulationMode mode) {
    return mode == AccumulationMode::Number ? line.GetSequenceNumber() : line.GetLineNumber();
}

// Lines up the source lines with the unit's counted lines as a merge join over two ascending
// lists: COUNTLOG lines whose number lies behind the current source line are passed over, an
// equal number gives the source line its run count, and a greater one waits for a later
// source line. A source line without its COUNTLOG line keeps -1.
//
// (Moving the cursor on only one step per source line, or not at all once a COUNTLOG line
// has waited, would leave every later line without its count as soon as the COUNTLOG names
// a line that the source lacks.)
void LineUpRunCounts(CQVRNXCobolProgramInf& program, const CQVRNXInSideProgramInf& unit,
                     AccumulationMode mode) {
    const auto& counted = unit.GetLines();
    auto cursor = counted.begin();
    for (auto& line : program.GetLines()) {
        line->SetRunCount(CQVRNXLineInf::kNoRunCount);
        const int32_t number = MatchNumber(*line, mode);
        while (cursor != counted.end() && cursor->GetLineNumber() < number) {
            ++cursor;
        }
        if (cursor != counted.end() && cursor->GetLineNumber() == number) {
            line->SetRunCount(cursor->GetRunCount());
            ++cursor;
        }
    }
}

}  // namespace

int CQVRNXAnalyzeCobol::AttachRunCounts(const CQVRNXTestCaseInf& testCase, AccumulationMode mode) {
    const int32_t unitCount = testCase.GetProgramUnitCount();
    if (unitCount != static_cast<int64_t>(programs_.size())) {
        reporter_.Report(msg::kSourceProgramCountMismatch, DecimalText(unitCount),
                         DecimalText(static_cast<int64_t>(programs_.size())));
        return kProgramCountDiffers;
    }
    const auto& units = testCase.GetProgramUnits();
    auto unit = units.begin();
    for (auto program = programs_.begin(); program != programs_.end() && unit != units.end();
         ++program, ++unit) {
        const int result = AttachUnit(**program, **unit, mode);
        if (result != kAttached) {
            return result;
        }
    }
    return kAttached;
}

int CQVRNXAnalyzeCobol::AttachUnit(CQVRNXCobolProgramInf& program,
                                   const CQVRNXInSideProgramInf& unit, AccumulationMode mode) {
    if (!EqualsIgnoringCase(unit.GetUnitName(), program.GetProgramName())) {
        reporter_.Report(msg::kSourceProgramIdMismatch, unit.GetUnitName(),
                         program.GetProgramName());
        return kProgramNameDiffers;
    }
    const int32_t header = mode == AccumulationMode::Number ? program.GetProcedureDivisionSequence()
                                                            : program.GetProcedureDivisionLine();
    if (header != unit.GetProcedureDivisionLine()) {
        reporter_.Report(msg::kSourceProcedureLineMismatch,
                         NameAndNumber(unit.GetUnitName(), unit.GetProcedureDivisionLine()),
                         NameAndNumber(program.GetProgramName(), header));
        return kProcedureDivisionDiffers;
    }
    LineUpRunCounts(program, unit, mode);
    return kAttached;
}

}  // namespace qvrnx
