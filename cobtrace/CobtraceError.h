// CobtraceError.h - the one exception type of qvrnx-cobtrace: a failure whose message is
// complete (it names the file and line at fault) and is printed once, by main.
#pragma once

#include <stdexcept>
#include <string>

namespace qvrnx::cobtrace {

class CobtraceError : public std::runtime_error {
  public:
    explicit CobtraceError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace qvrnx::cobtrace
