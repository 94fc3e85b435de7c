// CopyWordTree.cpp - collects the COPY rows of a COUNT information file into the CopyWord tree.
#include "core/countfile/CopyWordTree.h"

#include "core/countfile/CountFileLine.h"

namespace qvrnx {

// The CopyWord program and unit are created lazily, only when a COPY row arrives after
// SourceProgramChanged or SourceUnitChanged cleared them, so sections without COPY rows leave no
// empty CopyWord entries.
void CopyWordTreeBuilder::AddRow(std::u16string_view row, std::u16string_view lineNumberField,
                                 const CQVRNXProgramInf& program,
                                 const CQVRNXInSideProgramInf& unit) {
    if (program_ == nullptr) {
        StartProgram(program);
    }
    // Checked after the program, because StartProgram clears unit_ and StartUnit needs testCase_
    // already set.
    if (unit_ == nullptr) {
        StartUnit(unit);
    }
    // The line key is the trimmed line-number field and the run count is read as from an ordinary
    // row (unitStart false), so a row without a count gives -1.
    unit_->AddLine(CQVRNXLineInfCopyWord(CopyRowKey(lineNumberField), CopyRowStatement(row),
                                         RunCountOf(row, false), 0));
}

void CopyWordTreeBuilder::StartProgram(const CQVRNXProgramInf& program) {
    auto copyProgram = CQVRNXProgramInfCopyWord::Create();
    copyProgram->SetProgramName(program.GetProgramName());
    copyProgram->SetFirstDate(program.GetFirstDate());
    copyProgram->SetLastDate(program.GetLastDate());
    copyProgram->SetFirstTime(program.GetFirstTime());
    copyProgram->SetLastTime(program.GetLastTime());
    CQVRNXTestCaseInfCopyWord* testCase =
        copyProgram->AddTestCase(CQVRNXTestCaseInfCopyWord::Create());
    programs_.push_back(std::move(copyProgram));
    // Taken from the list after the move, since copyProgram no longer holds the object.
    program_ = programs_.back().get();
    testCase_ = testCase;
    unit_ = nullptr;
}

void CopyWordTreeBuilder::StartUnit(const CQVRNXInSideProgramInf& unit) {
    unit_ = testCase_->AddProgramUnit(std::make_unique<CQVRNXInSideProgramInfCopyWord>(
        unit.GetUnitName(), unit.GetProcedureDivisionLine()));
}

}  // namespace qvrnx
