#pragma once
// A small seeded generator with our own mapping to ranges, so a rerun gives the same file on every
// platform and standard library.

#include <cstdint>

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    // splitmix64.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A whole number in lo..hi, both ends included, every value equally likely.
    int Range(int lo, int hi) {
        const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        std::uint64_t r = Next();
        while (r >= limit) r = Next();
        return lo + static_cast<int>(r % span);
    }

private:
    std::uint64_t state_;
};
