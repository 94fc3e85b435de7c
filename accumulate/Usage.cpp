// Usage.cpp - the usage text of the accumulation command.
#include "accumulate/Usage.h"

#include "accumulate/AccumulateMessageIds.h"
#include "core/messages/MessageIds.h"

namespace qvrnx {

void PrintUsage(Reporter& reporter) {
    // Messages are printed in array order, not in numeric order; 12016, the example, comes after
    // 12023.
    static constexpr int kUsageMessages[] = {
        msg::kUsageHeading,    msg::kUsageHeadingSecond, msg::kUsageOut,       msg::kUsageNew,
        msg::kUsageMode,       msg::kUsageTestCase,      msg::kUsageCode,      msg::kUsageTemp,
        msg::kUsageCountFiles, msg::kUsageExample,       msg::kUsageExitCodes,
    };
    for (int id : kUsageMessages) {
        // Each message is reported alone, without arguments.
        reporter.Report(id);
    }
}

}  // namespace qvrnx
