// ProgramInfFields.h - the plain fields of a program record, shared by both record flavours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qvrnx {

class ProgramInfFields {
  public:
    // Stored and restored unchanged; nothing gives it a meaning.
    int32_t GetTrailingWord() const { return trailingWord_; }
    void SetTrailingWord(int32_t word) { trailingWord_ = word; }
    // Location of the CSV form last written for this program.
    const std::u16string& GetCsvFileName() const { return csvFileName_; }
    void SetCsvFileName(std::u16string_view name) { csvFileName_ = name; }
    // 1 = the program takes part in an accumulation run, 0 = it is skipped. Not stored.
    int32_t GetSelected() const { return selected_; }
    void SetSelected(int32_t selected) { selected_ = selected; }
    // Name under which the COUNT file being accumulated is filed.
    const std::u16string& GetCurrentTestCaseName() const { return currentTestCaseName_; }
    void SetCurrentTestCaseName(std::u16string_view name) { currentTestCaseName_ = name; }
    // 1 = new in this run, 0 = an existing COUNTLOG is updated. Not stored.
    int32_t GetCreateMode() const { return createMode_; }
    void SetCreateMode(int32_t mode) { createMode_ = mode; }
    const std::u16string& GetExclusionFileName() const { return exclusionFileName_; }
    void SetExclusionFileName(std::u16string_view name) { exclusionFileName_ = name; }
    // Working copy of the format word for the accumulation wizard. Not stored.
    int32_t GetSourceKind() const { return sourceKind_; }
    void SetSourceKind(int32_t kind) { sourceKind_ = kind; }
    // Working copy of the accumulation mode for the accumulation wizard. Not stored.
    int32_t GetModeShown() const { return modeShown_; }
    void SetModeShown(int32_t mode) { modeShown_ = mode; }
    // 0 = the source is a COBOL source file, 1 = a VexaCOBOL project file.
    int32_t GetFormatWord() const { return formatWord_; }
    void SetFormatWord(int32_t word) { formatWord_ = word; }
    // 1 = NUMBER, 0 = NONUMBER.
    int32_t GetAccumulationMode() const { return accumulationMode_; }
    void SetAccumulationMode(int32_t mode) { accumulationMode_ = mode; }
    const std::u16string& GetSourceFileName() const { return sourceFileName_; }
    void SetSourceFileName(std::u16string_view name) { sourceFileName_ = name; }
    const std::u16string& GetLastTime() const { return lastTime_; }
    void SetLastTime(std::u16string_view time) { lastTime_ = time; }
    const std::u16string& GetFirstTime() const { return firstTime_; }
    void SetFirstTime(std::u16string_view time) { firstTime_ = time; }
    const std::u16string& GetLastDate() const { return lastDate_; }
    void SetLastDate(std::u16string_view date) { lastDate_ = date; }
    const std::u16string& GetFirstDate() const { return firstDate_; }
    void SetFirstDate(std::u16string_view date) { firstDate_ = date; }
    const std::u16string& GetProgramName() const { return programName_; }
    void SetProgramName(std::u16string_view name) { programName_ = name; }

  protected:
    ProgramInfFields() = default;
    ~ProgramInfFields() = default;
    ProgramInfFields(ProgramInfFields&&) = default;
    ProgramInfFields& operator=(ProgramInfFields&&) = default;

    // Empties every text, zeroes every word and sets selected to 1.
    void ResetFields();

  private:
    int32_t trailingWord_ = 0;
    std::u16string csvFileName_;
    int32_t selected_ = 1;
    std::u16string currentTestCaseName_;
    int32_t createMode_ = 0;
    std::u16string exclusionFileName_;
    int32_t sourceKind_ = 0;
    int32_t modeShown_ = 0;
    int32_t formatWord_ = 0;
    int32_t accumulationMode_ = 0;
    std::u16string sourceFileName_;
    std::u16string lastTime_;
    std::u16string firstTime_;
    std::u16string lastDate_;
    std::u16string firstDate_;
    std::u16string programName_;
};

}  // namespace qvrnx
