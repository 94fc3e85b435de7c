// CopyWordSetting.cpp - the "UseCopyWord" setting that switches the COPY-phrase mode on.
#include "accumulate/CopyWordSetting.h"

namespace qvrnx {

int32_t ReadCopyWordMode(const platform::SettingsStore& store) {
    uint32_t value = 0;
    const int result = store.ReadNumber(platform::kProductKey, u"", u"UseCopyWord", value);
    return (result == platform::kSettingsRead && value == 1) ? 1 : 0;
}

}  // namespace qvrnx
