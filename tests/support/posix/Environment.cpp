// Environment.cpp - POSIX: environment variables through setenv and unsetenv.
#include "tests/support/Environment.h"

#include <stdlib.h>

namespace qvrnx::testsupport {

void SetEnvironmentValue(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

}  // namespace qvrnx::testsupport
