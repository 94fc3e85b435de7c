// SplitMix64.h - the small seeded random number generator of the benchmark data.
//
// Written out here rather than taken from <random> so that the same seed gives the same
// files with every standard library.
#pragma once

#include <cstdint>

namespace qvrnx::bench {

class SplitMix64 {
  public:
    explicit SplitMix64(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // A value in [0, bound); bound must be above zero.
    uint64_t Below(uint64_t bound) { return Next() % bound; }

    // True with a chance of `percent` in 100.
    bool Chance(uint64_t percent) { return Below(100) < percent; }

  private:
    uint64_t state_;
};

// A seed of its own for item `index` of a run seeded with `seed`: items do not depend on
// each other, so a run at half size makes the first half of the full run's items.
inline uint64_t ItemSeed(uint64_t seed, uint64_t index) {
    SplitMix64 mix(seed ^ (index * 0xD1B54A32D192ED03ULL));
    return mix.Next();
}

}  // namespace qvrnx::bench
