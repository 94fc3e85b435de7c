// RemoveTree.cpp - POSIX: std::filesystem removes trees of any depth.
#include "tests/support/RemoveTree.h"

#include <filesystem>

namespace qvrnx::testsupport {

void RemoveTree(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace qvrnx::testsupport
