// HexBytes.h - expected bytes spelled out as hex text, in test sources and fixture files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qvrnx::testsupport {

// Bytes from hex text: pairs of hex digits separated by white space; "#" starts a comment
// that runs to the end of the line. Throws std::invalid_argument on anything else.
std::string HexBytes(std::string_view hex);

// The bytes of the hex fixture `name` in this area's fixtures folder.
std::string HexFixture(std::string_view name);

// `bytes` repeated `times` times.
std::string Repeat(std::string_view bytes, size_t times);

// Bytes as hex text ("FF FE 00"), for readable failure output.
std::string ToHex(std::string_view bytes);

}  // namespace qvrnx::testsupport
