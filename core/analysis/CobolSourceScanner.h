// CobolSourceScanner.h - builds the analysed programs of a COBOL source from its lines, one
// physical line at a time.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/analysis/AnalyzeCobol.h"

namespace qvrnx {

// Follows the PROGRAM-ID, PROCEDURE DIVISION and END PROGRAM lines and records every line
// from a PROCEDURE DIVISION header to the end of its program. New programs are appended to
// the list it is given.
class CobolSourceScanner {
  public:
    explicit CobolSourceScanner(CQVRNXAnalyzeCobol::Programs& programs) : programs_(programs) {}

    // The next physical line of the file, without its line end.
    void TakeLine(std::u16string_view line);

    bool ProgramSeen() const { return programSeen_; }
    bool HeaderSeen() const { return headerSeen_; }

  private:
    void StartProgram(std::u16string_view name);
    void EnterProcedureDivision(std::u16string_view line);
    void RecordLine(std::u16string_view line);

    CQVRNXAnalyzeCobol::Programs& programs_;
    CQVRNXCobolProgramInf* current_ = nullptr;
    bool programSeen_ = false;
    bool headerSeen_ = false;
    bool insideProcedureDivision_ = false;
    int32_t lineCounter_ = 0;
};

}  // namespace qvrnx
