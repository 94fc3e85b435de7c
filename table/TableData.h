// TableData.h - CVKTABData, the settings of one table command run and its file lists.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvrnx {

class CVKTABData {
  public:
    using PathList = std::vector<std::u16string>;

    // Form types; -1 until an option sets one.
    static constexpr int32_t kFormUnset = -1;
    static constexpr int32_t kFormCumulative = 0;
    static constexpr int32_t kFormIndividual = 1;
    static constexpr int32_t kFormTestCaseList = 2;
    // Encodings of sources and CSV files; -1 until an option sets one.
    static constexpr int32_t kEncodingUnset = -1;
    static constexpr int32_t kEncodingShiftJis = 0;
    static constexpr int32_t kEncodingUtf8 = 1;

    // The four lists.
    PathList& CountLogFiles() { return countLogFiles_; }
    const PathList& CountLogFiles() const { return countLogFiles_; }
    PathList& SourceFiles() { return sourceFiles_; }
    const PathList& SourceFiles() const { return sourceFiles_; }
    PathList& ExclusionFiles() { return exclusionFiles_; }
    const PathList& ExclusionFiles() const { return exclusionFiles_; }
    PathList& WorkingFolders() { return workingFolders_; }
    const PathList& WorkingFolders() const { return workingFolders_; }

    const std::u16string& GetInputFile() const { return inputFile_; }
    void SetInputFile(std::u16string_view path) { inputFile_ = path; }
    const std::u16string& GetSourceFile() const { return sourceFile_; }
    void SetSourceFile(std::u16string_view path) { sourceFile_ = path; }
    const std::u16string& GetCsvFile() const { return csvFile_; }
    void SetCsvFile(std::u16string_view path) { csvFile_ = path; }
    const std::u16string& GetTestCaseName() const { return testCaseName_; }
    void SetTestCaseName(std::u16string_view name) { testCaseName_ = name; }
    const std::u16string& GetSourceFolder() const { return sourceFolder_; }
    void SetSourceFolder(std::u16string_view path) { sourceFolder_ = path; }
    const std::u16string& GetOutputFolder() const { return outputFolder_; }
    void SetOutputFolder(std::u16string_view path) { outputFolder_ = path; }
    const std::u16string& GetInputFolder() const { return inputFolder_; }
    void SetInputFolder(std::u16string_view path) { inputFolder_ = path; }
    const std::u16string& GetExclusionPath() const { return exclusionPath_; }
    void SetExclusionPath(std::u16string_view path) { exclusionPath_ = path; }

    // The parts of the "/OF" path: folder (with its trailing separator) and name without
    // extension. The POSIX build has no drive; the drive part stays empty.
    const std::u16string& GetCsvDrive() const { return csvDrive_; }
    void SetCsvDrive(std::u16string_view drive) { csvDrive_ = drive; }
    const std::u16string& GetCsvFolder() const { return csvFolder_; }
    void SetCsvFolder(std::u16string_view folder) { csvFolder_ = folder; }
    const std::u16string& GetCsvName() const { return csvName_; }
    void SetCsvName(std::u16string_view name) { csvName_ = name; }

    int32_t GetFormType() const { return formType_; }
    void SetFormType(int32_t type) { formType_ = type; }
    int32_t GetShdFlag() const { return shdFlag_; }
    void SetShdFlag(int32_t flag) { shdFlag_ = flag; }
    int32_t GetSourceEncoding() const { return sourceEncoding_; }
    void SetSourceEncoding(int32_t encoding) { sourceEncoding_ = encoding; }
    int32_t GetCsvEncoding() const { return csvEncoding_; }
    void SetCsvEncoding(int32_t encoding) { csvEncoding_ = encoding; }
    int32_t GetExclusionInUse() const { return exclusionInUse_; }
    void SetExclusionInUse(int32_t inUse) { exclusionInUse_ = inUse; }
    bool GetNoLog() const { return noLog_; }
    void SetNoLog(bool noLog) { noLog_ = noLog; }

    // Folder mode ("/ID") rather than one COUNTLOG ("/IF").
    bool IsFolderMode() const { return !inputFolder_.empty(); }

  private:
    PathList countLogFiles_;
    PathList sourceFiles_;
    PathList exclusionFiles_;
    PathList workingFolders_;
    std::u16string inputFile_;
    std::u16string sourceFile_;
    std::u16string csvFile_;
    std::u16string testCaseName_;
    std::u16string sourceFolder_;
    std::u16string outputFolder_;
    std::u16string inputFolder_;
    std::u16string exclusionPath_;
    std::u16string csvDrive_;
    std::u16string csvFolder_;
    std::u16string csvName_;
    int32_t formType_ = kFormUnset;
    int32_t shdFlag_ = 0;
    int32_t sourceEncoding_ = kEncodingUnset;
    int32_t csvEncoding_ = kEncodingUnset;
    int32_t exclusionInUse_ = 0;
    bool noLog_ = false;
};

}  // namespace qvrnx
