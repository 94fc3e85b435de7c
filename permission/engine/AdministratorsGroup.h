// AdministratorsGroup.h - the group that stands for Windows' Administrators (S-1-5-32-544).
#pragma once

#include <cstdint>

namespace aclmend {

// The first of the groups "sudo", "wheel", "admin" that exists, else group 0. Looked up once.
uint32_t AdministratorsGroupId();

}  // namespace aclmend
