// ModelText.h - short texts for the pure models in table tests, and gtest printers for them.
// POSIX entries read like libacl's short form: "u::rw-,u:1001:r--,g::r--,g:27:rwx,m::rwx,o::r--".
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "permission/engine/AclModel.h"
#include "permission/engine/PosixAcl.h"

namespace aclmend {

std::vector<PosixEntry> EntriesFromText(const std::string& text);
std::string EntriesToText(const std::vector<PosixEntry>& entries);
PosixAcl Posix(const std::string& access, const std::string& defaults = "");

void PrintTo(const PosixEntry& entry, std::ostream* out);
void PrintTo(const PosixAcl& acl, std::ostream* out);
void PrintTo(const AccessEntry& entry, std::ostream* out);

}  // namespace aclmend
