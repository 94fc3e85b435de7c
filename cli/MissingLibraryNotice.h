// MissingLibraryNotice.h - the notice a console command prints when its message library is
// missing.
//
// Without the library there is no catalogue, so these two texts are the only ones held in code.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx {

// Japanese (1041): "ファイル(<name>)が見つかりません。"; U.S. English (1033): "<name> not
// found!"; any other language: empty (nothing is printed).
std::u16string MissingLibraryNotice(int userDefaultLanguage, std::string_view libraryFileName);

}  // namespace qvrnx
