// CountFileSelection.h - picks the one COUNT information file that a run processes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/Reporter.h"

namespace qvrnx {

// Takes the names (wildcards allowed) in order: a name that matches nothing is reported
// (10111) and the next name is tried. Of the first name that matches, the matches are taken in
// sorted order, each made absolute and canonical; a path longer than 255 bytes before or after
// canonicalisation is reported (10107) and the next match is tried. Returns the first
// acceptable path, or nothing. One COUNT file is processed per run: every further match, of
// this name and of the names after it, is reported as not processed (12029), and a later name
// that matches nothing is reported too (10111).
std::optional<std::u16string> SelectCountFile(const std::vector<std::u16string>& names,
                                              Reporter& reporter);

}  // namespace qvrnx
