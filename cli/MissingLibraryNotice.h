// MissingLibraryNotice.h - the notice a console command prints when its message library is
// missing.
//
// Without the library there is no catalogue, so these two texts are the only ones held in code.
#pragma once

#include <string>
#include <string_view>

namespace qvrnx {

// Japanese (1041): "ファイル(<name>)が見つかりません。"; every other language: "<name> not
// found!" (the command fails, so the notice is never left out).
std::u16string MissingLibraryNotice(int userDefaultLanguage, std::string_view libraryFileName);

}  // namespace qvrnx
