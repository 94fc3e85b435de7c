// MergeAllTestCase.h - CQVRNXMergeAllTestCase: one free-standing test case made from a COUNTLOG,
// either a copy of one test case or all its test cases added together.
#pragma once

#include <memory>

#include "core/base/Reporter.h"
#include "core/model/ProgramInf.h"

namespace qvrnx {

class CQVRNXMergeAllTestCase {
  public:
    explicit CQVRNXMergeAllTestCase(Reporter& reporter);

    // Fills the empty `target` from `source`: 1, or 0 after reporting 10009, 10010 or 10011.
    int CopyTestCase(CQVRNXTestCaseInf& target, const CQVRNXTestCaseInf& source);
    int CopyTestCase(CQVRNXTestCaseInfCopyWord& target, const CQVRNXTestCaseInfCopyWord& source);

    // Every test case of `countLog` added together in the COUNTLOG's mode; null after
    // reporting 10028, 10030, 10032 or 10033 (or a message of CopyTestCase).
    std::unique_ptr<CQVRNXTestCaseInf> MergeAllTestCases(const CQVRNXProgramInf& countLog);
    std::unique_ptr<CQVRNXTestCaseInfCopyWord> MergeAllTestCases(
        const CQVRNXProgramInfCopyWord& countLog);

  private:
    Reporter& reporter_;
};

}  // namespace qvrnx
