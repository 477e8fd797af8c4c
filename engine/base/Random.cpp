#include "engine/base/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// splitmix64 spreads a small seed over the whole state. Its outputs come from a bijection of
// distinct inputs, so two consecutive ones are never both zero and the state is never all zero.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random::State StateFromSeed(std::uint64_t seed) {
    std::uint64_t a = SplitMix64(seed);
    std::uint64_t b = SplitMix64(seed);
    return {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
            static_cast<std::uint32_t>(b >> 32)};
}

Random::State ClockState() {
    auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    auto mono = std::chrono::steady_clock::now().time_since_epoch().count();
    return StateFromSeed(static_cast<std::uint64_t>(wall) ^ (static_cast<std::uint64_t>(mono) << 17));
}

Random::State& Shared() {
    static Random::State state = ClockState();
    return state;
}

constexpr std::uint32_t Rotl(std::uint32_t v, int k) {
    return (v << k) | (v >> (32 - k));
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Shared() = StateFromSeed(seed);
}

Random::State Random::GetState() {
    return Shared();
}

void Random::SetState(const State& state) {
    if (state == State{}) {
        LogError("Random: SetState with an all-zero state; reseeding from the clock");
        Shared() = ClockState();
        return;
    }
    Shared() = state;
}

// xoshiro128** 1.1 (Blackman and Vigna, public domain reference algorithm).
std::uint32_t Random::NextBits() {
    State& s = Shared();
    std::uint32_t result = Rotl(s.s1 * 5, 7) * 9;
    std::uint32_t t = s.s1 << 9;
    s.s2 ^= s.s0;
    s.s3 ^= s.s1;
    s.s1 ^= s.s2;
    s.s0 ^= s.s3;
    s.s2 ^= t;
    s.s3 = Rotl(s.s3, 11);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // The span fits in 32 bits even for the whole int range; computed unsigned so it cannot overflow.
    std::uint32_t span = static_cast<std::uint32_t>(b) - static_cast<std::uint32_t>(a);
    // Reject the low 2^32 mod span values so every residue is hit equally often.
    std::uint32_t threshold = (0u - span) % span;
    std::uint32_t r = NextBits();
    while (r < threshold) r = NextBits();
    return static_cast<int>(static_cast<std::int64_t>(a) + r % span);
}

float Random::value() {
    // 24 bits are exact in a float; dividing by 2^24 - 1 makes both 0 and 1 reachable.
    return static_cast<float>(NextBits() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) {
    // NOTE: an explicit fma, because compilers may or may not fuse a + (b - a) * t on their own
    // (by target and flags), which changes the last bit and so the sequence between builds.
    float r = std::fma(b - a, value(), a);
    // Rounding can step one ulp past an end.
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

Vector2 Random::insideUnitCircle() {
    // Rejection from the square keeps the disc uniform; about 1.27 tries on average.
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Fused explicitly, as in Range: the accept test must not differ by build.
        if (std::fma(p.x, p.x, p.y * p.y) <= 1.0f) return p;
    }
}

}  // namespace engine
