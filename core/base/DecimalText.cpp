// DecimalText.cpp - a whole number as decimal text.
#include "core/base/DecimalText.h"

#include <string>

namespace qvrnx {

std::u16string DecimalText(int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

}  // namespace qvrnx
