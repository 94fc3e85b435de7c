// TestCaseInf.h - test case records of both flavours: CQVRNXTestCaseInf and
// CQVRNXTestCaseInfCopyWord, each owning the program units of its own flavour.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/model/ChildList.h"
#include "core/model/InSideProgramInf.h"
#include "core/model/TestCaseInfFields.h"

namespace qvrnx {

// A test case (the sum of the COUNT files accumulated under one name) with its program units
// in COUNT-file order.
template <class ProgramUnitT>
class BasicTestCaseInf : public TestCaseInfFields {
  public:
    using ProgramUnit = ProgramUnitT;
    using ProgramUnits = ChildList<ProgramUnit>;
    using Position = typename ProgramUnits::Position;

    // Empties every text, zeroes every word and frees every program unit.
    void Reset() {
        ResetFields();
        units_.RemoveAll();
    }

    int32_t GetProgramUnitCount() const { return units_.Count(); }
    void SetProgramUnitCount(int32_t count) { units_.SetCount(count); }

    // Appends at the tail; `loading` leaves the stored count alone.
    ProgramUnit* AddProgramUnit(std::unique_ptr<ProgramUnit> unit, bool loading = false) {
        return units_.Add(std::move(unit), loading);
    }
    // Frees the unit at `position` with its lines; returns the following position.
    Position RemoveProgramUnitAt(Position position) { return units_.RemoveAt(position); }
    void RemoveAllProgramUnits() { units_.RemoveAll(); }

    Position GetHeadPosition() { return units_.HeadPosition(); }
    bool IsEnd(Position position) const { return units_.IsEnd(position); }
    ProgramUnit* GetNext(Position& position) { return units_.GetNext(position); }
    bool IsEmpty() const { return units_.IsEmpty(); }
    const typename ProgramUnits::List& GetProgramUnits() const { return units_.Items(); }

  protected:
    BasicTestCaseInf() = default;
    ~BasicTestCaseInf() = default;
    BasicTestCaseInf(BasicTestCaseInf&&) = default;
    BasicTestCaseInf& operator=(BasicTestCaseInf&&) = default;

  private:
    ProgramUnits units_;
};

class CQVRNXTestCaseInf final : public BasicTestCaseInf<CQVRNXInSideProgramInf> {
  public:
    static constexpr std::string_view kClassName = "CQVRNXTestCaseInf";
    static constexpr uint16_t kSchema = 1;
    static constexpr bool kVersionable = true;

    static std::unique_ptr<CQVRNXTestCaseInf> Create() {
        return std::make_unique<CQVRNXTestCaseInf>();
    }
};

class CQVRNXTestCaseInfCopyWord final : public BasicTestCaseInf<CQVRNXInSideProgramInfCopyWord> {
  public:
    static constexpr std::string_view kClassName = "CQVRNXTestCaseInfCopyWord";
    static constexpr uint16_t kSchema = 1;
    static constexpr bool kVersionable = true;

    static std::unique_ptr<CQVRNXTestCaseInfCopyWord> Create() {
        return std::make_unique<CQVRNXTestCaseInfCopyWord>();
    }
};

}  // namespace qvrnx
