// ExclusionMap.h - statements taken out of the coverage figures: statement key -> display text
// of the reason, and how a statement is looked up.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace qvrnx {

using ExclusionMap = std::map<std::u16string, std::u16string>;

// A statement number as six digits with leading zeros ("%06d"), the form in which exclusion
// files and statement keys write it.
std::u16string SixDigitNumber(int32_t number);

// The key that links a line to an exclusion entry: the number as six digits with leading
// zeros ("%06d") followed at once by the program name.
std::u16string StatementKey(int32_t number, std::u16string_view programName);

// The reason shown for the statement `number` of `programName`, or null when the statement is
// not excluded (also when `exclusions` is null: no exclusion file in use).
const std::u16string* FindExclusionReason(const ExclusionMap* exclusions, int32_t number,
                                          std::u16string_view programName);

}  // namespace qvrnx
