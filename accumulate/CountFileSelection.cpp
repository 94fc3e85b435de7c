// CountFileSelection.cpp - picks the one COUNT information file that a run processes.
#include "accumulate/CountFileSelection.h"

#include "accumulate/AccumulateMessageIds.h"
#include "core/messages/MessageIds.h"
#include "core/platform/FileSystem.h"
#include "core/platform/PathRules.h"
#include "core/text/ByteLength.h"

namespace qvrnx {
namespace {

// The match as an absolute canonical path, or nothing (reported) when it is too long.
std::optional<std::u16string> AcceptablePath(const std::u16string& match, Reporter& reporter) {
    // The length is checked on the absolute form and again after canonicalisation, since
    // canonicalising can change it.
    std::u16string path = platform::MakeAbsolute(match);
    if (!ExceedsNameLimit(path)) {
        path = platform::Canonicalize(path);
        if (!ExceedsNameLimit(path)) {
            return path;
        }
    }
    // The report carries whichever form failed, either the absolute form or the canonical one.
    reporter.Report(msg::kFileNameTooLong, path);
    return std::nullopt;
}

}  // namespace

std::optional<std::u16string> SelectCountFile(const std::vector<std::u16string>& names,
                                              Reporter& reporter) {
    std::optional<std::u16string> selected;
    // Once any name has matched, later names can no longer supply the file. For names "a*" (every
    // match too long) and "b.txt", b.txt is only reported as not processed, and the result is
    // nothing.
    bool aNameMatched = false;
    for (const std::u16string& name : names) {
        const std::vector<std::u16string> matches = platform::FindMatchingFiles(name);
        if (matches.empty()) {
            reporter.Report(msg::kCountFileNameMatchesNothing, name);
            continue;
        }
        for (const std::u16string& match : matches) {
            // Within the first matching name, a rejected match leaves `selected` empty, so the
            // next match is tried.
            if (!aNameMatched && !selected) {
                selected = AcceptablePath(match, reporter);
            } else {
                // Further matches are reported in absolute canonical form, with no length check.
                reporter.Report(msg::kCountFileNotProcessed,
                                platform::Canonicalize(platform::MakeAbsolute(match)));
            }
        }
        aNameMatched = true;
    }
    return selected;
}

}  // namespace qvrnx
