// CobolKeywordLine.h - what one fixed-format COBOL source line says to the analysis: its
// number in columns 1 to 6, and whether it is a PROGRAM-ID (with the program's name),
// PROCEDURE DIVISION or END PROGRAM line.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qvrnx {

enum class CobolKeyword { None, ProgramId, ProcedureDivision, EndProgram };

struct CobolKeywordLine {
    CobolKeyword keyword = CobolKeyword::None;
    // The program's name, for PROGRAM-ID lines only.
    std::u16string programName;
};

// The decimal number in columns 1 to 6: leading blanks skipped, reading stops at the first
// non-digit; 0 when there is none. Only the first six characters of `line` are looked at.
int32_t ReadColumnNumber(std::u16string_view line);

// The keyword of a line of at least 7 characters whose column 7 is blank; None for any other
// line. The keywords are compared without regard to case.
CobolKeywordLine ReadKeywordLine(std::u16string_view line);

}  // namespace qvrnx
