// CsvFileNames.h - the names of the CSV files that the table command writes.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx {

// "<folder>MR_<program>_<stamp>.csv"; `folder` ends in a separator (one is added otherwise).
std::u16string CumulativeCsvName(std::u16string_view folder, std::u16string_view program,
                                 std::u16string_view stamp);
// "<folder>TI_<program>_<stamp>.csv".
std::u16string TestCaseListCsvName(std::u16string_view folder, std::u16string_view program,
                                   std::u16string_view stamp);
// "<folder>MK_<program>_<test case>_<stamp>.csv".
std::u16string IndividualCsvName(std::u16string_view folder, std::u16string_view program,
                                 std::u16string_view testCase, std::u16string_view stamp);
// The individual form of one test case when "/OF" names the CSV file:
// "<drive><folder><name>_<test case>.csv" from the parts of the "/OF" path.
std::u16string IndividualCsvNameFromGiven(std::u16string_view drive, std::u16string_view folder,
                                          std::u16string_view name, std::u16string_view testCase);

// The name a form takes when an earlier form of the same run already has `path`: "_<number>"
// before the extension ("MR_PROGA_260307090504042_2.csv"), or at the end when there is none.
std::u16string NumberedCsvName(std::u16string_view path, int number);

}  // namespace qvrnx
