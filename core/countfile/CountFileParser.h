// CountFileParser.h - turns the lines of a COUNT information file into program records.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/Reporter.h"
#include "core/countfile/CopyWordTree.h"
#include "core/model/ProgramInf.h"

namespace qvrnx {

class CountFileLines;

// One pass over an open working copy. Page header lines start program records, section lines
// name and list them, and statement tables fill them with units and lines; in COPY-phrase
// mode COPY rows go to the CopyWord tree.
class CountFileParser {
  public:
    using Programs = std::list<std::unique_ptr<CQVRNXProgramInf>>;
    using CopyWordPrograms = CopyWordTreeBuilder::Programs;

    // Results of Parse.
    static constexpr int kOk = 0;
    static constexpr int kFailed = -1;
    static constexpr int kFormatError = -3;

    CountFileParser(Programs& programs, CopyWordPrograms& copyWordPrograms, bool copyWordMode,
                    Reporter& reporter);

    // Reads `reader` to its end: kOk, kFailed (no program section or no line, reported as
    // 10047 or 10046) or kFormatError (reported as 10043). Read faults (FileError) and lack of
    // memory (std::bad_alloc) pass through; the lists keep what was built.
    int Parse(CountFileLines& reader);

  private:
    bool HandleLine(CountFileLines& reader, const std::u16string& line);
    void StartProgram(std::u16string_view pageHeaderLine);
    void TakeDateAndTime(std::u16string_view pageHeaderLine, CQVRNXProgramInf& program);
    bool HandleSectionLine(std::u16string_view line);
    void DropCurrentProgram();
    void DiscardUnlistedProgram();

    bool ReadStatementTable(CountFileLines& reader);
    void CloseStatementTable(CountFileLines& reader);
    bool HandleNumberedRow(std::u16string_view row, std::u16string_view lineNumberField,
                           int32_t& previousLineNumber);
    void StartUnit(std::u16string_view row, int32_t lineNumber);
    bool HandleCopyRow(std::u16string_view row, std::u16string_view lineNumberField);

    int Finish();
    int FormatError();

    Programs& programs_;
    bool copyWordMode_;
    Reporter& reporter_;
    CopyWordTreeBuilder copyWordTree_;

    // The current program while it is not yet listed; freed when it is dropped or replaced.
    std::unique_ptr<CQVRNXProgramInf> unlisted_;
    CQVRNXProgramInf* program_ = nullptr;
    CQVRNXTestCaseInf* testCase_ = nullptr;
    CQVRNXInSideProgramInf* unit_ = nullptr;
    // The program whose test case holds the current unit.
    const CQVRNXProgramInf* unitOwner_ = nullptr;
    bool inSection_ = false;
    bool sectionFound_ = false;
    bool lineFound_ = false;
};

}  // namespace qvrnx
