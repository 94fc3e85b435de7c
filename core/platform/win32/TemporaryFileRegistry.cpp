// TemporaryFileRegistry.cpp - the temporary files that exist right now, for removal when the
// console is interrupted.
#include "core/platform/win32/TemporaryFileRegistry.h"

#include <windows.h>

#include <atomic>
#include <cstring>

namespace qvrnx::platform::win32 {
namespace {

// At most this many files are remembered at once; later ones are silently left out.
constexpr int kSlots = 64;
// Counted in wchar_t units including the terminator, so paths of up to 2047 units fit.
constexpr size_t kPathUnits = 2048;

// Only kHeld slots hold a complete path that other threads may read. kBusy marks a slot that one
// thread is filling or releasing.
enum SlotState : int { kFree = 0, kBusy = 1, kHeld = 2 };

struct Slot {
    std::atomic<int> state{kFree};
    wchar_t path[kPathUnits];
};

// The interrupt handler must never wait on a lock hidden inside an atomic.
static_assert(std::atomic<int>::is_always_lock_free);

Slot slots[kSlots];

bool SlotHolds(const Slot& slot, std::u16string_view path) {
    return std::wcslen(slot.path) == path.size() &&
           std::memcmp(slot.path, path.data(), path.size() * sizeof(wchar_t)) == 0;
}

}  // namespace

void RememberTemporaryFile(std::u16string_view path) {
    // A path of exactly kPathUnits units would leave no room for the terminator.
    if (path.size() >= kPathUnits) {
        return;
    }
    for (Slot& slot : slots) {
        int expected = kFree;
        // The compare-exchange lets exactly one thread claim a free slot.
        if (slot.state.compare_exchange_strong(expected, kBusy)) {
            std::memcpy(slot.path, path.data(), path.size() * sizeof(wchar_t));
            slot.path[path.size()] = L'\0';
            // The release store makes the copied path visible before any acquire load sees kHeld.
            slot.state.store(kHeld, std::memory_order_release);
            return;
        }
    }
}

void ForgetTemporaryFile(std::u16string_view path) {
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) != kHeld || !SlotHolds(slot, path)) {
            continue;
        }
        int expected = kHeld;
        // The slot is claimed before it is freed, so two threads forgetting the same path cannot
        // both free it.
        if (slot.state.compare_exchange_strong(expected, kBusy)) {
            slot.state.store(kFree, std::memory_order_release);
            return;
        }
    }
}

void RemoveRememberedFiles() {
    for (Slot& slot : slots) {
        // Slots being filled or freed are skipped.
        if (slot.state.load(std::memory_order_acquire) == kHeld) {
            DeleteFileW(slot.path);
        }
    }
}

}  // namespace qvrnx::platform::win32
