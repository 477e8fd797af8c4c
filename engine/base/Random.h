#pragma once
// The one shared random generator. Draws are the same on every platform and standard library for the
// same seed: the generator (xoshiro128**) and the mapping to ranges are our own, not <random>'s
// distributions. Seeded from the clock at first use unless a test calls InitState first.
// Main thread only, like the rest of the scene code.

#include <cstdint>

#include "engine/base/Vector2.h"

namespace engine {

class Random {
 public:
    // The generator's whole state, for saving and restoring around a test.
    struct State {
        std::uint32_t s0 = 0;
        std::uint32_t s1 = 0;
        std::uint32_t s2 = 0;
        std::uint32_t s3 = 0;
        constexpr bool operator==(const State&) const = default;
    };

    Random() = delete;

    static void InitState(std::uint32_t seed);
    static State GetState();
    // An all-zero state would draw zeros forever: it is logged and replaced by a clock seed.
    static void SetState(const State& state);

    // Whole number in [a, b); a when b <= a. Every value equally likely.
    static int Range(int a, int b);
    // Fraction between a and b, either end included; a > b is allowed.
    static float Range(float a, float b);
    // Fraction in [0, 1], both ends included.
    static float value();
    // A point of the unit disc, edge included, uniform over its area.
    static Vector2 insideUnitCircle();

 private:
    static std::uint32_t NextBits();
};

}  // namespace engine
