// CopyWordTree.h - collects the COPY rows of a COUNT information file into the CopyWord tree.
#pragma once

#include <list>
#include <memory>
#include <string_view>

#include "core/model/ProgramInf.h"

namespace qvrnx {

// In COPY-phrase mode every COPY row becomes a CopyWord line. A new CopyWord program (with its
// test case) is started whenever the program record of the normal tree changes, and a new
// CopyWord unit whenever its unit record changes, so that each program section gets its own
// CopyWord program even when two sections carry the same name.
class CopyWordTreeBuilder {
  public:
    using Programs = std::list<std::unique_ptr<CQVRNXProgramInfCopyWord>>;

    explicit CopyWordTreeBuilder(Programs& programs) : programs_(programs) {}

    // The normal tree has a different current program (or none): the next COPY row starts a
    // new CopyWord program.
    void SourceProgramChanged() {
        program_ = nullptr;
        testCase_ = nullptr;
        unit_ = nullptr;
    }
    // The normal tree has a different current unit (or none): the next COPY row starts a new
    // CopyWord unit.
    void SourceUnitChanged() { unit_ = nullptr; }

    // Adds the COPY row `row` (its line-number field `lineNumberField`) below the CopyWord
    // counterparts of `program` and `unit`.
    void AddRow(std::u16string_view row, std::u16string_view lineNumberField,
                const CQVRNXProgramInf& program, const CQVRNXInSideProgramInf& unit);

  private:
    void StartProgram(const CQVRNXProgramInf& program);
    void StartUnit(const CQVRNXInSideProgramInf& unit);

    Programs& programs_;
    CQVRNXProgramInfCopyWord* program_ = nullptr;
    CQVRNXTestCaseInfCopyWord* testCase_ = nullptr;
    CQVRNXInSideProgramInfCopyWord* unit_ = nullptr;
};

}  // namespace qvrnx
