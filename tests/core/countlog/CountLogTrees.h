// CountLogTrees.h - the coverage trees that the hex fixtures hold, built in code, and a text
// form of every stored field for comparing trees.
#pragma once

#include <memory>
#include <string>

#include "core/model/ProgramInf.h"

namespace qvrnx::testsupport {

// The tree of normal_two_test_cases.hex. Fields that are not stored are set away from their
// initial values, so a test can see that they do not reach the file.
std::unique_ptr<CQVRNXProgramInf> NormalTwoTestCasesTree();
// The tree of copyword_two_test_cases.hex.
std::unique_ptr<CQVRNXProgramInfCopyWord> CopyWordTwoTestCasesTree();
// The tree of no_test_cases.hex.
std::unique_ptr<CQVRNXProgramInf> NoTestCasesTree();

// Every stored field of the tree, one record per line, in file order (UTF-8).
std::string DescribeStored(const CQVRNXProgramInf& program);
std::string DescribeStored(const CQVRNXProgramInfCopyWord& program);

}  // namespace qvrnx::testsupport
