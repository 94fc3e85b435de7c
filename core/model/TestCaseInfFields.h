// TestCaseInfFields.h - the plain fields of a test case, shared by both record flavours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qvrnx {

class TestCaseInfFields {
  public:
    // Nonzero while the test case has just been read from a COUNT file and not yet merged.
    int32_t GetNewMark() const { return newMark_; }
    void SetNewMark(int32_t mark) { newMark_ = mark; }
    const std::u16string& GetLastTime() const { return lastTime_; }
    void SetLastTime(std::u16string_view time) { lastTime_ = time; }
    const std::u16string& GetLastDate() const { return lastDate_; }
    void SetLastDate(std::u16string_view date) { lastDate_ = date; }
    const std::u16string& GetFirstTime() const { return firstTime_; }
    void SetFirstTime(std::u16string_view time) { firstTime_ = time; }
    const std::u16string& GetFirstDate() const { return firstDate_; }
    void SetFirstDate(std::u16string_view date) { firstDate_ = date; }
    int32_t GetDeletedLines() const { return deletedLines_; }
    void SetDeletedLines(int32_t lines) { deletedLines_ = lines; }
    int32_t GetInsertedLines() const { return insertedLines_; }
    void SetInsertedLines(int32_t lines) { insertedLines_ = lines; }
    // Stored and restored unchanged; nothing gives it a meaning.
    int32_t GetWord8() const { return word8_; }
    void SetWord8(int32_t word) { word8_ = word; }
    const std::u16string& GetTestCaseName() const { return testCaseName_; }
    void SetTestCaseName(std::u16string_view name) { testCaseName_ = name; }

  protected:
    TestCaseInfFields() = default;
    ~TestCaseInfFields() = default;
    TestCaseInfFields(TestCaseInfFields&&) = default;
    TestCaseInfFields& operator=(TestCaseInfFields&&) = default;

    // Empties every text and zeroes every word.
    void ResetFields();

  private:
    int32_t newMark_ = 0;
    std::u16string lastTime_;
    std::u16string lastDate_;
    std::u16string firstTime_;
    std::u16string firstDate_;
    int32_t deletedLines_ = 0;
    int32_t insertedLines_ = 0;
    int32_t word8_ = 0;
    std::u16string testCaseName_;
};

}  // namespace qvrnx
