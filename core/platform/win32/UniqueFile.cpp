// UniqueFile.cpp - new files under unused random names. Windows compares names without regard
// to case, so the random part takes capital letters and digits only.
#include "core/platform/win32/UniqueFile.h"

#include <cstdint>

#include "core/platform/PathRules.h"
#include "core/platform/win32/TemporaryFileRegistry.h"
#include "core/platform/win32/WideText.h"

namespace qvrnx::platform::win32 {
namespace {

constexpr int kAttempts = 100;
constexpr std::u16string_view kNameCharacters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A seed that differs between processes and between calls; names only need to be unlikely to
// collide, as CREATE_NEW catches the rest.
uint64_t NameSeed() {
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    uint64_t local = 0;
    return static_cast<uint64_t>(counter.QuadPart) ^
           (static_cast<uint64_t>(GetCurrentProcessId()) << 40) ^
           reinterpret_cast<uintptr_t>(&local);
}

// SplitMix64.
uint64_t NextRandom(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::u16string RandomPart(uint64_t& state) {
    uint64_t bits = NextRandom(state);
    std::u16string part;
    for (size_t i = 0; i < kUniquePartLength; ++i) {
        part.push_back(kNameCharacters[bits % kNameCharacters.size()]);
        bits /= kNameCharacters.size();
    }
    return part;
}

}  // namespace

HANDLE CreateUniqueFile(std::u16string_view folder, std::u16string_view prefix,
                        std::u16string& path, int& error) {
    uint64_t state = NameSeed();
    const std::u16string start = folder.empty() ? std::u16string(prefix) : JoinPath(folder, prefix);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::u16string candidate = start;
        candidate.append(RandomPart(state));
        HANDLE file = CreateFileW(Wide(candidate).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            RememberTemporaryFile(candidate);
            path = candidate;
            return file;
        }
        error = PathError(candidate);
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            return INVALID_HANDLE_VALUE;
        }
    }
    return INVALID_HANDLE_VALUE;
}

}  // namespace qvrnx::platform::win32
