// Environment.h - sets and removes environment variables of the test process.
#pragma once

#include <optional>
#include <string>

namespace qvrnx::testsupport {

// Sets `name` to `value` (UTF-8), or removes it with nullopt. On Windows the change reaches both
// the C library and GetEnvironmentVariableW.
void SetEnvironmentValue(const std::string& name, const std::optional<std::string>& value);

}  // namespace qvrnx::testsupport
