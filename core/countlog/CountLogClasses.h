// CountLogClasses.h - the record classes that a COUNTLOG file may name.
#pragma once

#include <span>

#include "core/countlog/ArchiveClass.h"

namespace qvrnx {

// The four record classes of each flavour; a file names only classes of one flavour, and the
// reader refuses a class that is not the one the reading record expects.
std::span<const ArchiveClass> CountLogClasses();

}  // namespace qvrnx
