// ConsoleReporter.h - prints reported messages on standard output, one line each.
#pragma once

#include "core/base/Reporter.h"

namespace qvrnx {

// Formats each message through the installed catalogue and writes it as one line in the
// console's character set.
class ConsoleReporter : public Reporter {
  public:
    using Reporter::Report;
    void Report(const Message& message) override;
};

}  // namespace qvrnx
