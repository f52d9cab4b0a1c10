#pragma once

#include <cstdint>

// The monkey's own random numbers (splitmix64): the same seed gives the same numbers on every
// platform and standard library, so a seed replays a run anywhere.
class MonkeyRandom {
  public:
    explicit MonkeyRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (0 for n <= 0).
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // lo .. hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // A whole design coordinate from lo to hi.
    float coordinate(int lo, int hi) { return static_cast<float>(between(lo, hi)); }
    // True in `perMille` cases out of 1000.
    bool chance(int perMille) { return below(1000) < perMille; }

  private:
    std::uint64_t state_;
};
