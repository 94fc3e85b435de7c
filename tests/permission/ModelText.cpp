// ModelText.cpp - short texts for the pure models.
#include "tests/permission/ModelText.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace aclmend {

// Converts between POSIX ACL entries and a short comma-separated text like
// "u::rw-,g:27:rwx,m::rwx,o::r--", and prints the models for gtest messages. EntriesFromText
// parses that text into PosixEntry values and throws std::invalid_argument on an entry it cannot
// read. EntriesToText writes entries back in the order given. Posix builds an access and default
// pair from two such texts. The PrintTo overloads reuse the same form, so test failures show
// readable ACLs.
std::vector<PosixEntry> EntriesFromText(const std::string& text) {
    std::vector<PosixEntry> entries;
    std::stringstream stream(text);
    for (std::string item; std::getline(stream, item, ',');) {
        const size_t first = item.find(':');
        const size_t second = item.find(':', first + 1);
        // Each item must be "tag:id:" followed by exactly three permission characters. For
        // "u::rw-", first is 1, second is 2 and the size is 6, which equals 2 + 4.
        if (first == std::string::npos || second == std::string::npos ||
            item.size() != second + 4) {
            throw std::invalid_argument("bad entry " + item);
        }
        const std::string tag = item.substr(0, first);
        const std::string id = item.substr(first + 1, second - first - 1);
        PosixEntry entry;
        if (tag == "u") {
            // An empty id means the owning user or group; a numeric id means a named one.
            entry.tag = id.empty() ? PosixTag::kUserObj : PosixTag::kUser;
        } else if (tag == "g") {
            entry.tag = id.empty() ? PosixTag::kGroupObj : PosixTag::kGroup;
        } else if (tag == "m") {
            entry.tag = PosixTag::kMask;
        } else if (tag == "o") {
            entry.tag = PosixTag::kOther;
        } else {
            throw std::invalid_argument("bad tag " + item);
        }
        // std::stoul throws on an id that is not a number. Mask and other entries take the id 0.
        entry.id = id.empty() ? 0 : static_cast<uint32_t>(std::stoul(id));
        const std::string perms = item.substr(second + 1);
        // A character other than the expected letter at its place, such as '-', leaves that bit
        // clear.
        entry.perms = static_cast<uint8_t>((perms[0] == 'r' ? kPermRead : 0) |
                                           (perms[1] == 'w' ? kPermWrite : 0) |
                                           (perms[2] == 'x' ? kPermExecute : 0));
        entries.push_back(entry);
    }
    return entries;
}

std::string EntriesToText(const std::vector<PosixEntry>& entries) {
    std::string text;
    // Entries are written in the order given, with no sorting and no check for duplicates. An
    // empty vector gives "".
    for (const PosixEntry& entry : entries) {
        if (!text.empty()) {
            text += ",";
        }
        switch (entry.tag) {
            case PosixTag::kUserObj:
                text += "u:";
                break;
            case PosixTag::kUser:
                text += "u:" + std::to_string(entry.id);
                break;
            case PosixTag::kGroupObj:
                text += "g:";
                break;
            case PosixTag::kGroup:
                text += "g:" + std::to_string(entry.id);
                break;
            case PosixTag::kMask:
                text += "m:";
                break;
            case PosixTag::kOther:
                text += "o:";
                break;
        }
        // This colon closes the qualifier, so "u:" becomes "u::" and "g:27" becomes "g:27:".
        text += ":";
        text += (entry.perms & kPermRead) != 0 ? 'r' : '-';
        text += (entry.perms & kPermWrite) != 0 ? 'w' : '-';
        text += (entry.perms & kPermExecute) != 0 ? 'x' : '-';
    }
    return text;
}

// An empty defaults text parses to no entries.
PosixAcl Posix(const std::string& access, const std::string& defaults) {
    return PosixAcl{EntriesFromText(access), EntriesFromText(defaults)};
}

void PrintTo(const PosixEntry& entry, std::ostream* out) {
    *out << EntriesToText({entry});
}

void PrintTo(const PosixAcl& acl, std::ostream* out) {
    *out << "{access " << EntriesToText(acl.access) << " default " << EntriesToText(acl.defaults)
         << "}";
}

void PrintTo(const AccessEntry& entry, std::ostream* out) {
    // The principal kind indexes this table, so the enum's order must match it.
    static const char* const kKinds[] = {"owner", "owning-group", "user", "group", "everyone"};
    char mask[32];
    // The mask is printed in hex and the flags as two hex digits, for example "0x1F01FF/0x03".
    std::snprintf(mask, sizeof mask, "0x%X/0x%02X", entry.mask, entry.flags);
    *out << "{" << kKinds[static_cast<int>(entry.principal.kind)];
    // Only named users and groups carry an id, for example "{group:27 0x...}".
    if (entry.principal.kind == PrincipalKind::kUser ||
        entry.principal.kind == PrincipalKind::kGroup) {
        *out << ":" << entry.principal.id;
    }
    *out << " " << mask << "}";
}

}  // namespace aclmend
