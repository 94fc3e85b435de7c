// HexBytes.cpp - parsing hex text into bytes for expected archive contents.
#include "HexBytes.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace qvrnx::testsupport {
namespace {

// Accepts upper- and lower-case digits; any other character throws, naming itself in the message.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    throw std::invalid_argument(std::string("not a hex digit: ") + c);
}

}  // namespace

// Scans one character at a time. A "#" skips up to but not past the newline, which the next step
// then drops as white space. Any other character starts a pair: a lone final digit throws, and the
// character after the pair must be the end, white space or "#". So "0A 1b" gives two bytes, but
// "0A1B" throws. The separation is checked before the digits themselves.
std::string HexBytes(std::string_view hex) {
    std::string bytes;
    size_t i = 0;
    while (i < hex.size()) {
        const char c = hex[i];
        if (c == '#') {
            while (i < hex.size() && hex[i] != '\n')
                ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            if (i + 1 >= hex.size())
                throw std::invalid_argument("odd number of hex digits");
            const bool separated = i + 2 >= hex.size() ||
                                   std::isspace(static_cast<unsigned char>(hex[i + 2])) ||
                                   hex[i + 2] == '#';
            if (!separated)
                throw std::invalid_argument("hex bytes must be separated");
            bytes.push_back(static_cast<char>(HexDigit(c) * 16 + HexDigit(hex[i + 1])));
            i += 2;
        }
    }
    return bytes;
}

// The folder comes from QVRNX_TEST_FIXTURES. A file that cannot be opened throws runtime_error,
// and parse errors from HexBytes pass through.
std::string HexFixture(std::string_view name) {
    const std::string path = std::string(QVRNX_TEST_FIXTURES) + "/" + std::string(name);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing fixture " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return HexBytes(text.str());
}

std::string Repeat(std::string_view bytes, size_t times) {
    std::string out;
    out.reserve(bytes.size() * times);
    for (size_t i = 0; i < times; ++i)
        out.append(bytes);
    return out;
}

// Writes upper-case pairs joined by single spaces, with none before the first or after the last,
// which HexBytes can read back; an empty input gives an empty string.
std::string ToHex(std::string_view bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (!hex.empty())
            hex.push_back(' ');
        hex.push_back(kDigits[value >> 4]);
        hex.push_back(kDigits[value & 15]);
    }
    return hex;
}

}  // namespace qvrnx::testsupport
