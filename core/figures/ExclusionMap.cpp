// ExclusionMap.cpp - the statement key that links a line to an exclusion entry.
#include "core/figures/ExclusionMap.h"

#include <cstdio>

#include "core/base/Unicode.h"

namespace qvrnx {

std::u16string SixDigitNumber(int32_t number) {
    char digits[16];
    // Width 6 with zero fill: 42 gives "000042", -5 gives "-00005", and a number of seven or more
    // digits keeps every digit. 16 bytes hold any 32-bit value.
    std::snprintf(digits, sizeof digits, "%06d", static_cast<int>(number));
    return Utf8ToUtf16(digits);
}

std::u16string StatementKey(int32_t number, std::u16string_view programName) {
    return SixDigitNumber(number) + std::u16string(programName);
}

const std::u16string* FindExclusionReason(const ExclusionMap* exclusions, int32_t number,
                                          std::u16string_view programName) {
    if (exclusions == nullptr) {
        return nullptr;
    }
    // The match is on the exact key text, so the program name must agree character for character
    // with the name in the exclusion entry.
    const auto found = exclusions->find(StatementKey(number, programName));
    return found == exclusions->end() ? nullptr : &found->second;
}

}  // namespace qvrnx
