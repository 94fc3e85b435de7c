// ProgramIdTable.h - the fixed hash table that maps a PROGRAM-ID to the path of its source or
// exclusion file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvrnx {

class ProgramIdTable {
  public:
    static constexpr uint32_t kSlotCount = 59999;
    // The status of a key given by more than one file.
    static constexpr std::u16string_view kAmbiguous = u"err";

    struct Slot {
        std::u16string key;
        std::u16string path;
        std::u16string status;  // empty, or "err"
    };

    enum class InsertResult { kInserted, kMarkedAmbiguous, kFull };

    ProgramIdTable() : slots_(kSlotCount) {}

    // h = h * 131 + unit over the key's UTF-16 units in unsigned 32-bit arithmetic, then the
    // low 31 bits. Lower-case ASCII letters count as their upper-case forms, so that keys that
    // compare equal without regard to case start their search at the same slot.
    static uint32_t Hash(std::u16string_view key);
    // The first slot tried for `key`.
    static uint32_t HomeSlot(std::u16string_view key) { return Hash(key) % kSlotCount; }

    // Takes the first free slot on the key's probe sequence; a key already present (compared
    // without regard to case) is marked "err" instead.
    InsertResult Insert(std::u16string_view key, std::u16string_view path);

    // The slot holding `key` (compared without regard to case), or null.
    const Slot* Find(std::u16string_view key) const;

    // The index of the slot that holds `key`, if any (for inspection).
    std::optional<uint32_t> SlotIndexOf(std::u16string_view key) const;
    const Slot& SlotAt(uint32_t index) const { return slots_.at(index); }

  private:
    // Walks the probe sequence: the index of the slot whose key equals `key` or is empty,
    // or nothing after kSlotCount tries.
    std::optional<uint32_t> Probe(std::u16string_view key) const;

    std::vector<Slot> slots_;
};

}  // namespace qvrnx
