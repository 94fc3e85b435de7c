// MissingResourceNotice.h - the box shown when the resource library QVK7TRC1 cannot be loaded.
#pragma once

#include <string>

namespace qvrnx {

// Without the library there is no catalogue: the caption is the product title written here, the
// text "<file> not found!" for an English user, its Japanese form for a Japanese user. Users of
// any other language get no box. Returns whether a box was shown.
bool ShowMissingResourceNotice(const std::string& libraryFileName);

}  // namespace qvrnx
