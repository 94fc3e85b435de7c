// ProgramIdTable.cpp - the fixed hash table of PROGRAM-IDs.
#include "table/ProgramIdTable.h"

#include "core/base/AsciiCase.h"

namespace qvrnx {

// For example, "AB" gives 65 * 131 + 66 = 8581. "ab" gives the same, and its home slot is 8581 %
// 59999 = 8581.
uint32_t ProgramIdTable::Hash(std::u16string_view key) {
    uint32_t h = 0;
    for (const char16_t unit : key) {
        h = h * 131u + static_cast<uint32_t>(UpperAscii(unit));
    }
    return h & 0x7FFFFFFFu;
}

std::optional<uint32_t> ProgramIdTable::Probe(std::u16string_view key) const {
    uint32_t h = Hash(key);
    // Linear probing from the home slot. h starts at most 0x7FFFFFFF and rises by fewer than
    // kSlotCount steps, so it never wraps.
    for (uint32_t tries = 0; tries < kSlotCount; ++tries, ++h) {
        const uint32_t index = h % kSlotCount;
        const Slot& slot = slots_[index];
        if (slot.key.empty() || EqualsIgnoringCase(slot.key, key)) {
            return index;
        }
    }
    return std::nullopt;
}

ProgramIdTable::InsertResult ProgramIdTable::Insert(std::u16string_view key,
                                                    std::u16string_view path) {
    const std::optional<uint32_t> index = Probe(key);
    if (!index) {
        return InsertResult::kFull;
    }
    Slot& slot = slots_[*index];
    // A duplicate keeps the first key and path; only the status is set to "err".
    if (!slot.key.empty()) {
        slot.status = kAmbiguous;
        return InsertResult::kMarkedAmbiguous;
    }
    slot.key = key;
    slot.path = path;
    return InsertResult::kInserted;
}

const ProgramIdTable::Slot* ProgramIdTable::Find(std::u16string_view key) const {
    const std::optional<uint32_t> index = SlotIndexOf(key);
    return index ? &slots_[*index] : nullptr;
}

std::optional<uint32_t> ProgramIdTable::SlotIndexOf(std::u16string_view key) const {
    const std::optional<uint32_t> index = Probe(key);
    // Slots are never emptied, so reaching an empty slot means the key is absent.
    if (!index || slots_[*index].key.empty()) {
        return std::nullopt;
    }
    return index;
}

}  // namespace qvrnx
