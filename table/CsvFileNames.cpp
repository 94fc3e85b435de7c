// CsvFileNames.cpp - the names of the CSV files that the table command writes.
#include "table/CsvFileNames.h"

#include "core/platform/PathRules.h"

namespace qvrnx {
namespace {

constexpr std::u16string_view kCsvExtension = u".csv";

std::u16string FolderWithSeparator(std::u16string_view folder) {
    std::u16string result(folder);
    if (result.empty() || result.back() != platform::kPathSeparator) {
        result.push_back(platform::kPathSeparator);
    }
    return result;
}

std::u16string FormName(std::u16string_view folder, std::u16string_view form,
                        std::u16string_view program, std::u16string_view stamp) {
    std::u16string name = FolderWithSeparator(folder);
    name.append(form).append(u"_").append(program).append(u"_").append(stamp);
    return name.append(kCsvExtension);
}

}  // namespace

std::u16string CumulativeCsvName(std::u16string_view folder, std::u16string_view program,
                                 std::u16string_view stamp) {
    return FormName(folder, u"MR", program, stamp);
}

std::u16string TestCaseListCsvName(std::u16string_view folder, std::u16string_view program,
                                   std::u16string_view stamp) {
    return FormName(folder, u"TI", program, stamp);
}

std::u16string IndividualCsvName(std::u16string_view folder, std::u16string_view program,
                                 std::u16string_view testCase, std::u16string_view stamp) {
    std::u16string name = FolderWithSeparator(folder);
    name.append(u"MK_").append(program).append(u"_").append(testCase).append(u"_");
    return name.append(stamp).append(kCsvExtension);
}

std::u16string IndividualCsvNameFromGiven(std::u16string_view drive, std::u16string_view folder,
                                          std::u16string_view name, std::u16string_view testCase) {
    std::u16string result(drive);
    result.append(folder).append(name).append(u"_").append(testCase);
    return result.append(kCsvExtension);
}

}  // namespace qvrnx
