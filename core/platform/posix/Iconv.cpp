// Iconv.cpp - the iconv conversion loop shared by the code page, console and error texts.
#include "core/platform/posix/Iconv.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

namespace qvrnx::platform::posix {
namespace {

// Size of the stack buffer each iconv call fills; output is appended in pieces of at most this
// many bytes, so a long input simply takes more rounds of the loop.
constexpr size_t kChunk = 4096;
// The value iconv_open returns on failure; in that case handle_ stays null and IsValid reports
// false.
const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);

}  // namespace

const char* NativeUtf16Name() {
    // std::endian::native gives the byte order of char16_t in memory, so the bytes iconv produces
    // can be copied straight into char16_t units.
    return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
}

IconvConversion::IconvConversion(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd != kNoConversion)
        handle_ = cd;
}

IconvConversion::~IconvConversion() {
    if (handle_ != nullptr)
        iconv_close(static_cast<iconv_t>(handle_));
}

void IconvConversion::ConvertAll(std::string_view input, std::string& out,
                                 const InvalidInputHandler& onInvalid) {
    if (handle_ == nullptr)
        return;
    iconv_t cd = static_cast<iconv_t>(handle_);
    // Resets the conversion state so that any shift state left by an earlier call does not affect
    // this input.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[kChunk];
    while (inLeft > 0) {
        char* next = buffer;
        size_t outLeft = sizeof buffer;
        size_t result = iconv(cd, &in, &inLeft, &next, &outLeft);
        // errno is saved at once because the append below may call into the library again.
        int error = errno;
        out.append(buffer, static_cast<size_t>(next - buffer));
        // E2BIG only means the buffer filled up; its contents are already appended, so the loop
        // goes round again with the same input position.
        if (result != static_cast<size_t>(-1) || error == E2BIG)
            continue;
        // Any error other than invalid or incomplete input ends the loop, keeping what was
        // converted so far.
        if (error != EILSEQ && error != EINVAL)
            break;
        size_t skip = onInvalid(std::string_view(in, inLeft), out);
        // The clamp keeps the loop moving and inside the input: with 3 bytes left, a handler
        // returning 0 skips 1 byte and one returning 10 skips 3.
        skip = std::clamp<size_t>(skip, 1, inLeft);
        in += skip;
        inLeft -= skip;
    }
    char* next = buffer;
    size_t outLeft = sizeof buffer;
    // A call with no input lets iconv write any closing sequence its state still needs.
    iconv(cd, nullptr, nullptr, &next, &outLeft);
    out.append(buffer, static_cast<size_t>(next - buffer));
}

void AppendUtf16Units(std::string_view bytes, std::u16string& out) {
    // A trailing odd byte is dropped: 5 bytes give 2 units.
    size_t units = bytes.size() / sizeof(char16_t);
    size_t start = out.size();
    out.resize(start + units);
    std::memcpy(out.data() + start, bytes.data(), units * sizeof(char16_t));
}

void AppendUnitBytes(char16_t unit, std::string& out) {
    char bytes[sizeof unit];
    std::memcpy(bytes, &unit, sizeof unit);
    out.append(bytes, sizeof bytes);
}

}  // namespace qvrnx::platform::posix
