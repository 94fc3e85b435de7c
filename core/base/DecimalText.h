// DecimalText.h - a whole number as the decimal text every report and message shows ("%d").
#pragma once

#include <cstdint>
#include <string>

namespace qvrnx {

// The digits of `value`, with a leading "-" when it is negative.
std::u16string DecimalText(int64_t value);

}  // namespace qvrnx
