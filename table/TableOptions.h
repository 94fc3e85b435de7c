// TableOptions.h - reads and checks the table command's options into its settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/OptionWord.h"
#include "core/base/Reporter.h"
#include "table/TableData.h"

namespace qvrnx {

// True when "/NOLOG" (any case) stands among the arguments.
bool HasNoLogOption(const std::vector<std::u16string>& arguments);

// Reads every option (words compared without regard to case) into `data`; a value is the
// next argument unless that is an option word. Returns the first error, as the message to
// show, or nothing.
std::optional<Message> ParseTableOptions(const std::vector<std::u16string>& arguments,
                                         CVKTABData& data);

// The checks after the options: "/IF" or "/ID" given, no COPY-phrase COUNTLOG as "/IF", the
// "/EX" path of the mode. Without their options the encodings stay Shift-JIS and the form the
// cumulative form. Returns the first error, or nothing.
std::optional<Message> ValidateTableOptions(CVKTABData& data);

}  // namespace qvrnx
