// ProgramInf.h - program records of both flavours: CQVRNXProgramInf and
// CQVRNXProgramInfCopyWord, the roots of a coverage tree and of a COUNTLOG file.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/model/ChildList.h"
#include "core/model/ProgramInfFields.h"
#include "core/model/TestCaseInf.h"

namespace qvrnx {

// One COBOL program with its test cases in accumulation order. A tree is wholly of one
// flavour: the test case type fixes the types of everything below it.
template <class TestCaseT>
class BasicProgramInf : public ProgramInfFields {
  public:
    using TestCase = TestCaseT;
    using TestCases = ChildList<TestCase>;
    using Position = typename TestCases::Position;

    // Empties every text, zeroes every word, sets selected to 1 and frees every test case.
    void Reset() {
        ResetFields();
        testCases_.RemoveAll();
    }

    int32_t GetTestCaseCount() const { return testCases_.Count(); }
    void SetTestCaseCount(int32_t count) { testCases_.SetCount(count); }

    // Appends at the tail; `loading` leaves the stored count alone.
    TestCase* AddTestCase(std::unique_ptr<TestCase> testCase, bool loading = false) {
        return testCases_.Add(std::move(testCase), loading);
    }
    // Frees the test case at `position` with everything below it; returns the following
    // position.
    Position RemoveTestCaseAt(Position position) { return testCases_.RemoveAt(position); }
    void RemoveAllTestCases() { testCases_.RemoveAll(); }

    // The first test case whose name equals `name` exactly (case-sensitive), or null.
    TestCase* FindTestCase(std::u16string_view name) const {
        for (const auto& testCase : testCases_.Items()) {
            if (testCase->GetTestCaseName() == name) {
                return testCase.get();
            }
        }
        return nullptr;
    }

    Position GetHeadPosition() { return testCases_.HeadPosition(); }
    bool IsEnd(Position position) const { return testCases_.IsEnd(position); }
    TestCase* GetNext(Position& position) { return testCases_.GetNext(position); }
    bool IsEmpty() const { return testCases_.IsEmpty(); }
    const typename TestCases::List& GetTestCases() const { return testCases_.Items(); }

  protected:
    BasicProgramInf() = default;
    ~BasicProgramInf() = default;
    BasicProgramInf(BasicProgramInf&&) = default;
    BasicProgramInf& operator=(BasicProgramInf&&) = default;

  private:
    TestCases testCases_;
};

class CQVRNXProgramInf final : public BasicProgramInf<CQVRNXTestCaseInf> {
  public:
    static constexpr std::string_view kClassName = "CQVRNXProgramInf";
    static constexpr uint16_t kSchema = 1;
    static constexpr bool kVersionable = true;

    static std::unique_ptr<CQVRNXProgramInf> Create() {
        return std::make_unique<CQVRNXProgramInf>();
    }
};

class CQVRNXProgramInfCopyWord final : public BasicProgramInf<CQVRNXTestCaseInfCopyWord> {
  public:
    static constexpr std::string_view kClassName = "CQVRNXProgramInfCopyWord";
    static constexpr uint16_t kSchema = 1;
    static constexpr bool kVersionable = true;

    static std::unique_ptr<CQVRNXProgramInfCopyWord> Create() {
        return std::make_unique<CQVRNXProgramInfCopyWord>();
    }
};

}  // namespace qvrnx
