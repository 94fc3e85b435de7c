// SysCount.h - CQVRNXSysCount, the reader of COUNT information files.
//
// Reads one COUNT information file into program records (one per program section, each with
// one new test case, its program units and lines) and, in COPY-phrase mode, a second tree of
// CopyWord records for the rows that come from COPY members. It owns the records it builds
// until RemoveAll.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "core/base/Reporter.h"
#include "core/model/ProgramInf.h"
#include "core/text/TextEncoding.h"

namespace qvrnx {

class Progress;

class CQVRNXSysCount {
  public:
    using Programs = std::list<std::unique_ptr<CQVRNXProgramInf>>;
    using CopyWordPrograms = std::list<std::unique_ptr<CQVRNXProgramInfCopyWord>>;

    // Results of ReadCountFile.
    static constexpr int kReadOk = 0;
    static constexpr int kReadFailed = -1;
    static constexpr int kFormatError = -3;

    // Messages of the reader (10043, 10045 to 10051, and the working-file messages) go to
    // `reporter`, which must outlive the reader.
    explicit CQVRNXSysCount(Reporter& reporter);
    ~CQVRNXSysCount();
    CQVRNXSysCount(const CQVRNXSysCount&) = delete;
    CQVRNXSysCount& operator=(const CQVRNXSysCount&) = delete;

    // 1 when the first line of the file carries a COUNT header, else 0 (also when the file
    // cannot be converted, opened or read).
    int IsCountFile(std::u16string_view path);

    // Parses the whole file: kReadOk, kReadFailed or kFormatError. The lists keep what was built,
    // also after a failure. A read fault of the working copy is thrown as FileError.
    int ReadCountFile(std::u16string_view path);

    // Merges programs that occur more than once: 0, or the number of the mismatch's message
    // (10027 to 10030) after reporting it.
    int MergeRepeatedPrograms();

    CQVRNXProgramInf* FindProgram(std::u16string_view name) const;
    CQVRNXProgramInfCopyWord* FindCopyWordProgram(std::u16string_view name) const;

    // Frees every program of both lists.
    void RemoveAll();

    Programs& GetPrograms() { return programs_; }
    CopyWordPrograms& GetCopyWordPrograms() { return copyWordPrograms_; }

    void SetProgress(Progress* progress) { progress_ = progress; }
    void SetCopyWordMode(int32_t mode) { copyWordMode_ = mode; }
    int32_t GetCopyWordMode() const { return copyWordMode_; }
    void SetWorkFolder(std::u16string_view folder) { workFolder_ = folder; }
    const std::u16string& GetWorkFolder() const { return workFolder_; }
    // The encoding of the COUNT information file.
    void SetSourceEncoding(TextEncoding encoding) { sourceEncoding_ = encoding; }
    TextEncoding GetSourceEncoding() const { return sourceEncoding_; }
    void SetCountFileName(std::u16string_view name) { countFileName_ = name; }
    const std::u16string& GetCountFileName() const { return countFileName_; }
    void SetCountLogFolder(std::u16string_view folder) { countLogFolder_ = folder; }
    const std::u16string& GetCountLogFolder() const { return countLogFolder_; }
    int32_t GetXcobolHeader() const { return xcobolHeader_; }

  private:
    Reporter& reporter_;
    int32_t xcobolHeader_ = 0;
    Progress* progress_ = nullptr;
    std::u16string countFileName_;
    std::u16string countLogFolder_;
    Programs programs_;
    CopyWordPrograms copyWordPrograms_;
    int32_t copyWordMode_ = 0;
    std::u16string workFolder_;
    TextEncoding sourceEncoding_ = TextEncoding::ShiftJis;
};

}  // namespace qvrnx
