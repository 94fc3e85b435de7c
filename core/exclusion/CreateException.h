// CreateException.h - CQVRNXCreateException, which writes the exclusion statement number
// direction file of a COUNTLOG program: every statement no test case executed, under the
// PROGRAM-ID of the program that holds it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/Progress.h"
#include "core/base/Reporter.h"
#include "core/model/ProgramInf.h"
#include "core/text/TextEncoding.h"

namespace qvrnx {

class CQVRNXCreateException {
  public:
    // Results of WriteExceptionFile.
    static constexpr int kWritten = 0;
    static constexpr int kFailed = -1;
    static constexpr int kNothingUnexecuted = -2;

    CQVRNXCreateException(Reporter& reporter, Progress* progress = nullptr);

    void SetSourcePath(std::u16string_view path) { sourcePath_ = path; }
    void SetWorkFolder(std::u16string_view folder) { workFolder_ = folder; }
    void SetSourceEncoding(TextEncoding encoding) { sourceEncoding_ = encoding; }
    // UTF-8 files start with the signature EF BB BF.
    void SetOutputEncoding(TextEncoding encoding) { outputEncoding_ = encoding; }

    // Writes the file for `program` to `outputPath`: kWritten, kNothingUnexecuted (no file
    // written) or kFailed (after the failing step reported its message). An existing file at
    // `outputPath` is replaced only by a complete new one.
    int WriteExceptionFile(std::u16string_view outputPath, const CQVRNXProgramInf& program);

  private:
    Reporter& reporter_;
    Progress* progress_;
    std::u16string sourcePath_;
    std::u16string workFolder_;
    TextEncoding sourceEncoding_ = TextEncoding::ShiftJis;
    TextEncoding outputEncoding_ = TextEncoding::ShiftJis;
};

}  // namespace qvrnx
