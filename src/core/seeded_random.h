// SPDX-License-Identifier: MIT
#pragma once
// The one seeded generator of random numbers behind the generated content and measures: the
// level generator's rooms and levels, the synthesizer's noise and the greedy player's lots. It is
// splitmix64 with its own small mappings to ranges, because the standard library's distributions
// give different numbers on different standard libraries; the same seed gives the same bytes on
// every machine and compiler.

// std
#include <cstdint>

namespace kelmo {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // 0 .. n-1 for n ≥ 1, by remainder: the bias is below one part in 2^32 for our small ranges.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

    // 0 ≤ x < 1, from the top 53 bits.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // -1 ≤ x < 1.
    double signedUnit() { return 2.0 * unit() - 1.0; }

private:
    std::uint64_t state_;
};

} // namespace kelmo
