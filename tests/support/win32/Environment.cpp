// Environment.cpp - Windows: environment variables through _wputenv_s, which changes the C
// library's copy and the process's own block (GetEnvironmentVariableW) alike.
#include "tests/support/Environment.h"

#include <stdlib.h>

#include "core/base/Unicode.h"

namespace qvrnx::testsupport {
namespace {

std::wstring Wide(const std::string& utf8) {
    const std::u16string text = Utf8ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

}  // namespace

// An empty value removes the variable.
void SetEnvironmentValue(const std::string& name, const std::optional<std::string>& value) {
    _wputenv_s(Wide(name).c_str(), Wide(value.value_or(std::string())).c_str());
}

}  // namespace qvrnx::testsupport
