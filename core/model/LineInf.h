// LineInf.h - CQVRNXLineInf, one source line that holds statements, with its run count.
#pragma once

#include <cstdint>
#include <string_view>

namespace qvrnx {

class CQVRNXLineInf {
  public:
    static constexpr std::string_view kClassName = "CQVRNXLineInf";
    static constexpr uint16_t kSchema = 1;
    static constexpr bool kVersionable = true;

    // A run count below zero means the COUNT file gave no count for the line.
    static constexpr int32_t kNoRunCount = -1;

    CQVRNXLineInf() = default;
    CQVRNXLineInf(int32_t lineNumber, int32_t runCount, int32_t thirdWord)
        : runCount_(runCount), lineNumber_(lineNumber), thirdWord_(thirdWord) {}

    int32_t GetRunCount() const { return runCount_; }
    void SetRunCount(int32_t runCount) { runCount_ = runCount; }
    int32_t GetLineNumber() const { return lineNumber_; }
    void SetLineNumber(int32_t lineNumber) { lineNumber_ = lineNumber; }
    int32_t GetThirdWord() const { return thirdWord_; }
    void SetThirdWord(int32_t thirdWord) { thirdWord_ = thirdWord; }

  private:
    int32_t runCount_ = 0;
    int32_t lineNumber_ = 0;
    int32_t thirdWord_ = 0;
};

}  // namespace qvrnx
