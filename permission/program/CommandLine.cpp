// CommandLine.cpp - aclmend's arguments.
#include "permission/program/CommandLine.h"

#include <cstdlib>

#include "permission/engine/Words.h"

namespace aclmend {
namespace {

// Any word that matches none of the three, the empty word included, selects kCrypKey.
ToolKind KindOf(const std::string& word) {
    if (EqualsIgnoringCase(word, "KEY")) {
        return ToolKind::kKey;
    }
    if (EqualsIgnoringCase(word, "FILE")) {
        return ToolKind::kFile;
    }
    if (EqualsIgnoringCase(word, "CRPFILE")) {
        return ToolKind::kCrypFile;
    }
    return ToolKind::kCrypKey;
}

// A count as atoi reads it: leading digits, 0 when there are none; never negative.
size_t CountOf(const std::string& text) {
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return value > 0 ? static_cast<size_t>(value) : 0;
}

// Reads a count and then up to that many items, leaving `next` after the last one taken. So for "2
// txt log 1 tmp" the first call takes txt and log, and the second takes tmp.
void TakeList(const std::vector<std::string>& arguments, size_t& next,
              std::vector<std::string>& list) {
    if (next >= arguments.size()) {
        return;
    }
    const size_t count = CountOf(arguments[next++]);
    for (size_t i = 0; i < count && next < arguments.size(); ++i) {
        list.push_back(arguments[next++]);
    }
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string>& arguments, CommandLine& out) {
    // The result is reset first, so nothing is left over from an earlier parse. Key kinds ignore
    // every argument after the third.
    out = CommandLine();
    if (arguments.size() < 3) {
        return false;
    }
    out.logPath = arguments[0];
    out.kind = KindOf(arguments[1]);
    out.path = arguments[2];
    if (IsFolderKind(out.kind)) {
        size_t next = 3;
        TakeList(arguments, next, out.extensions);
        TakeList(arguments, next, out.folderNames);
    }
    return true;
}

}  // namespace aclmend
