// CopyWordSetting.cpp - the "UseCopyWord" setting that switches the COPY-phrase mode on.
#include "cli/CopyWordSetting.h"

#include <cstdint>

namespace qvrnx {

bool ReadUseCopyWord(const platform::SettingsStore& store) {
    uint32_t value = 0;
    const int result = store.ReadNumber(platform::kProductKey, u"", u"UseCopyWord", value);
    return result == platform::kSettingsRead && value == 1;
}

}  // namespace qvrnx
