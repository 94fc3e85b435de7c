// DiscardingReporter.h - a reporter that drops every message and only counts them, so that a
// benchmark can tell that the code under measurement reported a failure.
#pragma once

#include "core/base/Reporter.h"

namespace qvrnx::bench {

class DiscardingReporter : public Reporter {
  public:
    using Reporter::Report;
    void Report(const Message&) override { ++count_; }
    int Count() const { return count_; }

  private:
    int count_ = 0;
};

}  // namespace qvrnx::bench
