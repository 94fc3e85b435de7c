// FormatCoverage.cpp - the coverage text that every report prints: executed over total, cut
// (not rounded) to a tenth of a percent.
#include "core/figures/CoverageFigures.h"

#include <cstdio>

#include "core/base/Unicode.h"

namespace qvrnx {

std::u16string FormatCoverage(int32_t total, int32_t executed) {
    if (total < 1) {
        return u"0";
    }
    // Tenths of a percent as a whole number: executed x 1000 / total, cut. The product is
    // formed in 64 bits so that totals beyond 2,147,483 executed statements do not overflow.
    const int64_t perMille = static_cast<int64_t>(executed) * 1000;
    const int64_t cut = perMille - perMille % total;
    const double percent = static_cast<double>(cut) / total / 1000 * 100;
    char text[32];
    std::snprintf(text, sizeof text, "%4.1f%%", percent);
    return Utf8ToUtf16(text);
}

}  // namespace qvrnx
