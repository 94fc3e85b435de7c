// RecordModes.h - the typed meaning of the mode words that a program record stores as 32-bit
// integers: how its lines are numbered (accumulation mode) and whether an accumulation run
// makes its COUNTLOG anew (create mode).
#pragma once

#include <cstdint>

namespace qvrnx {

// NUMBER: lines are known by the source's sequence numbers (columns 1 to 6), so edited sources
// still match. NONUMBER: lines are known by their physical position.
enum class AccumulationMode { NoNumber, Number };

// New: the program is new in this run and its COUNTLOG is written anew. Update: an existing
// COUNTLOG is merged into.
enum class CreateMode { Update, New };

// The stored accumulation mode word as the merges read it: 1 is NUMBER, any other value
// NONUMBER.
constexpr AccumulationMode AccumulationModeOf(int32_t storedWord) {
    return storedWord == 1 ? AccumulationMode::Number : AccumulationMode::NoNumber;
}

// The stored accumulation mode word as the source line-up reads it: any value but 0 means the
// lines carry sequence numbers. (This system writes only 0 and 1; a stored 2 is read both ways,
// as it always has been.)
constexpr AccumulationMode SourceLineUpModeOf(int32_t storedWord) {
    return storedWord != 0 ? AccumulationMode::Number : AccumulationMode::NoNumber;
}

// The stored create mode word: 1 is New, any other value Update.
constexpr CreateMode CreateModeOf(int32_t storedWord) {
    return storedWord == 1 ? CreateMode::New : CreateMode::Update;
}

// The words a record stores for each mode.
constexpr int32_t StoredWord(AccumulationMode mode) {
    return mode == AccumulationMode::Number ? 1 : 0;
}
constexpr int32_t StoredWord(CreateMode mode) {
    return mode == CreateMode::New ? 1 : 0;
}

}  // namespace qvrnx
