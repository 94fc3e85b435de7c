// TemporaryFileRegistry.cpp - the temporary files that exist right now, for removal from a
// signal handler.
#include "core/platform/posix/TemporaryFileRegistry.h"

#include <unistd.h>

#include <atomic>
#include <cstring>

namespace qvrnx::platform::posix {
namespace {

constexpr int kSlots = 64;
constexpr size_t kPathBytes = 4096;

// A slot goes Free, Busy, Held and back through Busy to Free. Busy marks a writer at work, so the
// handler, which reads only Held slots, never sees a half-copied path.
enum SlotState : int { kFree = 0, kBusy = 1, kHeld = 2 };

struct Slot {
    std::atomic<int> state{kFree};
    char path[kPathBytes];
};

static_assert(std::atomic<int>::is_always_lock_free);

Slot slots[kSlots];

}  // namespace

void RememberTemporaryFile(const std::string& path) {
    // The path plus its terminator must fit in kPathBytes, so 4095 characters at most.
    if (path.size() >= kPathBytes) {
        return;
    }
    for (Slot& slot : slots) {
        int expected = kFree;
        // The compare-exchange lets only one caller claim a free slot; the release store publishes
        // the copied path before the slot reads as Held.
        if (slot.state.compare_exchange_strong(expected, kBusy)) {
            std::memcpy(slot.path, path.c_str(), path.size() + 1);
            slot.state.store(kHeld, std::memory_order_release);
            return;
        }
    }
}

void ForgetTemporaryFile(const std::string& path) {
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) != kHeld ||
            std::strcmp(slot.path, path.c_str()) != 0) {
            continue;
        }
        int expected = kHeld;
        // Duplicate paths each take their own slot, and one call frees only the first match.
        if (slot.state.compare_exchange_strong(expected, kBusy)) {
            slot.state.store(kFree, std::memory_order_release);
            return;
        }
    }
}

void RemoveRememberedFiles() {
    for (Slot& slot : slots) {
        if (slot.state.load(std::memory_order_acquire) == kHeld) {
            unlink(slot.path);
        }
    }
}

}  // namespace qvrnx::platform::posix
