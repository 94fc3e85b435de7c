// CobolProgramInf.h - the analysed COBOL source: CQVRNXCobolProgramInf (one program from its
// PROCEDURE DIVISION header to its end) and CQVRNXCobolLineInf (one physical line of it).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace qvrnx {

class CQVRNXCobolLineInf {
  public:
    // -1 after analysis: no counted statement on this line.
    int32_t GetRunCount() const { return runCount_; }
    void SetRunCount(int32_t count) { runCount_ = count; }
    // The text from column 7 on (indicator column included), without the line end.
    const std::u16string& GetSourceText() const { return sourceText_; }
    void SetSourceText(std::u16string_view text) { sourceText_ = text; }
    // Hands the text over and leaves the line without it (for a model that takes the lines of
    // an analysis it owns).
    std::u16string ReleaseSourceText() { return std::move(sourceText_); }
    // The number in columns 1 to 6; 0 when there is none.
    int32_t GetSequenceNumber() const { return sequenceNumber_; }
    void SetSequenceNumber(int32_t number) { sequenceNumber_ = number; }
    // The physical line number in the file, from 1.
    int32_t GetLineNumber() const { return lineNumber_; }
    void SetLineNumber(int32_t number) { lineNumber_ = number; }

  private:
    int32_t runCount_ = -1;
    std::u16string sourceText_;
    int32_t sequenceNumber_ = 0;
    int32_t lineNumber_ = 0;
};

class CQVRNXCobolProgramInf {
  public:
    using Lines = std::list<std::unique_ptr<CQVRNXCobolLineInf>>;

    int32_t GetProcedureDivisionLine() const { return procedureDivisionLine_; }
    void SetProcedureDivisionLine(int32_t line) { procedureDivisionLine_ = line; }
    int32_t GetProcedureDivisionSequence() const { return procedureDivisionSequence_; }
    void SetProcedureDivisionSequence(int32_t number) { procedureDivisionSequence_ = number; }
    const std::u16string& GetProgramName() const { return programName_; }
    void SetProgramName(std::u16string_view name) { programName_ = name; }

    // Every line from the PROCEDURE DIVISION header (the first) to the end of the program.
    Lines& GetLines() { return lines_; }
    const Lines& GetLines() const { return lines_; }

  private:
    int32_t procedureDivisionLine_ = 0;
    int32_t procedureDivisionSequence_ = 0;
    std::u16string programName_;
    Lines lines_;
};

}  // namespace qvrnx
