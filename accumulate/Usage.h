// Usage.h - the usage text of the accumulation command.
#pragma once

#include "core/base/Reporter.h"

namespace qvrnx {

// The usage heading (12014, 12015), then the usage lines in their fixed order.
void PrintUsage(Reporter& reporter);

}  // namespace qvrnx
