// CobolSourceScanner.cpp - builds the analysed programs of a COBOL source line by line.
#include "core/analysis/CobolSourceScanner.h"

#include <memory>

#include "core/analysis/CobolKeywordLine.h"

namespace qvrnx {
namespace {

// Width of the sequence-number area at the start of each source line; the source text begins right
// after it.
constexpr size_t kNumberColumns = 6;

}  // namespace

void CobolSourceScanner::TakeLine(std::u16string_view line) {
    // Counted before any line is skipped, so recorded line numbers are physical and 1-based: the
    // third line of the file gets 3 even if earlier lines were dropped.
    ++lineCounter_;
    // Short lines are dropped only outside a PROCEDURE DIVISION; inside one they are still
    // recorded, carrying just their line number.
    if (line.size() < kNumberColumns && !insideProcedureDivision_) {
        return;
    }
    const CobolKeywordLine keywordLine = ReadKeywordLine(line);
    switch (keywordLine.keyword) {
        case CobolKeyword::ProgramId:
            StartProgram(keywordLine.programName);
            break;
        case CobolKeyword::ProcedureDivision:
            // current_ is set only by StartProgram, so a header before any PROGRAM-ID is ignored
            // rather than dereferencing a null program.
            if (programSeen_) {
                EnterProcedureDivision(line);
            }
            break;
        // Falls out with return rather than break, so the closing line is not recorded even though
        // the division was open.
        case CobolKeyword::EndProgram:
            // The END PROGRAM line itself is not recorded.
            insideProcedureDivision_ = false;
            return;
        case CobolKeyword::None:
            break;
    }
    // Reached for the header line itself right after EnterProcedureDivision, so the header becomes
    // the first recorded line of its program.
    if (insideProcedureDivision_) {
        RecordLine(line);
    }
}

void CobolSourceScanner::StartProgram(std::u16string_view name) {
    auto program = std::make_unique<CQVRNXCobolProgramInf>();
    program->SetProgramName(name);
    // current_ points at the object owned by the unique_ptr, and moving that pointer into the list
    // keeps the object in place, so current_ stays valid.
    current_ = program.get();
    programs_.push_back(std::move(program));
    // A new PROGRAM-ID closes any division still open for the previous program.
    insideProcedureDivision_ = false;
    programSeen_ = true;
}

void CobolSourceScanner::EnterProcedureDivision(std::u16string_view line) {
    insideProcedureDivision_ = true;
    headerSeen_ = true;
    current_->SetProcedureDivisionLine(lineCounter_);
    current_->SetProcedureDivisionSequence(ReadColumnNumber(line));
}

void CobolSourceScanner::RecordLine(std::u16string_view line) {
    auto recorded = std::make_unique<CQVRNXCobolLineInf>();
    recorded->SetLineNumber(lineCounter_);
    // Only lines inside a division reach here; a line shorter than the number area keeps its
    // default sequence number and text.
    if (line.size() >= kNumberColumns) {
        recorded->SetSequenceNumber(ReadColumnNumber(line));
        recorded->SetSourceText(line.substr(kNumberColumns));
    }
    current_->GetLines().push_back(std::move(recorded));
}

}  // namespace qvrnx
