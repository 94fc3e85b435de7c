// Usage.cpp - the usage text of the table command.
#include "table/Usage.h"

#include "core/messages/InstalledCatalogue.h"
#include "core/messages/MessageIds.h"
#include "table/TableMessageIds.h"

namespace qvrnx {

void PrintUsage(TableReporter& reporter) {
    reporter.Print(Catalogue().Text(msg::kTableUsageFirst));
    for (int id = msg::kTableUsageSecond; id <= msg::kTableUsageLast; ++id) {
        reporter.Print(Catalogue().Text(id));
    }
}

}  // namespace qvrnx
