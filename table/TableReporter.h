// TableReporter.h - how the table command reports a message: one line on standard output and
// a log line of message 30004 (time stamp and message text).
#pragma once

#include <functional>
#include <string>

#include "core/base/Reporter.h"
#include "table/TableLog.h"

namespace qvrnx {

class TableReporter : public Reporter {
  public:
    // Writes one line of output; the console by default.
    using LineSink = std::function<void(std::u16string_view)>;
    // The current time stamp of log lines; the clock by default.
    using StampSource = std::function<std::u16string()>;

    explicit TableReporter(CVKTABLog& log, LineSink output = {}, StampSource stamp = {});

    using Reporter::Report;
    // Prints the formatted message and adds its log line.
    void Report(const Message& message) override;
    // Prints a text that is not logged (the usage lines).
    void Print(std::u16string_view text);
    // Adds the log line of a text that was already formatted.
    void Log(std::u16string_view text);
    // The current time stamp.
    std::u16string Stamp() const { return stamp_(); }

  private:
    CVKTABLog& log_;
    LineSink output_;
    StampSource stamp_;
};

}  // namespace qvrnx
