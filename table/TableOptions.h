// TableOptions.h - reads and checks the table command's options into its settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Reporter.h"
#include "table/TableData.h"

namespace qvrnx {

// True for one of the command's option words ("/MR", "/EX", in any case); anything else is a
// name or a value, absolute paths such as "/data" included.
bool IsOptionWord(std::u16string_view argument);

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
