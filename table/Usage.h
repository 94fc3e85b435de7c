// Usage.h - the usage text of the table command.
#pragma once

#include "table/TableReporter.h"

namespace qvrnx {

// Prints the usage lines (messages 30041 and 30043 to 30056), one per line.
void PrintUsage(TableReporter& reporter);

}  // namespace qvrnx
