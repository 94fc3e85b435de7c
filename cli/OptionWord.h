// OptionWord.h - how the console commands tell an option word from a name on their command line.
#pragma once

#include <string_view>

namespace qvrnx {

// Options start with "/", and so do absolute paths on this platform. An argument is taken as
// an option word when it starts with "/" and holds no further "/" ("/NEW", "/MR", "/X"); every
// other argument, "/home/ana/run.cnt" among them, is a name or a value. A file or folder
// directly below the root is written with a second separator ("/./run.cnt", "/tmp/").
bool IsOptionWord(std::u16string_view argument);

}  // namespace qvrnx
