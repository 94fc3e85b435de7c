// InSideProgramInfFields.h - the plain fields of a program unit, shared by both record flavours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qvrnx {

class InSideProgramInfFields {
  public:
    const std::u16string& GetUnitName() const { return unitName_; }
    void SetUnitName(std::u16string_view name) { unitName_ = name; }
    // Line number at which the unit's PROCEDURE DIVISION stands.
    int32_t GetProcedureDivisionLine() const { return procedureDivisionLine_; }
    void SetProcedureDivisionLine(int32_t line) { procedureDivisionLine_ = line; }
    // Run-time only; never stored.
    int32_t GetRunTimeWord() const { return runTimeWord_; }
    void SetRunTimeWord(int32_t word) { runTimeWord_ = word; }

  protected:
    InSideProgramInfFields(std::u16string_view unitName, int32_t procedureDivisionLine)
        : procedureDivisionLine_(procedureDivisionLine), unitName_(unitName) {}
    ~InSideProgramInfFields() = default;
    InSideProgramInfFields(InSideProgramInfFields&&) = default;
    InSideProgramInfFields& operator=(InSideProgramInfFields&&) = default;

  private:
    int32_t procedureDivisionLine_;
    std::u16string unitName_;
    int32_t runTimeWord_ = 0;
};

}  // namespace qvrnx
