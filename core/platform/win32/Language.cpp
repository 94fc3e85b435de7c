// Language.cpp - the user's languages as Windows reports them.
#include "core/platform/Language.h"

#include <windows.h>

namespace qvrnx::platform {

int UiLanguage() {
    return GetUserDefaultUILanguage();
}

int UserDefaultLanguage() {
    return GetUserDefaultLangID();
}

}  // namespace qvrnx::platform
