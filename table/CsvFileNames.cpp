// CsvFileNames.cpp - the names of the CSV files that the table command writes.
#include "table/CsvFileNames.h"

#include "core/platform/PathRules.h"

namespace qvrnx {
namespace {

constexpr std::u16string_view kCsvExtension = u".csv";

// Adds a separator only when the last character is not one, so an empty folder becomes a lone
// separator.
std::u16string FolderWithSeparator(std::u16string_view folder) {
    std::u16string result(folder);
    if (result.empty() || result.back() != platform::kPathSeparator) {
        result.push_back(platform::kPathSeparator);
    }
    return result;
}

// For example, folder "out", form "MR", program "P" and stamp "S" give "out" + separator +
// "MR_P_S.csv".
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

// Built by hand rather than through FormName because the test case adds a part between program and
// stamp.
std::u16string IndividualCsvName(std::u16string_view folder, std::u16string_view program,
                                 std::u16string_view testCase, std::u16string_view stamp) {
    std::u16string name = FolderWithSeparator(folder);
    name.append(u"MK_").append(program).append(u"_").append(testCase).append(u"_");
    return name.append(stamp).append(kCsvExtension);
}

// A dot before the last separator belongs to a folder and is ignored. For example, "a.b/name" with
// 3 gives "a.b/name_3", and "x/MR_A_1.csv" with 2 gives "x/MR_A_1_2.csv".
std::u16string NumberedCsvName(std::u16string_view path, int number) {
    const size_t slash = path.rfind(platform::kPathSeparator);
    const size_t nameStart = slash == std::u16string_view::npos ? 0 : slash + 1;
    size_t dot = path.rfind(u'.');
    if (dot == std::u16string_view::npos || dot < nameStart) {
        dot = path.size();
    }
    std::u16string numbered(path.substr(0, dot));
    numbered.push_back(u'_');
    // std::to_string yields only ASCII digits and "-", so widening each char to char16_t is exact.
    for (const char c : std::to_string(number)) {
        numbered.push_back(static_cast<char16_t>(c));
    }
    return numbered.append(path.substr(dot));
}

std::u16string IndividualCsvNameFromGiven(std::u16string_view drive, std::u16string_view folder,
                                          std::u16string_view name, std::u16string_view testCase) {
    // No separator is added between the parts, so `folder` must already end with one.
    std::u16string result(drive);
    result.append(folder).append(name).append(u"_").append(testCase);
    return result.append(kCsvExtension);
}

}  // namespace qvrnx
