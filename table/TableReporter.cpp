// TableReporter.cpp - prints each message and logs it as a line of message 30004.
#include "table/TableReporter.h"

#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageIds.h"
#include "core/platform/Console.h"
#include "table/TableMessageIds.h"
#include "table/TimeStamps.h"

namespace qvrnx {

// Empty callables are replaced with the console writer and the clock, so output_ and stamp_ are
// always callable afterwards.
TableReporter::TableReporter(CVKTABLog& log, LineSink output, StampSource stamp)
    : log_(log), output_(std::move(output)), stamp_(std::move(stamp)) {
    if (!output_) {
        output_ = [](std::u16string_view line) { platform::WriteOutputLine(line); };
    }
    if (!stamp_) {
        stamp_ = [] { return CurrentMessageTimeStamp(); };
    }
}

// The text is formatted once, so the printed line and the logged line carry the same words.
void TableReporter::Report(const Message& message) {
    const std::u16string text = FormatMessageText(message);
    Print(text);
    Log(text);
}

void TableReporter::Print(std::u16string_view text) {
    output_(text);
}

void TableReporter::Log(std::u16string_view text) {
    // Each log line is message kTableLogLine filled with a fresh stamp and the already formatted
    // text.
    log_.AddLine(Catalogue().Format(msg::kTableLogLine, stamp_(), text));
}

}  // namespace qvrnx
