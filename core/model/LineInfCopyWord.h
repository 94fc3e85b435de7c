// LineInfCopyWord.h - CQVRNXLineInfCopyWord, one line in COPY-phrase mode, keyed by a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qvrnx {

class CQVRNXLineInfCopyWord {
  public:
    static constexpr std::string_view kClassName = "CQVRNXLineInfCopyWord";
    static constexpr uint16_t kSchema = 1;
    static constexpr bool kVersionable = true;

    CQVRNXLineInfCopyWord() = default;
    CQVRNXLineInfCopyWord(std::u16string_view lineKey, std::u16string_view statementText,
                          int32_t runCount, int32_t fourthWord)
        : lineKey_(lineKey),
          statementText_(statementText),
          runCount_(runCount),
          fourthWord_(fourthWord) {}

    // The line key has the form n-m: the line number and the position within a COPY member.
    const std::u16string& GetLineKey() const { return lineKey_; }
    void SetLineKey(std::u16string_view lineKey) { lineKey_ = lineKey; }
    const std::u16string& GetStatementText() const { return statementText_; }
    void SetStatementText(std::u16string_view text) { statementText_ = text; }
    int32_t GetRunCount() const { return runCount_; }
    void SetRunCount(int32_t runCount) { runCount_ = runCount; }
    int32_t GetFourthWord() const { return fourthWord_; }
    void SetFourthWord(int32_t fourthWord) { fourthWord_ = fourthWord; }

  private:
    std::u16string lineKey_;
    std::u16string statementText_;
    int32_t runCount_ = 0;
    int32_t fourthWord_ = 0;
};

}  // namespace qvrnx
