#pragma once
// The generator's random draws: the same numbers for the same seed on every platform and standard library
// (mt19937's output is fixed by the standard; the range mapping and the shuffle are our own).

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace sudokugen {

class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    // Uniform in [0, n), n > 0.
    int Below(int n) {
        const std::uint32_t range = static_cast<std::uint32_t>(n);
        const std::uint32_t limit = UINT32_MAX - UINT32_MAX % range;
        std::uint32_t r;
        do r = static_cast<std::uint32_t>(engine_());
        while (r >= limit);
        return static_cast<int>(r % range);
    }

    template <typename T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Below(i + 1)]);
    }

private:
    std::mt19937 engine_;
};

}  // namespace sudokugen
